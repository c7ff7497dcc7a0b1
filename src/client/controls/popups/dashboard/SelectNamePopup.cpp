/*
 * Takes a nickname, checks it here, has the server confirm it, and only then stores it and
 * exchanges the gems. The accept button and the enter key both lead to
 * acceptButton_triggeredHandler(), which stops at the first failed check or sends the name with
 * waiting_ set. The reply first updates the player through rename(), whether or not the popup
 * still exists, and then lets a living popup finish, go to the shop or show the error. A guest's
 * name is free, and that is settled in the constructor.
 */
#include "client/controls/popups/dashboard/SelectNamePopup.h"

#include "base/Text.h"
#include "client/controls/StackNavigator.h"
#include "client/controls/screens/DashboardScreen.h"
#include "client/controls/screens/ScreenIds.h"
#include "client/controls/segments/ExchangeSegment.h"
#include "client/controls/texts/ShadowLabel.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "client/themes/MainTheme.h"
#include "core/Game.h"
#include "core/constants/ExchangeType.h"
#include "core/constants/MessageTypes.h"
#include "core/constants/SegmentType.h"
#include "core/utils/WordFilter.h"

namespace client {
namespace {

constexpr Color ERROR_COLOR = 0xFF0000;
// This code is compared with the server's response, while the two below are raised here before
// anything is sent. Those two, like other refusals of the server, become part of a text key in
// textOf().
constexpr int NOT_ENOUGH_GEMS = 2;
constexpr int FORBIDDEN_WORD = -1;
constexpr int WRONG_LENGTH = -5;

/// Null if the login has not brought it.
Ref<core::ExchangeItem> renameItem() {
    return exchanger().items.get(core::ExchangeType::C42_RENAME);
}

// A missing item gives 0, the same as a free rename, so the popup shows no price and no gem icon.
int renamePrice() {
    const auto item = renameItem();
    return item ? core::Exchanger::getRequierement(*item, 0).firstValue() : 0;
}

// Call it only after the server has accepted the name. The exchange is skipped for a guest or a
// missing item, but the name is stored in each case.
void rename(const std::string& name, bool isFree) {
    if (const auto item = renameItem(); item && !isFree)
        exchanger().tryExchange(*item, 0);
    player().nickName = name;
}

// The code ends the key, so -5 reads "popup_select_name_-5", and a new response code needs a text
// of its own. Both length limits are handed over whatever the code is.
std::string textOf(int code) {
    return loc(fmt::format("popup_select_name_{}", code), {game().loginData.nameMinLen, game().loginData.nameMaxLen});
}

} // namespace

// The price depends on isGuest_, which therefore has to stay declared before price_. The message
// depends on both, so the base gets an empty one and the real one is set in the body.
SelectNamePopup::SelectNamePopup()
    : ConfirmPopup(""), isGuest_(player().nickName == core::LoginData::GUEST_NAME),
      price_(isGuest_ ? 0 : renamePrice()) {
    message = loc(!isGuest_ && price_ == 0 ? "popup_select_name_title_warned" : "popup_select_name_title");
    acceptLabel = price_ > 0 ? std::to_string(price_) : loc("popup_register_label");
    acceptStyle = MainTheme::STYLE_BUTTON_SMALL_DISABLE;
    setWaiting(false);
}

void SelectNamePopup::initialize() {
    const double width = stageWidth() - 168;
    transitionIn = {.sourceBound = {84, 0.28 * stageHeight(), width, 464},
                    .destinationBound = {84, 0.22 * stageHeight(), width, 580}};
    ConfirmPopup::initialize();
    // The base makes this button, so it can be removed only after its initialize().
    declineButton_->dispose();
    if (price_ > 0)
        acceptButton_->setIconTexture(QorinButton::getIcon(core::ResourceType::R4_CURRENCY_HARD, price_),
                                      QorinButton::DEFAULT_ICON_SIZE);

    addInput();
    errorDisplay_ =
        container_->add<ShadowLabel>({.color = ERROR_COLOR, .align = TextAlign::Center}, Anchor{.height = 56});
    errorDisplay_->setAlpha(0);
}

void SelectNamePopup::addInput() {
    // A guest starts from a prompt, anyone else from the name that they have.
    textInput_ = container_->add<CustomTextInput>({.prompt = isGuest_ ? loc("popup_select_name_prompt") : "",
                                                   .name = "name-input",
                                                   .maxChars = game().loginData.nameMaxLen});
    // The present name is filled in before the change listener is attached, so the button keeps
    // its disabled style until the player edits the text.
    if (!isGuest_)
        textInput_->setText(player().nickName);
    textInput_->on(Event::CHANGE, this, &SelectNamePopup::textInput_changeHandler);
    textInput_->on(TextInput::ENTER, this, &SelectNamePopup::acceptButton_triggeredHandler);
}

void SelectNamePopup::textInput_changeHandler() {
    // Length counts UTF-16 units, so four Latin letters and one emoji outside the basic plane make
    // 6. This changes the style only; both limits are checked again on acceptance.
    const bool longEnough = base::utf16Length(textInput_->text()) >= game().loginData.nameMinLen;
    acceptButton_->setStyleName(longEnough ? MainTheme::STYLE_BUTTON_SMALL_HILIGHT
                                           : MainTheme::STYLE_BUTTON_SMALL_DISABLE);
}

void SelectNamePopup::acceptButton_triggeredHandler() {
    // The enter key comes here as well as the button, so a second press during a request has to be
    // stopped here.
    if (waiting_ || isClosing())
        return;
    const std::string name = textInput_->text();
    const int length = base::utf16Length(name);
    if (length < game().loginData.nameMinLen || length > game().loginData.nameMaxLen)
        return navigator().addLog(textOf(WRONG_LENGTH), 0.33 * stageHeight(), ERROR_COLOR);
    if (!core::WordFilter::allowsName(name))
        return showError(FORBIDDEN_WORD);

    setWaiting(true);
    // The connection owns the wait, for the name is changed and paid even if a battle has removed the popup by then.
    const auto replyHandler = [weak = Weak<SelectNamePopup>(base::ref(*this)), name,
                               isFree = isGuest_](const ServerObject& reply) {
        const int response = reply.getInt("response");
        // The new name is in place before the popup sends "complete", so its listeners already
        // read it from the player.
        if (response == core::MessageTypes::RESPONSE_SUCCEED)
            rename(name, isFree);
        if (const auto popup = weak.lock(); popup && !popup->isDisposed())
            popup->sfs_responseHandler(response);
    };
    connection().request(connection(), SFSCommands::SELECT_NAME, {{"name", name}}, replyHandler);
}

void SelectNamePopup::setWaiting(bool waiting) {
    waiting_ = waiting;
    closeWithKeyboard = closeOnOverlay = !isGuest_;
}

void SelectNamePopup::sfs_responseHandler(int response) {
    // Waiting ends before the response is handled, so that after an error the player can send
    // another name.
    setWaiting(false);
    if (response == core::MessageTypes::RESPONSE_SUCCEED)
        complete();
    else if (response == NOT_ENOUGH_GEMS)
        sendToShop();
    else
        showError(response);
}

void SelectNamePopup::complete() {
    dispatch(Event::COMPLETE);
    close();
}

void SelectNamePopup::sendToShop() {
    *DashboardScreen::TAB_INDEX = core::SegmentType::S0_SHOP;
    *ExchangeSegment::SELECTED_CATEGORY = ExchangeSegment::LINE_GEMS;
    navigator().addLog(loc("popup_select_name_2"));
    // The timer belongs to the navigator, as the popup closes at once. A battle may have begun
    // within the 700 ms, and its screen must not be popped.
    navigator().after(700ms, [] {
        if (navigator().activeScreenId() != BATTLE_SCREEN)
            navigator().popScreen();
    });
    close();
}

void SelectNamePopup::showError(int code) {
    errorDisplay_->setText(textOf(code));
    // Without this, the fade of an earlier error would go on working on the new one's alpha.
    errorDisplay_->stopTweens();
    tween(*errorDisplay_, 1s).delay(2s).from(Prop::alpha, 1).to(Prop::alpha, 0);
}

} // namespace client
