#pragma once

#include "platform/toolkit/Control.h"

#include <map>
#include <typeindex>

namespace platform {

class Label;

using LabelFactory = std::function<Ref<Label>()>;

/// Gives controls their look. The theme made last among those that exist styles every control when it is
/// initialised and whenever its style name changes.
class Theme {
public:
    Theme();
    virtual ~Theme();
    Theme(const Theme&) = delete;
    Theme& operator=(const Theme&) = delete;

    /// Runs the function of the control's style name, or else the default one of its kind.
    static void style(Control& control);
    /// Whether a style function is running.
    static bool isStyling();
    /// A label for a control that has no factory of its own.
    static Ref<Label> makeLabel();

protected:
    /// Registers a style for `Kind` and the classes derived from it; the empty name is the kind's default. Of two
    /// kinds that fit a control, the one registered first wins.
    template <class Kind>
    void setStyle(std::string_view name, std::function<void(Kind&)> apply) {
        stylesOf(typeid(Kind), [](Control& control) {
            return dynamic_cast<Kind*>(&control) != nullptr;
        })[std::string(name)] = [apply](Control& control) { apply(static_cast<Kind&>(control)); };
    }
    void setDefaultLabelFactory(LabelFactory factory) { labelFactory_ = std::move(factory); }

private:
    using Styles = std::map<std::string, std::function<void(Control&)>>;
    struct KindStyles {
        std::type_index type;
        bool (*fits)(Control&);
        Styles styles;
    };

    Styles& stylesOf(std::type_index type, bool (*fits)(Control&));

    Theme* previous_;
    std::vector<KindStyles> kinds_;
    LabelFactory labelFactory_;
};

/// A property that a style may set until the control's owner does: the owner's value stays, whichever comes first.
template <class T>
class Styled {
public:
    /// Tells whether the value was taken.
    bool set(T value) {
        if (Theme::isStyling() && setByOwner_)
            return false;
        setByOwner_ = !Theme::isStyling();
        value_ = std::move(value);
        return true;
    }
    const T& get() const { return value_; }
    bool isSetByOwner() const { return setByOwner_; }

private:
    T value_{};
    bool setByOwner_ = false;
};

} // namespace platform
