#pragma once

#include <any>
#include <string_view>

namespace base {

class EventDispatcher;

/// Something that happened, under a name, with one optional value. An event lives only while it is dispatched.
class Event {
public:
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    static constexpr std::string_view CANCEL = "cancel";
    static constexpr std::string_view CHANGE = "change";
    static constexpr std::string_view CLOSE = "close";
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view CREATION_COMPLETE = "creationComplete";
    static constexpr std::string_view ERROR = "error";
    static constexpr std::string_view OPEN = "open";
    static constexpr std::string_view READY = "ready";
    static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr std::string_view RESIZE = "resize";
    static constexpr std::string_view SCROLL = "scroll";
    static constexpr std::string_view SELECT = "select";
    static constexpr std::string_view TRIGGERED = "triggered";
    static constexpr std::string_view UPDATE = "update";

    explicit Event(std::string_view type, std::any data = {}, bool bubbles = false)
        : type_(type), data_(std::move(data)), bubbles_(bubbles) {}
    virtual ~Event() = default;

    std::string_view type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    /// Who dispatched the event.
    EventDispatcher* target() const { return target_; }

    /// The value, which must be exactly a `T`; throws otherwise.
    template <class T>
    const T& data() const {
        return std::any_cast<const T&>(data_);
    }
    /// The value if it is a `T`, else null.
    template <class T>
    const T* dataIf() const {
        return std::any_cast<T>(&data_);
    }

    /// Keeps a bubbling event from the objects further up.
    void stopPropagation() { stopped_ = true; }

private:
    friend class EventDispatcher;

    std::string_view type_;
    std::any data_;
    bool bubbles_;
    bool stopped_ = false;
    EventDispatcher* target_ = nullptr;
};

} // namespace base
