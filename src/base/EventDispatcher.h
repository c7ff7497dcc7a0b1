#pragma once

#include "base/Event.h"
#include "base/Object.h"

#include <array>
#include <concepts>
#include <cstring>
#include <string>

namespace base {

/// Sends events to listeners. A listener ends when its owner or the dispatcher is disposed.
///
/// A handler is a member function of the owner or a lambda; it takes nothing, an `Event&`, or a reference to the
/// event's own class. Dispatch keeps the dispatcher alive and walks a snapshot: a listener added meanwhile is not
/// called, and neither is one that was removed.
class EventDispatcher : public Object {
public:
    ~EventDispatcher() override;

    /// Adding the same member function of the same owner twice adds it once.
    template <std::derived_from<Object> Owner, class Handler>
    Handle on(std::string_view type, Owner* owner, Handler handler) {
        return listen(type, *owner, identify(handler), false, bind(owner, std::move(handler)));
    }
    /// Like `on`, but the listener ends as its first event arrives.
    template <std::derived_from<Object> Owner, class Handler>
    Handle once(std::string_view type, Owner* owner, Handler handler) {
        return listen(type, *owner, identify(handler), true, bind(owner, std::move(handler)));
    }

    template <class Method>
    requires std::is_member_function_pointer_v<Method>
    void off(std::string_view type, const Object* owner, Method method) { remove(type, owner, identify(method)); }
    /// Removes the owner's listeners of this type, or everybody's.
    void off(std::string_view type, const Object* owner = nullptr) { remove(type, owner, {}); }
    bool hasListener(std::string_view type) const;

    void dispatch(std::string_view type, std::any data = {});
    /// Like `dispatch`, but the event then goes on to each ancestor.
    void bubble(std::string_view type, std::any data = {});
    void dispatchEvent(Event& event);

protected:
    /// Where a bubbling event goes next.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }
    void onDispose() override;

private:
    class Listener;
    /// The bytes of a member function pointer; all zero for a lambda.
    using HandlerId = std::array<char, 2 * sizeof(void*)>;
    using Callback = std::function<void(Event&)>;

    /// Turns into whichever event class a handler asks for, and throws if the event is of another.
    struct EventArgument {
        Event& event;
        template <std::derived_from<Event> Kind>
        operator Kind&() const {
            return dynamic_cast<Kind&>(event);
        }
    };

    template <class Handler>
    static HandlerId identify(const Handler& handler) {
        HandlerId id{};
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            static_assert(sizeof handler <= sizeof id);
            std::memcpy(id.data(), &handler, sizeof handler);
        }
        return id;
    }

    template <class Owner, class Handler>
    static Callback bind([[maybe_unused]] Owner* owner, Handler handler) {
        if constexpr (!std::is_member_function_pointer_v<Handler>) {
            return [handler = std::move(handler)]([[maybe_unused]] Event& event) mutable {
                if constexpr (std::is_invocable_v<Handler&>)
                    handler();
                else
                    handler(EventArgument{event});
            };
        } else if constexpr (std::is_invocable_v<Handler, Owner*>) {
            return [owner, handler](Event&) { (owner->*handler)(); };
        } else {
            return [owner, handler](Event& event) { (owner->*handler)(EventArgument{event}); };
        }
    }

    Handle listen(std::string_view type, Object& owner, HandlerId id, bool once, Callback callback);
    void remove(std::string_view type, const Object* owner, HandlerId id);
    void callListeners(Event& event);
    void endListeners();

    std::vector<Ref<Listener>> listeners_;
};

} // namespace base
