/*
 * Lays out a bundle offer on a gold panel: a countdown, the rewards side by side, a discount
 * badge, and a buy button that carries the crossed-out worth above the price. The worth of the
 * outcomes is worked out once in initialize and passed to both the badge and addButtons, so the
 * percentage and the old price rest on the same number. The static builders keep no state and take
 * their sizes as arguments, so other views can assemble the same pieces at another scale. A
 * purchase goes straight to the exchange manager rather than out as an event.
 */
#include "client/controls/popups/shop/BundleDetailsPopup.h"

#include "base/Numbers.h"
#include "client/controls/CardView.h"
#include "client/controls/buttons/CloseButton.h"
#include "client/controls/buttons/QorinButton.h"
#include "client/controls/groups/Devider.h"
#include "client/controls/items/shop/ExDefaultItemRenderer.h"
#include "client/controls/texts/OfferCountdown.h"
#include "client/controls/texts/ShadowLabel.h"
#include "client/managers/ExchangeManager.h"
#include "client/themes/MainTheme.h"
#include "core/Game.h"
#include "platform/toolkit/ImageLoader.h"
#include "platform/toolkit/LinearLayout.h"

#include <numbers>

namespace client {

using namespace core::ResourceType;

namespace {

// The strip above the gold panel, which holds the title and the close button.
constexpr double HEAD = 120;
constexpr double WIDEST_COLUMN = 280;

// The wrapper is anchored to the group's centre and the image pivots on its own middle, so it
// turns in place whatever size the group gets. The turning is finite: 40 repeats of 14 seconds
// last a little over nine minutes.
void addShine(LayoutGroup& group, double side) {
    const auto middle = group.add<Control>(Anchor::center());
    const auto shine = middle->add<Image>(getTexture("shop/shine-under-item"));
    shine->alignPivot();
    shine->setSize(side, side);
    shine->tween(*shine, 14s).to(Prop::rotation, 2 * std::numbers::pi).repeat(40);
}

} // namespace

BundleDetailsPopup::BundleDetailsPopup(std::shared_ptr<core::ExchangeItem> exchange) : exchange_(std::move(exchange)) {
    closeOnOverlay = closeWithKeyboard = false;
}

// The groups are tested before the single types, and a type that matches nothing ends at
// "shop/currency-11". Events share banners by their last digit, so a type ending in 3 shows
// "events/banner-3".
std::string BundleDetailsPopup::getTexturURL(int type) {
    if (isEvent(type))
        return fmt::format("events/banner-{}", type % 10);
    if (isBook(type))
        return fmt::format("books/{}", type);
    if (isCard(type))
        return fmt::format("cards/{}", type);
    return type == R6_TICKET ? "shop/currency-72" : type == R4_CURRENCY_HARD ? "shop/currency-2" : "shop/currency-11";
}

// A price of 300 for a worth of 1000 gives (1 - 0.3) * 100 = 70. Without the cast the division
// would be between integers, and each price below the worth would come out as 100. A price above
// the worth gives a negative number.
int BundleDetailsPopup::discountOf(int price, int worth) {
    return worth == 0 ? 0 : base::roundToInt((1 - static_cast<double>(price) / worth) * 100);
}

Ref<LayoutGroup> BundleDetailsPopup::createBadge(int discount) {
    constexpr Color darkRed = 0x660011;
    const auto badge = make<LayoutGroup>();
    badge->setSize(200, 200);
    badge->setTouchable(false);
    badge->setBackgroundSkin(make<Image>(getTexture("shop/discount-badge")));
    badge->add<ShadowLabel>({.text = StrUtils::getNumber(fmt::format("{} %", discount)),
                             .shadowColor = darkRed,
                             .direction = TextDirection::Ltr,
                             .fontSize = 0.95},
                            Anchor::center(0, -22));
    badge->add<ShadowLabel>({.text = loc("off_label"), .shadowColor = darkRed, .fontSize = 0.6}, Anchor::center(0, 28));
    return badge;
}

// The shine is added first so that it lies behind the picture. For a card it is twice the column's
// width, otherwise 1.2 times: 560 or 336 for a column of 280.
Ref<LayoutGroup> BundleDetailsPopup::createOutcome(int type, int count, double colW, bool hasShine) {
    const auto group = make<LayoutGroup>();
    group->setWidth(colW);
    if (hasShine)
        addShine(*group, (isCard(type) ? 2 : 1.2) * colW);

    double pictureHeight = colW;
    if (isCard(type)) {
        // A card is 48 narrower than its column and taller than wide by its own scale, so its
        // height is derived here to keep the caption below its lower edge. Other pictures are
        // reckoned as square, which puts the caption's centre 280 / 2 + 30 = 170 below the middle
        // in a column of 280.
        pictureHeight = (colW - 48) * CardView::VERICAL_SCALE;
        group->add<CardView>({.type = type}, Anchor{.centerX = 0, .centerY = 0, .width = colW - 48})
            ->setAvailablity(core::CardTypes::AVAILABLITY_EXISTS);
    } else {
        group->add<ImageLoader>(getTexture(getTexturURL(type)), Anchor::fill());
    }
    // Books go without a caption, so their count is not shown.
    if (!isBook(type))
        group->add<ShadowLabel>({.text = ExDefaultItemRenderer::titleFormatter(type, count)},
                                Anchor::center(0, pictureHeight / 2 + 30));
    return group;
}

// The plus signs are taken off the room before it is divided. With a room of 1000 and plus signs
// of 72, three outcomes would get 285 each and are held to 280, while four get (1000 - 216) / 4 =
// 196.
double BundleDetailsPopup::columnWidth(double room, int count, double plusSize) {
    return std::min(WIDEST_COLUMN, (room - plusSize * (count - 1)) / count);
}

Ref<LayoutGroup> BundleDetailsPopup::createContents(const core::IntIntMap& outcomes, double colW, double plusSize,
                                                    double padding, double gap) {
    const auto row = make<LayoutGroup>();
    row->setTouchable(false);
    row->setLayout<HorizontalLayout>(
        {.gap = gap, .padding = Insets::all(padding), .hAlign = HAlign::Center, .vAlign = VAlign::Justify});
    for (const auto& [type, count] : outcomes) {
        // A plus sign goes before each outcome but the first, so three outcomes make five children
        // in the row.
        if (row->numChildren() > 0)
            row->add<ImageLoader>(getTexture("shop/plus"), Anchor{.width = plusSize});
        row->addChild(createOutcome(type, count, colW));
    }
    return row;
}

void BundleDetailsPopup::showOldPrice(QorinButton& button, std::optional<int> worth) {
    // The line is a child of the label and is placed again at each resize, because the label's
    // width depends on its text. For a label of 210 by 40 the stroke of 150 starts at x = 30 and y
    // = 25.
    button.messageFactory = [] {
        const auto label = make<ShadowLabel>(ShadowLabel::Options{.align = TextAlign::Center});
        const auto line = label->add<Devider>(0xF01C38);
        line->setRotation(-0.1);
        label->on(Event::RESIZE, line.get(), [label = label.get(), line = line.get()] {
            constexpr Size stroke{150, 5};
            line->setSize(stroke.width, stroke.height);
            line->setPosition((label->width() - stroke.width) / 2, label->height() / 2 + stroke.height);
        });
        return label;
    };
    // Read once, at the time of the call, so the button needs its height by then; a height of 170
    // gives a padding of 13.6.
    button.setPaddingTop(0.08 * button.height());
    button.setMessagePosition(QorinButton::MessagePosition::Top);
    // A blank keeps the line where the old price stood.
    button.setMessage(worth ? QorinButton::getLabel(*worth) : std::string(" "));
}

void BundleDetailsPopup::initialize() {
    const double width = stageWidth() - 68;
    transitionIn = {.sourceBound = centeredOnStage(width, 800), .destinationBound = centeredOnStage(width, 1000)};
    SimplePopup::initialize();
    setName("bundle-details");
    skin_->setSource(MainTheme::roundMediumInnerSkin());
    skin_->setScale9Grid(MainTheme::ROUND_MEDIUM_SCALE9_GRID);
    skin_->setColor(MainTheme::STYLE_BLUE);

    const auto gold = add<LayoutGroup>(Anchor{.top = HEAD, .bottom = 30, .left = 18, .right = 18});
    gold->setBackgroundSkin(makeSkin(getTexture("shop/gradient-gold-bg"), {1, 1, 6, 5}));
    gold->add<Devider>(0, 0.5, Anchor{.top = 0, .left = 0, .right = 0, .height = 110});
    gold->add<OfferCountdown>(exchange_->expiredAt, Anchor{.top = 12, .centerX = 0, .width = 320});
    add<ShadowLabel>({.text = loc("exchange_title_30")}, Anchor{.top = 16, .centerX = 0});

    constexpr double plus = 72;
    constexpr double gap = 20;
    const int count = static_cast<int>(exchange_->outcomes.keys().size());
    // The 80 is the row's padding of 40 on both sides. On a stage 1080 wide the popup is 1012
    // wide, so three outcomes share 1012 - 80 - 80 = 852, and each column gets (852 - 144) / 3 =
    // 236.
    const auto contents =
        createContents(exchange_->outcomes, columnWidth(width - gap * (count + 1) - 80, count, plus), plus, 40, gap);
    contents->setAnchor({.top = 130, .bottom = 260, .left = 0, .right = 0});
    gold->addChild(contents);

    const int worth = core::Exchanger::toReal(exchange_->outcomes);
    addButtons(worth);
    // Only the first requirement counts as the price, here and on the buy button. The badge is
    // added to the popup itself, after the gold panel, so that it can overlap the panel and stick
    // out past the popup's top left corner.
    const auto badge = createBadge(discountOf(exchange_->requirements.firstValue(), worth));
    badge->setAnchor({.top = -50, .left = -24});
    addChild(badge);
}

void BundleDetailsPopup::addButtons(int worth) {
    add<CloseButton>(MainTheme::STYLE_BUTTON_SMALL_NEUTRAL, Anchor{.top = 22, .right = 22, .width = 88, .height = 78})
        ->once(Event::TRIGGERED, this, [this] { close(); });

    const auto buy =
        add<QorinButton>({.label = QorinButton::getLabel(exchange_->requirements.firstValue()), .name = "accept"},
                         Anchor{.bottom = 70, .left = 40, .right = 40, .height = 170});
    showOldPrice(*buy, worth);
    // Listening once keeps a second tap, while the popup is closing, from starting the purchase
    // again.
    buy->once(Event::TRIGGERED, this, [this] {
        exchangeManager().process(*exchange_);
        close();
    });
}

} // namespace client
