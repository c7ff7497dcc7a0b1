/*
 * Places windows, log lines and reward animations over the game's screens. Each kind of window
 * goes into its own container, and the containers become siblings of the navigator rather than its
 * children, so changing the screen leaves them alone. The lists of open windows are read from the
 * containers' children each time, so there is no second record to keep in step. Rewards take two
 * routes: a map is announced as events for listeners, while a flight is built and animated here
 * directly.
 */
#include "client/controls/StackNavigator.h"

#include "client/controls/GameLog.h"
#include "client/controls/animations/AchievedItem.h"
#include "client/controls/screens/DashboardScreen.h"
#include "client/controls/screens/ScreenIds.h"
#include "client/controls/segments/ExchangeSegment.h"
#include "client/controls/toasts/BaseToast.h"
#include "core/Player.h"
#include "core/constants/SegmentType.h"
#include "core/utils/maps/IntIntMap.h"
#include "platform/display/Stage.h"

namespace client {
namespace {

// The cast is unchecked, so a layer may hold nothing but windows of the type asked for. The result
// holds its own references, in the children's order, and stays usable while the layer changes.
template <class Window>
std::vector<Ref<Window>> openWindowsIn(const Sprite& layer) {
    std::vector<Ref<Window>> open;
    for (const auto& child : layer.children())
        if (auto window = std::static_pointer_cast<Window>(child); !window->isClosing())
            open.push_back(std::move(window));
    return open;
}

} // namespace

// The exact runtime class is compared, so a subclass of an open popup still gets in. Blocking
// popups count as open too, while one that is already closing does not stand in the way of its
// successor.
void StackNavigator::addPopup(const Ref<AbstractPopup>& popup) {
    const AbstractPopup& added = *popup;
    for (const auto& open : popups())
        if (const AbstractPopup& other = *open; typeid(other) == typeid(added))
            return;
    popupsContainer_->addChild(popup);
    popup->initializeNow();
}

void StackNavigator::addOverlay(const Ref<BaseOverlay>& overlay) {
    overlaysContainer_->addChild(overlay);
    overlay->initializeNow();
}

void StackNavigator::addToast(const Ref<BaseToast>& toast) {
    if (activeScreenId() != BATTLE_SCREEN)
        addPopup(toast);
}

void StackNavigator::addBlockingPopup(const Ref<AbstractPopup>& popup) {
    // Touch may have been switched off for the whole stage, and then the player could not answer
    // this popup.
    stage()->setTouchable(true);
    blockingContainer_->addChild(popup);
    popup->initializeNow();
}

// Lines in the log strip are left to run out by themselves. Without a registered dashboard no root
// screen is set, and the navigator stays empty.
void StackNavigator::restart() {
    popAll();
    for (const auto& layer : {popupsContainer_, overlaysContainer_, blockingContainer_})
        layer->disposeChildren();
    if (hasScreen(DASHBOARD_SCREEN))
        setRootScreenId(DASHBOARD_SCREEN);
}

void StackNavigator::removeAllPopups() {
    popupsContainer_->disposeChildren();
}

void StackNavigator::removeAllOverlays() {
    // The listeners go first, so that an overlay which is taken off here cannot report a closing
    // to whoever opened it.
    for (const auto& overlay : overlays())
        overlay->off(Event::CLOSE);
    overlaysContainer_->removeChildren();
}

std::vector<Ref<AbstractPopup>> StackNavigator::popups() const {
    auto open = openWindowsIn<AbstractPopup>(*popupsContainer_);
    // Blocking popups come last, matching their place above the ordinary ones.
    std::ranges::copy(openWindowsIn<AbstractPopup>(*blockingContainer_), std::back_inserter(open));
    return open;
}

std::vector<Ref<BaseOverlay>> StackNavigator::overlays() const {
    return openWindowsIn<BaseOverlay>(*overlaysContainer_);
}

void StackNavigator::addLog(std::string text, double offsetY, Color color) {
    if (!logsContainer_->isTweening())
        addLogGame(make<GameLog>(std::move(text), color), offsetY);
}

// The line's place is given in the strip's own coordinates, so the strip's offset is taken out
// again. With a stage height of 1920, no offset and the strip at -80, the line gets y 1040 and
// appears at 960, the middle. A line that comes while the strip is still moving is dropped, not
// queued.
void StackNavigator::addLogGame(const Ref<GameLog>& log, double offsetY) {
    const bool busyLogger = logsContainer_->isTweening();
    if (busyLogger)
        return;
    // The strip rises by one line for each that it is given, and takes the older ones along.
    log->setY(stageHeight() / 2 - offsetY - logsContainer_->y());
    logsContainer_->addChild(log);
    tween(*logsContainer_, 0.3s, Ease::Out).to(Prop::y, logsContainer_->y() - GameLog::GAP);
}

void StackNavigator::addMapAnimation(double x, double y, const core::IntIntMap& map, Seconds delay) {
    int index = 0;
    for (const int type : map.keys()) {
        // All events go out at once, and the delay is just passed along for the listener to apply.
        // With y 500 and a delay of 0.5 s, the third entry carries y 740 and 0.9 s.
        dispatch(ACHIEVE_RESOURCE, Achievement{{x, y + index * 120}, type, map.get(type), delay + index * 0.2s});
        ++index;
    }
}

void StackNavigator::addAnimation(Flight flight) {
    const auto item = parent()->add<AchievedItem>(flight.texture, flight.count, flight.size, flight.prefix);
    item->setPosition(flight.from);
    item->setScale(0);
    // The two axes grow with different easing, which makes the picture wobble as it pops up.
    item->tween(*item, 0.7s, Ease::OutElastic).delay(flight.delay).to(Prop::scaleX, 1);
    item->tween(*item, 0.7s, Ease::OutBack).delay(flight.delay).to(Prop::scaleY, 1);

    const bool lands = flight.completeCallback != nullptr;
    // The flight waits until the 0.7 s of growing are over. Counted from the flight's delay, it
    // ends after 2 s with a callback and after 1.5 s without one.
    item->tween(*item, 0.5s, Ease::In)
        .delay(flight.delay + (lands ? 1.5s : 1.0s))
        .moveTo({flight.zone.center().x, flight.zone.y})
        .to(Prop::scale, lands ? 0.3 : 0.9)
        .to(Prop::alpha, lands ? 1 : 0)
        .onComplete([item = item.get(), arrived = std::move(flight.completeCallback)] {
            if (arrived)
                arrived();
            item->dispose();
        });
}

void StackNavigator::gotoShop(int resourceType) {
    using namespace core::ResourceType;
    static const std::map<int, int> lines{{R6_TICKET, ExchangeSegment::LINE_TICKETS},
                                          {R4_CURRENCY_HARD, ExchangeSegment::LINE_GEMS},
                                          {R3_CURRENCY_SOFT, ExchangeSegment::LINE_COINS}};
    DashboardScreen* dashboard = DashboardScreen::active();
    // Besides the wrong moment, a resource that has no line in the shop also ends the call here,
    // which keeps the lookup below from throwing.
    if (!dashboard || dashboard->shownPage() == core::SegmentType::S0_SHOP || player().inTutorial() ||
        !lines.contains(resourceType))
        return;
    *ExchangeSegment::SELECTED_CATEGORY = lines.at(resourceType);
    dashboard->gotoPage(core::SegmentType::S0_SHOP);
}

// Later siblings are drawn above earlier ones, so the order of this list is the stacking order:
// popups, overlays, blocking popups, logs.
void StackNavigator::onAddedToStage() {
    StackScreenNavigator::onAddedToStage();
    for (const auto& layer : {popupsContainer_, overlaysContainer_, blockingContainer_, logsContainer_})
        parent()->addChild(layer);
}

} // namespace client
