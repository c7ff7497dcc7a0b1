#include "platform/toolkit/StackScreenNavigator.h"

#include "platform/display/Stage.h"

#include <stdexcept>
#include <utility>

namespace platform {
namespace {

constexpr Seconds SLIDE_TIME = 0.4s;

} // namespace

void StackScreenNavigator::setUp() {
    Stage::current().on(KeyEvent::KEY_UNHANDLED, this, &StackScreenNavigator::stage_keyUnhandledHandler);
}

void StackScreenNavigator::addScreen(std::string_view id, Item item) {
    items_[std::string(id)] = std::move(item);
}

void StackScreenNavigator::pushScreen(std::string_view id, Prepare prepare) {
    const Item& item = itemOf(id);
    if (item.isAllowed && !item.isAllowed())
        return;
    const bool slides = item.transition == Transition::CoverAndReveal;
    stack_.push_back({std::string(id), std::move(prepare)});
    showTop(slides ? Motion::Cover : Motion::None);
}

void StackScreenNavigator::setRootScreenId(std::string_view id) {
    itemOf(id);
    stack_ = {{std::string(id)}};
    showTop(Motion::None);
}

void StackScreenNavigator::popScreen() {
    if (stack_.size() > 1)
        popTo(stack_.size() - 1);
}

void StackScreenNavigator::popToRootScreen() {
    if (stack_.size() > 1)
        popTo(1);
}

void StackScreenNavigator::popAll() {
    stack_.clear();
    showTop(Motion::None);
}

void StackScreenNavigator::layoutChildren() {
    for (const auto& screen : {active_, leaving_})
        if (screen)
            screen->setSize(width(), height());
}

const StackScreenNavigator::Item& StackScreenNavigator::itemOf(std::string_view id) const {
    const auto found = items_.find(id);
    if (found == items_.end())
        throw std::invalid_argument("There is no screen \"" + std::string(id) + "\"");
    return found->second;
}

void StackScreenNavigator::popTo(std::size_t depth) {
    const bool slides = itemOf(stack_.back().id).transition == Transition::CoverAndReveal;
    stack_.resize(depth);
    showTop(slides ? Motion::Reveal : Motion::None);
}

void StackScreenNavigator::showTop(Motion motion) {
    endTransition();
    leaving_ = std::exchange(active_, nullptr);
    if (!leaving_ || motion == Motion::None)
        endTransition();
    if (stack_.empty())
        return dispatch(Event::CHANGE);

    const Entry entry = stack_.back();
    const Item& item = itemOf(entry.id);
    const Ref<Screen> screen = active_ = item.factory();
    screen->setName(entry.id);
    screen->setSize(width(), height());
    if (entry.prepare)
        entry.prepare(*screen);
    screen->on(item.popEvent, this, [this](const Event& event) {
        if (event.target() == active_.get())
            popScreen();
    });

    addChildAt(screen, motion == Motion::Reveal ? 0 : numChildren());
    if (leaving_ && motion == Motion::Cover)
        slide(*screen, width(), 0);
    else if (leaving_)
        slide(*leaving_, 0, width());
    // Last, because a screen may push or pop while it is being built.
    if (isCreated())
        screen->initializeNow();
    dispatch(Event::CHANGE);
}

void StackScreenNavigator::slide(Screen& screen, double from, double to) {
    Screen& beneath = &screen == active_.get() ? *leaving_ : *active_;
    leaving_->setTouchable(false);
    active_->setTouchable(false);
    // Screens may be see-through, so the lower one shows only where the upper one is not.
    const auto uncover = [&screen, &beneath] { beneath.setClip(Rect{0, 0, screen.x(), beneath.height()}); };
    tween(screen, SLIDE_TIME, Ease::Out).from(Prop::x, from).to(Prop::x, to).onUpdate(uncover).onComplete([this] {
        endTransition();
    });
    uncover();
}

void StackScreenNavigator::endTransition() {
    const Ref<Screen> leaving = std::exchange(leaving_, nullptr);
    if (!leaving)
        return;
    if (active_) {
        active_->stopTweens();
        active_->setX(0);
        active_->setTouchable(true);
        active_->setClip(std::nullopt);
    }
    leaving->dispose();
}

void StackScreenNavigator::stage_keyUnhandledHandler(const KeyEvent& event) {
    if (const Ref<Screen> screen = active_; event.key == Key::Back && stage() && screen && screen->backButtonHandler)
        screen->backButtonHandler();
}

} // namespace platform
