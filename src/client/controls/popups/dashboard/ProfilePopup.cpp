/*
 * Fetches a player's profile from the server and shows it, with extra data and tools when the
 * viewer is an administrator. The request leaves in `setUp`, while the popup is still to open, so
 * the answer and the end of the transition can come in either order. `showElements` therefore
 * waits for both before it builds the identity, indicators, scrolling body and buttons. Fields in
 * the reply replace what the caller passed in `user_`, and absent ones leave it alone. The body is
 * stacked by computed offsets: resources, then the collection for administrators, then the deck.
 */
#include "client/controls/popups/dashboard/ProfilePopup.h"

#include "client/controls/StackNavigator.h"
#include "client/controls/buttons/CloseButton.h"
#include "client/controls/buttons/EmblemButton.h"
#include "client/controls/buttons/IndicatorButton.h"
#include "client/controls/headers/BattleHeader.h"
#include "client/controls/indicators/IndicatorXP.h"
#include "client/controls/items/cards/CardItemRenderer.h"
#include "client/controls/items/dashboard/ProfileBuildingItemRenderer.h"
#include "client/controls/items/dashboard/ProfileFeatureItemRenderer.h"
#include "client/controls/popups/admin/AdminBanPopup.h"
#include "client/controls/screens/admin/BanndsScreen.h"
#include "client/controls/screens/admin/OffendsScreen.h"
#include "client/controls/segments/social/InboxSegment.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "client/themes/MainTheme.h"
#include "core/Player.h"
#include "platform/toolkit/ScrollContainer.h"

namespace client {
namespace {

using namespace core::ResourceType;

constexpr double PADDING = 36;
constexpr double BODY_PADDING = 10;

double popupWidth() {
    return stageWidth() - 96;
}

// What is left inside the scroll area: on a stage 1080 wide the popup takes 984, and the body 984
// - 72 - 20 = 892.
double bodyWidth() {
    return popupWidth() - 2 * PADDING - 2 * BODY_PADDING;
}

/// Rows of the resource table, each of which takes this much of the scroll area.
constexpr double ROW_STEP = 50;

// These lists lie inside a scroll container, so they neither scroll themselves nor use a virtual
// layout; the container moves them as a whole.
Ref<List> addList(LayoutGroup& body, Anchor place) {
    place.width = bodyWidth();
    const auto list = body.add<List>(place);
    list->setVirtualLayout(false);
    list->setScrollEnabled(false);
    return list;
}

Ref<List> addCardGrid(LayoutGroup& body, Anchor place, int columns, double gap, double width) {
    // The gaps lie only between tiles, one fewer than the columns. Ten columns in 892 with a gap
    // of 7.2 give (892 - 64.8) / 10 = 82.72 a tile.
    const double tileWidth = (width - (columns - 1) * gap) / columns;
    const auto grid = addList(body, place);
    grid->setLayout<TiledRowsLayout>({.columns = columns,
                                      .gap = gap,
                                      .typicalItemWidth = tileWidth,
                                      .typicalItemHeight = tileWidth * CardView::VERICAL_SCALE});
    return grid;
}

/// Gives the number of rows.
int addResourceTable(LayoutGroup& body, std::vector<ProfileData::Resource> rows) {
    // Experience and points have their own indicators, and cards belong to the collection, so none
    // of them gets a row. The vector is a copy, and the profile keeps its full list.
    std::erase_if(rows, [](const auto& row) { return row.type == R1_XP || row.type == R2_POINT || isCard(row.type); });
    // Counted after the filter and before the rows are moved away; the caller places the next
    // section by this number.
    const int count = std::ssize(rows);
    const auto table = addList(body, {.top = BODY_PADDING, .left = BODY_PADDING});
    table->setRenderer<ProfileFeatureItemRenderer>();
    table->setItems(std::move(rows));
    return count;
}

void addCollection(LayoutGroup& body, double top, const ProfileData& profile) {
    std::vector<LeveledCard> cards;
    // The game's table of unlocks decides which cards are listed, and the profile supplies only
    // their levels.
    for (const int type : core::Card::get_unlockes(game()).keys())
        cards.push_back({type, profile.resource(type).level});
    // Ten tiles of a tenth of the popup's width would not fit in the scroll area.
    const auto grid = addCardGrid(body, {.top = top, .left = BODY_PADDING}, 10, 7.2, bodyWidth());
    grid->setRenderer<ProfileBuildingItemRenderer>();
    grid->setItems(std::move(cards));
}

void addDeck(LayoutGroup& body, double top, const std::vector<LeveledCard>& deck) {
    body.add<BattleHeader>(loc("deck_label"), true,
                           Anchor{.top = top, .centerX = 0, .width = 0.8 * popupWidth(), .height = 120})
        ->setScale(0.8);
    const double width = popupWidth() - 4 * PADDING;
    // The grid starts 150 below the header's top. With a popup 984 wide it takes 984 - 144 = 840,
    // so each of the four tiles is (840 - 32.4) / 4 = 201.9 wide.
    const auto grid = addCardGrid(body, {.top = top + 150, .centerX = 0}, 4, 10.8, width);
    grid->setName("profile-deck");
    grid->setRenderer<CardItemRenderer>(CardItemRenderer::Options{.showSlider = false});
    grid->setItems(deck);
    body.tween(*grid, 0.2s).delay(0.6s).from(Prop::alpha, 0).to(Prop::alpha, 1);
}

} // namespace

// Administrator mode depends on the viewer, not on the player shown. It is fixed here so that the
// request, the height and the layout agree even if the flag changes later.
ProfilePopup::ProfilePopup(User user, bool getFullPlayerData)
    : user_(std::move(user)), getFullPlayerData_(getFullPlayerData), adminMode_(player().admin) {}

void ProfilePopup::setUp() {
    SimplePopup::setUp();
    ServerObject params{{"id", user_.id}};
    if (adminMode_)
        params.put("am", true);
    if (getFullPlayerData_)
        params.put("pd", true);
    if (!user_.clanName)
        params.put("lp", 0);
    // The handler is in place before the request is sent. Its handle is kept so that the first
    // matching answer can end the listening.
    request_ = connection().onResponse(*this, SFSCommands::PROFILE,
                                       [this](const ServerObject& reply) { sfs_profileHandler(reply); });
    connection().sendExtensionRequest(SFSCommands::PROFILE, std::move(params));
}

void ProfilePopup::initialize() {
    const double height = adminMode_ ? 1800 : 1200;
    transitionIn = TransitionData::growInto(centeredOnStage(popupWidth(), height));
    transitionIn->transition = Ease::Out;
    SimplePopup::initialize();
}

void ProfilePopup::sfs_profileHandler(const ServerObject& reply) {
    // The answer to a profile that was closed early may still come.
    if (reply.getInt("id") != user_.id || isClosing())
        return;
    request_.cancel();
    // A negative response means there is no profile to show; the player gets a log line and the
    // popup closes without building anything.
    if (reply.getInt("response") < 0) {
        navigator().addLog(loc("profile_not_found"));
        return close();
    }
    playerData_.emplace(reply);
    user_.name = playerData_->name.value_or(user_.name);
    if (playerData_->clanName)
        user_.clanName = playerData_->clanName;
    if (playerData_->clanEmblem)
        user_.clanEmblem = playerData_->clanEmblem;
    showElements();
}

void ProfilePopup::showElements() {
    // Whichever comes last, the reply or the end of the opening, gets past this test and builds
    // the content. A call that comes too early does nothing.
    if (!playerData_ || transitionState() != TransitionData::STATE_IN_COMPLETED)
        return;
    addIdentity();
    addIndicators();
    addBody();
    addCloseButton();
    if (adminMode_)
        addAdminButtons();
}

void ProfilePopup::addIdentity() {
    constexpr double emblemSide = 126;
    add<ImageLoader>(EmblemButton::getTexture(user_.clanEmblem.value_or(EmblemButton::NO_CLAN)),
                     Anchor{.top = PADDING, .start = PADDING, .width = emblemSide, .height = emblemSide});

    // Texts start at 36 + 126 + 18 = 180, right of the emblem. The end margin of 340 keeps them
    // clear of the indicators, which reach 72 + 216 = 288 in from that side.
    const auto beside = [](double top) { return Anchor{.top = top, .start = PADDING + emblemSide + 18, .end = 340}; };
    const auto addDetail = [&](std::string text, double fontSize, double top) {
        add<RTLLabel>({.text = std::move(text),
                       .color = 0xAABBBB,
                       .direction = TextDirection::Ltr,
                       .wordWrap = true,
                       .fontSize = fontSize},
                      beside(top));
    };
    add<ShadowLabel>({.text = user_.name,
                      .align = TextAlign::Justify,
                      .wordWrap = true,
                      .lastAlign = TextAlign::Center,
                      .fontSize = 0.9},
                     beside(28.8));
    // Administrators also see the numeric id after the tag, as in "#abc => 42".
    addDetail("#" + playerData_->tag + (adminMode_ ? fmt::format(" => {}", user_.id) : ""), 0.58, 90);
    addDetail(user_.clanName.value_or(loc("lobby_no")), 0.6, 118.8);
}

void ProfilePopup::addIndicators() {
    // With tops at 36 and 108 and a height of 54, the two indicators are 18 apart.
    const auto place = [](double top) { return Anchor{.top = top, .end = 72, .width = 216, .height = 54}; };
    const auto xp = add<IndicatorXP>(TextDirection::Ltr, false, place(PADDING));
    xp->setName("profile-xp");
    // A negative count is shown as 0.
    xp->setData(0, std::max(0, playerData_->resource(R1_XP).count), 0);

    // Automatic updates are off because the indicator shows another player's points, not the
    // viewer's balance.
    const auto points =
        add<Indicator>({.type = R2_POINT, .hasIncreaseButton = false, .autoApdate = false}, place(3 * PADDING));
    points->setName("profile-points");
    points->setData(0, 0, Indicator::UNLIMITED);
    // Past `setData`, to which -1 would mean the viewer's own points.
    points->progressBar().clampValue = false;
    points->progressBar().setValue(playerData_->resource(R2_POINT).count);
}

void ProfilePopup::addCloseButton() {
    // Negative margins let the button stick out of the popup's corner by 20.
    const auto button = add<CloseButton>(Anchor{.top = -20, .right = -20, .width = 88, .height = 74});
    button->on(Event::TRIGGERED, this, [this] { dismiss(); });
    tween(*button, 0.2s).delay(0.8s).from(Prop::alpha, 0).to(Prop::alpha, 1);
}

void ProfilePopup::addBody() {
    const auto body = add<ScrollContainer>(Anchor{.top = 180, .bottom = 72, .left = PADDING, .right = PADDING});
    body->setScrollBarVisible(false);
    body->setBackgroundSkin(makeSkin(MainTheme::roundSmallInnerSkin(), MainTheme::ROUND_MEDIUM_SCALE9_GRID));
    body->backgroundSkin()->setAlpha(0.2);

    const double rows = ROW_STEP * addResourceTable(*body, playerData_->resources);
    if (adminMode_)
        addCollection(*body, rows, *playerData_);
    // Six resource rows take 6 * 50 = 300, so the deck starts at 320, or at 730 for an
    // administrator. The 430 is a fixed allowance for the collection, and has to grow if the
    // collection gets more rows of tiles.
    addDeck(*body, rows + (adminMode_ ? 430 : 20), playerData_->deck);
}

void ProfilePopup::addAdminButtons() {
    // Fills in the size and the bottom edge, which hangs 36 below the popup, so callers give only
    // the horizontal place. The label serves as the button's name too.
    const auto addButton = [this](const char* label, std::string_view style, Anchor place,
                                  std::function<void()> action) {
        place.bottom = -36;
        place.width = 150;
        place.height = 88;
        add<IndicatorButton>({label, style, label}, place)->on(Event::TRIGGERED, this, std::move(action));
    };
    // Copied so that the handlers that need nothing but the id capture the number and not the
    // popup.
    const int id = user_.id;
    addButton("offends", {}, {.left = 0}, [id] { OffendsScreen::open(id); });
    // The same screen serves both lists, and the sign of the id chooses: for player 42, "offends"
    // opens it with 42 and "reports" with -42.
    addButton("reports", {}, {.left = 252}, [id] { OffendsScreen::open(-id); });
    addButton("banns", {}, {.centerX = 36}, [id] { BanndsScreen::open(id); });
    // Needs the popup itself, for the player's name and for closing. The thread is opened first,
    // while `user_` is surely still there.
    addButton("issues", MainTheme::STYLE_BUTTON_SMALL_NEUTRAL, {.right = 180}, [this] {
        InboxSegment::openThread({.ownerId = user_.id, .owner = user_.name}, true);
        close();
    });
    // The ban form opens over the profile, which stays open beneath it.
    addButton("ban", MainTheme::STYLE_BUTTON_SMALL_DANGER, {.right = 18},
              [id] { navigator().addPopup(make<AdminBanPopup>(id)); });
}

} // namespace client
