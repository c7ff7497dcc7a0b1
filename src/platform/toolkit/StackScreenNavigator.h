#pragma once

#include "platform/toolkit/Screen.h"

#include <map>

namespace platform {

class KeyEvent;

/// A stack of screens under text ids, of which only the top one exists: a screen is built anew each time it becomes
/// the active one, and disposed when another takes its place. Sends "change" then.
class StackScreenNavigator : public Control {
public:
    enum class Transition {
        None,
        /// Pushed, the screen slides in from the right over the old one; popped, it slides out again.
        CoverAndReveal,
    };

    struct Item {
        std::function<Ref<Screen>()> factory;
        Transition transition = Transition::None;
        /// The screen is popped when it sends this event.
        std::string popEvent;
        /// If there is one, a push does nothing while it answers false.
        std::function<bool()> isAllowed;
    };

    /// Hands a screen its inputs before it is initialised, each time it is built for that place on the stack.
    using Prepare = std::function<void(Screen&)>;

    void addScreen(std::string_view id, Item item);
    bool hasScreen(std::string_view id) const { return items_.contains(id); }

    /// These two throw for an id that was not added.
    void pushScreen(std::string_view id, Prepare prepare = {});
    /// Empties the stack and shows that screen anew, without a transition.
    void setRootScreenId(std::string_view id);
    /// Neither changes anything while only the root screen is on the stack.
    void popScreen();
    void popToRootScreen();
    void popAll();

    /// Null and empty while the stack is.
    const Ref<Screen>& activeScreen() const { return active_; }
    std::string activeScreenId() const { return stack_.empty() ? "" : stack_.back().id; }

protected:
    void setUp() override;
    void layoutChildren() override;

private:
    struct Entry {
        std::string id;
        Prepare prepare;
    };
    enum class Motion { None, Cover, Reveal };

    const Item& itemOf(std::string_view id) const;
    void popTo(std::size_t depth);
    void showTop(Motion motion);
    void slide(Screen& screen, double from, double to);
    void endTransition();
    void stage_keyUnhandledHandler(const KeyEvent& event);

    std::map<std::string, Item, std::less<>> items_;
    std::vector<Entry> stack_;
    Ref<Screen> active_;
    /// The previous screen, while a transition still shows it.
    Ref<Screen> leaving_;
};

} // namespace platform
