/*
 * Draws one footer tab as an icon, a title that shows only while the tab is open, a badge and,
 * during some tutorial steps, a pointing hand. Two separate signals drive it. The list calls
 * commitData and setSelection for the item and the tap, while the navigator's tab change event
 * moves the icon and shows the title. A tap therefore announces the choice but does not itself
 * restyle the tab.
 */
#include "client/controls/items/dashboard/DashboardTabItemRenderer.h"

#include "client/controls/StackNavigator.h"
#include "client/controls/animations/HandPoint.h"
#include "client/controls/buttons/IndicatorButton.h"
#include "client/controls/screens/DashboardScreen.h"
#include "client/controls/texts/ShadowLabel.h"
#include "client/themes/MainTheme.h"
#include "core/Player.h"
#include "core/constants/PrefsTypes.h"
#include "core/constants/SegmentType.h"

namespace client {
namespace {

using namespace core::SegmentType;

constexpr double HEIGHT = DashboardScreen::FOOTER_SIZE;

// Outside the tutorial no page qualifies. The deck page follows the deck tutorial, the home page
// one exact step, and other pages never get a hand.
bool tutorialLeadsTo(int page) {
    if (!player().inTutorial())
        return false;
    if (page == S1_DECK)
        return player().inDeckTutorial();
    return page == S2_HOME && player().getTutorStep() == core::PrefsTypes::T_018_CARD_UPGRADED;
}

} // namespace

void DashboardTabItemRenderer::initialize() {
    AbstractTouchableListItemRenderer::initialize();
    setName(fmt::format("dash-tab-{}", index()));
    setHeight(HEIGHT);
    setQuickHitArea(true);

    iconDisplay_ = add<Image>(getTexture(fmt::format("home/dash-tab-{}", index())));
    iconDisplay_->alignPivot();
    iconDisplay_->setPosition(*explicitWidth() * 0.5, HEIGHT * 0.54);
    titleDisplay_ = add<ShadowLabel>({.color = 0xC6DDDB, .fontSize = 0.8}, Anchor::center(0, 60));
    titleDisplay_->setVisible(false);
    badge_ = add<IndicatorButton>({.name = "badge"}, Anchor{.top = 18, .right = 18, .width = 64, .height = 64});
    badge_->fixed = index() == S0_SHOP;

    navigator().on(StackNavigator::DASHBOARD_TAB_CHANGED, this,
                   &DashboardTabItemRenderer::navigator_dashboardTabChangedHandler);
}

void DashboardTabItemRenderer::commitData() {
    showHand(!isCurrent() && tutorialLeadsTo(index()) && !isSelected());
    titleDisplay_->setText(loc(fmt::format("tab-{}", index())));
    iconDisplay_->setAlpha(player().dashboadTabEnabled(index()) ? 1 : 0.5);
    updateBadge();
}

void DashboardTabItemRenderer::setSelection(bool selected) {
    AbstractTouchableListItemRenderer::setSelection(selected);
    TabItemData& tab = item<TabItemData>();
    // Sent before the check below, so a tap on a disabled tab still reaches the list's listeners,
    // but its badge and hand stay.
    owner()->dispatch(Event::SELECT, tab);
    if (!player().dashboadTabEnabled(index()))
        return;
    // The counts are cleared in the item itself, so a later updateBadge does not bring the badge
    // back.
    tab.badgeNumber = tab.newBadgeNumber = 0;
    updateBadge();
    showHand(false);
}

bool DashboardTabItemRenderer::isCurrent() const {
    return index() == *DashboardScreen::TAB_INDEX;
}

void DashboardTabItemRenderer::updateBadge() {
    const TabItemData& tab = item<TabItemData>();
    // New entries take precedence over the total: with badgeNumber 5 and newBadgeNumber 2 the
    // badge reads 2 in the danger style. Visibility depends on badgeNumber alone.
    const bool hasNews = tab.newBadgeNumber > 0;
    badge_->setVisible(tab.badgeNumber > 0);
    badge_->setLabel(StrUtils::getNumber(hasNews ? tab.newBadgeNumber : tab.badgeNumber));
    badge_->setStyleName(hasNews ? MainTheme::STYLE_BUTTON_SMALL_DANGER : MainTheme::STYLE_BUTTON_SMALL_NEUTRAL);
}

void DashboardTabItemRenderer::showHand(bool shown) {
    // The old hand goes first, so repeated calls never stack two.
    if (hand_)
        hand_->dispose();
    hand_ = shown ? add<HandPoint>(*explicitWidth() * 0.5, 0) : nullptr;
}

void DashboardTabItemRenderer::navigator_dashboardTabChangedHandler(const Event& event) {
    // The title's visibility records the state last applied, so a tab that neither opens nor
    // closes leaves here and its tweens are not restarted.
    if (titleDisplay_->isVisible() == isCurrent())
        return;
    titleDisplay_->setVisible(isCurrent());
    // A tween still running would overwrite the position set below.
    iconDisplay_->stopTweens();
    if (!isCurrent())
        return iconDisplay_->setY(HEIGHT * 0.5);

    const Seconds time = event.data<Seconds>();
    tween(*titleDisplay_, time).from(Prop::alpha, 0).to(Prop::alpha, 1);
    tween(*iconDisplay_, time, Ease::OutBack).delay(0.2s).to(Prop::y, HEIGHT * 0.4);
}

} // namespace client
