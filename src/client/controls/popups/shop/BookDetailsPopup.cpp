/*
 * Shows what a book may hold and, if asked to, a footer whose button opens it, starts it, skips
 * its wait or buys it. The footer depends on the item's state, which changes with time, so
 * footerFactory() throws it away and builds it anew whenever the state may have moved on. While
 * the book is opening, the time manager drives the countdown and the price. A tap sends "select"
 * with the item, and the state found afterwards decides whether the popup stays. The book itself
 * and the arrow to its slot come after the opening transition.
 */
#include "client/controls/popups/shop/BookDetailsPopup.h"

#include "client/controls/buttons/QorinButton.h"
#include "client/controls/groups/GradientHilight.h"
#include "client/controls/groups/HomeBooksLine.h"
#include "client/controls/groups/IconGroup.h"
#include "client/controls/items/shop/ExDefaultItemRenderer.h"
#include "client/controls/overlays/rewards/OpenBookOverlay.h"
#include "client/controls/screens/DashboardScreen.h"
#include "client/controls/texts/CountdownLabel.h"
#include "client/controls/texts/ShadowLabel.h"
#include "client/managers/TimeManager.h"
#include "client/managers/UserPrefs.h"
#include "client/themes/MainTheme.h"
#include "core/Game.h"
#include "core/constants/MessageTypes.h"
#include "core/constants/PrefsTypes.h"
#include "platform/skeleton/ArmatureEvent.h"
#include "platform/toolkit/ImageLoader.h"

namespace client {

using core::ExchangeItem;
using core::Exchanger;
using namespace core::ExchangeType;
using namespace core::ResourceType;

namespace {

constexpr double MARGIN = 32;
constexpr double BAND_HEIGHT = 250;
/// The title stands this far right of the middle, clear of the book.
constexpr double TITLE_OFFSET = 180;
/// Dark enough for the countdown's light digits.
constexpr Color GREEN_FOOTER = 0x3A8A2C;
constexpr Color PLAIN_FOOTER = 0xB9CCEC;

// True with no win or one; these players get the tutorial step and the hints on the button.
bool isBeginner() {
    return player().get_battleswins() < 2;
}

} // namespace

// The outcome is read through item_, as the parameter has already been moved from. So item_ has to
// be declared before book_, and the item must not be null.
BookDetailsPopup::BookDetailsPopup(std::shared_ptr<ExchangeItem> item, bool showButton)
    : item_(std::move(item)), book_(item_->outcome), showButton_(showButton) {
    title = loc(fmt::format("exchange_title_{}", book_));
    hasCloseButton = false;
    followsBottom_ = true;
}

// Both ends are cut to whole numbers and the upper one is raised by one first, so that small
// amounts still give a range: 25 gives 22.5 and 28.5, shown as "22 - 28", and 0 gives "0 - 1".
std::string BookDetailsPopup::rangeAround(int amount) {
    return fmt::format("{} - {}", static_cast<int>(0.9 * amount), static_cast<int>(1.1 * amount + 1));
}

void BookDetailsPopup::initialize() {
    const double height = showButton_ ? 680 : 480;
    const double bottom = stageHeight() - DashboardScreen::FOOTER_SIZE - HomeBooksLine::HEIGHT() - 54;
    const double width = stageWidth() - 2 * MARGIN;
    // The popup grows upwards to rest on the line at bottom. With a height of 680 it starts 272
    // above that line and is 408 tall, then ends 680 above it with its lower edge on the line.
    transitionIn = {.sourceBound = {MARGIN, bottom - 0.4 * height, width, 0.6 * height},
                    .destinationBound = {MARGIN, bottom - height, width, height}};
    SimpleHeaderPopup::initialize();
    setName("book-details");

    // Without a button the popup is information only: it gets no footer, and the base's rules for
    // closing stay as they are.
    addContents();
    if (!showButton_)
        return;
    // The first book has to be opened.
    closeOnOverlay = closeWithKeyboard = player().getResource(R21_BOOK_OPENED_BATTLE) > 0;
    footerFactory();
}

void BookDetailsPopup::addContents() {
    // The outcomes are keyed by the book, and the value found there is the league that sets the
    // title and both ranges.
    const int league = item_->outcomes.get(book_);
    add<ImageLoader>({.source = MainTheme::roundSmallInnerSkin(),
                      .scale9Grid = MainTheme::ROUND_SMALL_SCALE9_GRID,
                      .color = 0x142C66},
                     Anchor{.top = 16, .left = 16, .right = 16, .height = BAND_HEIGHT - 16});
    add<ShadowLabel>({.text = ExDefaultItemRenderer::titleFormatter(book_, league), .color = 0x9CD2FF},
                     Anchor{.top = 40, .centerX = TITLE_OFFSET});
    titleDisplay_->setAnchor({.top = 112, .centerX = TITLE_OFFSET});

    const double coef = player().splitTestCoef;
    const auto cards = add<IconGroup>(getTexture("cards"), rangeAround(getNumTotalCards(book_, league, coef, 0)),
                                      Anchor{.top = 310, .left = 84, .width = 390});
    const auto coins = add<IconGroup>(getTexture("res-3"), rangeAround(getNumSofts(book_, league, coef)),
                                      Anchor{.top = 310, .right = 52, .width = 390});
    cards->backgroundColor = coins->backgroundColor = 0x1E4494;
    coins->textColor = 0xFFFF99;
}

void BookDetailsPopup::transitionInCompleted() {
    SimpleHeaderPopup::transitionInCompleted();
    if (item_->category == C110_BATTLES) {
        const auto arrow = add<Image>(MainTheme::calloutBottomArrowSkinTexture());
        // This is a position on the stage, and x() is taken off below to bring it into the popup.
        // On a stage 1080 wide the step is 258, so type 111 gives 149 and type 112 gives 407. It
        // is worked out after the transition, when the popup has reached its final place.
        const double slotMiddle = std::floor(0.25 * stageWidth() - 12) * (item_->type - 110.5) + 20;
        arrow->setColor(0x1C3F8C);
        arrow->setPosition(slotMiddle - arrow->width() / 2 - x(), height() - 6);
    }
    addBook();
    if (!isBeginner())
        return;
    reachTutorStep(core::PrefsTypes::T_012_SLOT_OPENED);
    // The footer made in initialize() came too early for a hint, so it is shown here. There is no
    // button if the caller asked for none.
    if (button_)
        button_->showTutorHint();
}

/// It jumps up from behind the popup and lands in front of it.
void BookDetailsPopup::addBook() {
    const auto book = OpenBookOverlay::buildBook(book_, 1.4);
    book->setPosition(230, BAND_HEIGHT - 24 - 118 * book->scaleY());
    // Adding the book again moves it to the top of the children, and its first sound event times
    // that. The listener holds a plain pointer, since a counted one kept by the book itself would
    // keep it alive for good.
    book->once(ArmatureEvent::SOUND_EVENT, this, [this, book = book.get()](const ArmatureEvent& event) {
        addChild(base::ref(*book));
        playSound(event.name);
    });
    book->play("appear", 1);
    // At index 1 the book starts behind all but the lowest child. It starts playing after the
    // listener is attached, so the event cannot be missed.
    addChildAt(book, 1);
}

int BookDetailsPopup::state() const {
    return item_->getState(timeManager().now());
}

// Disposing the old footer takes its button, countdown and time listener with it. A book outside
// the battle slots shows its gem price; one in a slot offers a skip, a start or the opening, by
// its state.
void BookDetailsPopup::footerFactory() {
    if (footer_)
        footer_->dispose();
    const bool slot = item_->category == C110_BATTLES;
    const bool opening = state() == ExchangeItem::CHEST_STATE_BUSY;
    footer_ = add<LayoutGroup>(Anchor{.bottom = 28, .left = 16, .right = 16, .height = 196});
    footer_->setBackgroundSkin(makeSkin(MainTheme::roundMediumInnerSkin(), MainTheme::ROUND_MEDIUM_SCALE9_GRID,
                                        slot && !opening ? PLAIN_FOOTER : GREEN_FOOTER));
    if (!slot) {
        addButton(MainTheme::STYLE_BUTTON_NORMAL, true);
        showPrice(item_->requirements.get(R4_CURRENCY_HARD));
    } else if (opening) {
        offerSkip();
    } else if (state() == ExchangeItem::CHEST_STATE_WAIT) {
        offerStart();
    } else {
        addButton(MainTheme::STYLE_BUTTON_HILIGHT, true);
        button_->setLabel(loc("open_label"));
    }
}

void BookDetailsPopup::offerSkip() {
    footer_->add<GradientHilight>({.direction = GradientHilight::Direction::Right,
                                   .loopMode = GradientHilight::LOOP_MODE_DIRECTIONAL,
                                   .alpha = 0.5},
                                  Anchor::fill(6));
    countdownDisplay_ = footer_->add<CountdownLabel>(Anchor{.left = 48, .centerY = 0, .width = 320});
    countdownDisplay_->setName("countdown");
    addButton(MainTheme::STYLE_BUTTON_NORMAL, false);
    button_->setMessage(loc("skip_label"));
    // The footer owns this listener, so a rebuilt footer does not leave the old one running.
    timeManager().on(Event::CHANGE, footer_.get(), [this] { timeManager_changeHandler(); });
    // Fills in the time and price without waiting for the next tick. It has to stay last, as it
    // may replace the footer if the wait has just ended.
    timeManager_changeHandler();
}

// If the book may start now, the button shows how long it will take. Otherwise it shows the gems
// for skipping the whole cooldown, beside a text saying why.
void BookDetailsPopup::offerStart() {
    const bool free =
        exchanger().isBattleBookReady(item_->type, timeManager().now()) == core::MessageTypes::RESPONSE_SUCCEED;
    addButton(free ? MainTheme::STYLE_BUTTON_HILIGHT : MainTheme::STYLE_BUTTON_NORMAL, free);
    button_->setIconPosition(Button::IconPosition::Left);
    if (free) {
        button_->setIconTexture(getTexture("extra-time"), QorinButton::DEFAULT_ICON_SIZE);
        button_->setLabel(StrUtils::getSimpleTimeFormat(getCooldown(book_)));
        button_->setMessage(loc("start_open_label"));
        button_->setMessagePosition(QorinButton::MessagePosition::Top);
        return;
    }
    showPrice(Exchanger::timeToHard(getCooldown(book_)));
    button_->setMessage(loc("skip_label"));
    // The button reaches 20 + 390 = 410 in from the right, so ending the text at 440 keeps 30
    // between them.
    footer_->add<RTLLabel>({.text = loc("popup_chest_error_exists"),
                            .color = 0xB8102C,
                            .align = TextAlign::Center,
                            .wordWrap = true,
                            .lastAlign = TextAlign::Center},
                           Anchor{.left = 32, .right = 440, .centerY = 0});
}

void BookDetailsPopup::addButton(std::string_view style, bool centered) {
    // A centred button is placed by centerX 0, any other by a right margin of 20, which leaves
    // room for the countdown or the text on its left.
    Anchor place{.centerY = 0, .width = 390, .height = 164};
    (centered ? place.centerX : place.right) = centered ? 0 : 20;
    button_ = footer_->add<QorinButton>({.styleName = style, .name = "accept"}, place);
    button_->setPaddingTop(14);
    button_->on(Event::TRIGGERED, this, &BookDetailsPopup::button_triggeredHandler);
    // A footer rebuilt after the transition has missed the hint given in transitionInCompleted(),
    // so its new button asks for its own.
    if (isBeginner() && transitionState() == TransitionData::STATE_IN_COMPLETED)
        button_->after(100ms, [this] { button_->showTutorHint(); });
}

// Works on the button made last, so addButton() has to come first.
void BookDetailsPopup::showPrice(int gems) {
    button_->setIconTexture(QorinButton::getIcon(R4_CURRENCY_HARD, gems), QorinButton::DEFAULT_ICON_SIZE);
    button_->setLabel(QorinButton::getLabel(gems));
}

void BookDetailsPopup::timeManager_changeHandler() {
    if (isClosing())
        return;
    // The wait is over, so a footer for the new state replaces this one, and its labels must not
    // be touched after that.
    if (state() != ExchangeItem::CHEST_STATE_BUSY)
        return footerFactory();
    const int remaining = item_->expiredAt - timeManager().now();
    showPrice(Exchanger::timeToHard(remaining));
    countdownDisplay_->setTime(remaining);
}

void BookDetailsPopup::button_triggeredHandler() {
    // The listeners get the item before its state is read again. If they have started the opening,
    // or a skip did not go through, the book is busy and the popup stays with a fresh countdown;
    // in any other state it closes.
    dispatch(Event::SELECT, *item_);
    if (state() != ExchangeItem::CHEST_STATE_BUSY)
        return close();
    footerFactory();
}

} // namespace client
