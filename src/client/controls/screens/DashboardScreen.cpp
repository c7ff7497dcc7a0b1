/*
 * Shows the main pages in a swipeable list, with a footer of tabs and a toolbar of currencies.
 * After loading, the player is either sent into a battle or gets the pages built. Both lists draw
 * on the collection `tabs_`, so an update to one entry reaches the page and its tab. Taps and
 * swipes meet in gotoPage, which records the page, while the scroll position alone drives the tab
 * marker and the toolbar's fading.
 */
#include "client/controls/screens/DashboardScreen.h"

#include "client/controls/StackNavigator.h"
#include "client/controls/groups/TileBackground.h"
#include "client/controls/indicators/Indicator.h"
#include "client/controls/items/SegmentsItemRenderer.h"
#include "client/controls/items/dashboard/DashboardTabItemRenderer.h"
#include "client/controls/overlays/rewards/OpenBookOverlay.h"
#include "client/controls/popups/ConfirmPopup.h"
#include "client/managers/ExchangeManager.h"
#include "client/managers/SoundManager.h"
#include "client/managers/UserPrefs.h"
#include "client/managers/net/LoadingManager.h"
#include "client/managers/net/sfs/LobbyManager.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "client/models/AppModel.h"
#include "client/themes/MainTheme.h"
#include "core/Player.h"
#include "core/constants/PrefsTypes.h"
#include "core/constants/SegmentType.h"
#include "platform/runtime/Application.h"

namespace client {
namespace {

using namespace core::ResourceType;
using namespace core::SegmentType;

/// The pages reach this far beyond each side of the screen, which leaves a gap between two of them in a swipe.
constexpr double PAGE_OVERHANG = 150;

// A fifth of the stage, rounded down to whole units: 1080 gives 216, and so does 1082.
double tabWidth() {
    return std::floor(stageWidth() / 5);
}

ImageLoader::Options shadow(std::string_view texture) {
    return {.source = getTexture(texture), .color = 0, .alpha = 0.4, .maintainAspectRatio = false, .touchable = false};
}

} // namespace

// Null while another screen is on top, so callers must check. The pointer does not keep the screen
// alive.
DashboardScreen* DashboardScreen::active() {
    return dynamic_cast<DashboardScreen*>(navigator().activeScreen().get());
}

void DashboardScreen::initialize() {
    BaseCustomScreen::initialize();
    // Stays hidden until build has finished, because loading may still be under way or may lead
    // straight into a battle.
    setVisible(false);
    if (appModel().isLoaded())
        loadingManager_loadedHandler();
    else
        appModel().loadingManager->once(LoadingEvent::LOADED, this, &DashboardScreen::loadingManager_loadedHandler);
}

void DashboardScreen::loadingManager_loadedHandler() {
    OpenBookOverlay::createFactory();
    // Comes before the branches, so the first run is recorded even when the player goes into a
    // battle and nothing is built.
    reachTutorStep(core::PrefsTypes::T_000_FIRST_RUN);
    // A player who has not won yet is led into the first battle, also when the server still counts it in one.
    if (player().get_battleswins() == 0)
        navigator().runBattle(0);
    else if (appModel().loadingManager->serverData.getBool("inBattle"))
        navigator().runBattle(0, {.cancelable = false, .rejoin = true});
    else
        build();
}

// Builds the pages before the footer and toolbar, so that these lie above them. The scroll handler
// uses the toolbar and the tab marker, so all three parts must exist before the first scroll,
// which gotoPage starts after a short delay.
void DashboardScreen::build() {
    tabs_ = make<ListCollection<TabItemData>>();
    // The page numbers also serve as indices into this collection, as in updateAt(S1_DECK). The
    // segments must therefore come in the order of their numbers, without gaps.
    for (const int page : getDashboardsSegments())
        tabs_->add(TabItemData(page));

    add<TileBackground>({.image = "home/tamblete-tile", .movingSpeed = 0.3},
                        Anchor{.top = 0, .bottom = FOOTER_SIZE, .left = 0, .right = 0});
    addPages();
    addFooter();
    addToolbar();
    setVisible(true);
    exchangeManager().on(ExchangeManager::END_INTERACTION, this,
                         &DashboardScreen::exchangeManager_endInteractionHandler);
    connection().lobbyManager->on(Event::UPDATE, this, &DashboardScreen::lobbyManager_updateHandler);

    after(10ms, [this] {
        // The tabs must exist to hear of the change.
        validate();
        // Returns to the page in TAB_INDEX, which gotoPage also sets when it is called before the
        // pages exist.
        gotoPage(*TAB_INDEX, 0.1s);
    });
    after(2s, [] { navigator().handleInvokes(); });
    appModel().sounds->addAndPlay(
        "main-theme",
        {.category = SoundManager::CATE_THEME, .singlePlaying = SoundManager::SINGLE_BYPASS_THIS, .repeats = 100});
}

void DashboardScreen::addPages() {
    // The negative insets widen the list beyond the screen: on a stage 1080 wide it measures 1380,
    // 150 more on either side.
    pageList_ = add<List>(Anchor{.top = 0, .bottom = FOOTER_SIZE, .left = -PAGE_OVERHANG, .right = -PAGE_OVERHANG});
    pageList_->setName("pages");
    pageList_->setLayout<HorizontalLayout>({.vAlign = VAlign::Justify, .typicalItemHeight = PAGE_OVERHANG});
    // All pages keep their renderers, including those that are off screen.
    pageList_->setVirtualLayout(false);
    pageList_->setSnapToPages(true);
    pageList_->setScrollBarVisible(false);
    pageList_->setScrollEnabled(player().dashboadTabEnabled(-1));
    pageList_->setRenderer<SegmentsItemRenderer>();
    pageList_->setItems(tabs_);
    pageList_->on(SegmentsItemRenderer::FOCUS_IN, this, &DashboardScreen::pageList_focusInHandler);
    pageList_->on(Event::READY, this, &DashboardScreen::pageList_readyHandler);
    pageList_->on(Event::SCROLL, this, &DashboardScreen::pageList_scrollHandler);
}

void DashboardScreen::addFooter() {
    add<ImageLoader>(shadow("theme/gradeint-bottom"),
                     Anchor{.bottom = FOOTER_SIZE - 20, .left = -20, .right = -20, .height = 80});
    add<ImageLoader>({.source = getTexture("home/dash-bg"), .scale9Grid = Rect{13, 10, 5, 66}, .touchable = false},
                     Anchor{.bottom = -1, .left = 0, .right = 0, .height = FOOTER_SIZE});
    tabSelection_ = add<ImageLoader>(
        {.source = getTexture("home/dash-selection"), .scale9Grid = Rect{25, 17, 2, 183}, .touchable = false},
        Anchor{.bottom = 0, .width = tabWidth() * 1.2, .height = FOOTER_SIZE});

    tabsList_ = add<List>(Anchor{.bottom = 0, .left = 0, .right = 0, .height = FOOTER_SIZE});
    tabsList_->setLayout<HorizontalLayout>({.vAlign = VAlign::Justify});
    tabsList_->setVirtualLayout(false);
    // Lets a tab draw beyond the footer's bounds.
    tabsList_->setClipContent(false);
    tabsList_->setScrollEnabled(false);
    tabsList_->setRenderer<DashboardTabItemRenderer>(tabWidth());
    tabsList_->setItems(tabs_);
    tabsList_->on(Event::SELECT, this, &DashboardScreen::tabsList_selectHandler);
}

void DashboardScreen::addToolbar() {
    toolbar_ = add<LayoutGroup>(Anchor{.top = 0, .left = 0, .right = 0});
    toolbar_->add<ImageLoader>(shadow("theme/gradeint-top"),
                               Anchor{.top = -30, .left = -30, .right = -30, .height = 200});
    const auto addIndicator = [this](int type, const Anchor& anchor) {
        toolbar_->add<Indicator>({.type = type, .direction = TextDirection::Rtl}, anchor);
    };
    addIndicator(R4_CURRENCY_HARD, {.top = 20, .right = 70});
    addIndicator(R3_CURRENCY_SOFT, {.top = 20, .centerX = 0});
    // Tickets are left out until the player has left arena 0.
    if (player().get_arena() > 0)
        addIndicator(R6_TICKET, {.top = 20, .left = 70});
}

// Every change of page ends here. The page is recorded even before build has run, and the rest is
// skipped as long as `tabs_` is null. A swipe passes a duration of 0 and no scrolling, since the
// list has already moved; it is therefore also silent.
void DashboardScreen::gotoPage(int pageIndex, Seconds animDuration, bool scrollPage) {
    *TAB_INDEX = shownPage_ = pageIndex;
    if (!tabs_)
        return;
    tabsList_->setSelectedIndex(pageIndex);
    if (scrollPage)
        pageList_->scrollToPage(pageIndex, animDuration);
    if (animDuration > 0s)
        playSound("tab");
    // Sent last, when the selection is already up to date, and with the duration so that listeners
    // can keep pace with the scroll.
    navigator().dispatch(StackNavigator::DASHBOARD_TAB_CHANGED, animDuration);
}

// Turns the scroll position into a ratio from 0 on the first page to 1 on the last; with five
// pages each step is 0.25. The toolbar's alpha is 1 at 0.5, a half at 0.625 and 0 at 0.75, and the
// clamp holds it there on either side.
void DashboardScreen::pageList_scrollHandler() {
    const double range = pageList_->maxScrollPosition();
    // A list that cannot scroll has a range of 0, which must not be divided by.
    const double ratio = range > 0 ? pageList_->scrollPosition() / range : 0;
    // The currencies fade between home and the social page.
    toolbar_->setAlpha(std::clamp(3 - 4 * ratio, 0.0, 1.0));
    toolbar_->setVisible(toolbar_->alpha() > 0.01);
    // The marker is 1.2 tabs wide, so it starts a tenth of a tab early to be centred. On a stage
    // 1080 wide a ratio of 0.5 gives 432 - 21.6 = 410.4; with a width of 259.2 its centre is at
    // 540, the middle of the third tab.
    tabSelection_->setX(ratio * 0.8 * stageWidth() - 0.1 * tabWidth());
}

void DashboardScreen::pageList_focusInHandler(const Event& event) {
    // A page that gains focus through gotoPage is already selected and is ignored. Only a swipe
    // gets further, and it must not scroll the list again.
    if (const int page = event.data<int>(); page != tabsList_->selectedIndex())
        gotoPage(page, 0s, false);
}

// While a page reports that it is not ready, both ways to leave it are shut: the tabs are greyed
// out and swiping is off.
void DashboardScreen::pageList_readyHandler(const Event& event) {
    const bool ready = event.data<bool>();
    tabsList_->setEnabled(ready);
    tabsList_->setDesaturated(!ready);
    pageList_->setScrollEnabled(ready);
}

void DashboardScreen::tabsList_selectHandler() {
    if (player().dashboadTabEnabled(tabsList_->selectedIndex()))
        gotoPage(tabsList_->selectedIndex());
    else // A selected tab would not show the tutorial's hand when its turn comes.
        tabsList_->setSelectedIndex(shownPage_);
}

void DashboardScreen::exchangeManager_endInteractionHandler(const Event& event) {
    // Either may have moved the tutorial on to another tab.
    const auto* item = event.dataIf<core::ExchangeItem>();
    // `item` is null when the event carries something other than an exchange item, and then
    // neither tab is refreshed.
    if (item && item->category == core::ExchangeType::C110_BATTLES)
        tabs_->updateAt(S1_DECK);
    else if (item && item->type == CARD_UPGRADED)
        tabs_->updateAt(S2_HOME);
}

void DashboardScreen::lobbyManager_updateHandler() {
    // Counted once the clan chat, which heard of the change after this screen, has marked what it shows as read.
    after(0ms, [this] {
        // The badge is set before updateAt, which makes the renderers read the entry again.
        tabs_->at(S3_SOCIALS).badgeNumber = connection().lobbyManager->numUnreads();
        tabs_->updateAt(S3_SOCIALS);
    });
}

// Replaces the pop of the base class with a question, and the application exits only when the
// player agrees.
void DashboardScreen::backButtonFunction() {
    const auto popup = make<ConfirmPopup>(loc("popup_exit_message"), loc("popup_exit_label"));
    popup->acceptStyle = MainTheme::STYLE_BUTTON_SMALL_DANGER;
    popup->declineStyle = MainTheme::STYLE_BUTTON_SMALL_NEUTRAL;
    popup->on(Event::SELECT, this, [] { Application::current().exit(); });
    navigator().addPopup(popup);
}

} // namespace client
