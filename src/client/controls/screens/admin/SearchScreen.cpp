/*
 * Places a text input above the list and runs a search when the return key is pressed. The pattern
 * is checked for length and passed to the subclass's search(), which goes through ask() to send
 * it. One handle tells whether a reply is still awaited.
 */
#include "client/controls/screens/admin/SearchScreen.h"

#include "base/Text.h"
#include "client/controls/StackNavigator.h"
#include "client/controls/texts/CustomTextInput.h"
#include "client/controls/texts/RTLLabel.h"

namespace client {

void SearchScreen::initialize() {
    constexpr double inputHeight = CustomTextInput::HEIGHT;
    ListScreen::initialize();
    textInput_ = add<CustomTextInput>({.name = "pattern", .maxChars = 16},
                                      Anchor{.top = headerSize_, .left = 24, .right = 24, .height = inputHeight});
    textInput_->on(TextInput::ENTER, this, &SearchScreen::searchButton_triggeredHandler);
    list_->setAnchor({.top = headerSize_ + inputHeight + 12, .bottom = 0, .left = 0, .right = 0});
    listLayout_->options.padding.top = 12;
}

void SearchScreen::ask(std::string_view command, ServerObject params, SFSConnection::ResponseHandler show) {
    // The handler belongs to the command of the search that set it. A subclass should therefore
    // pass the same command each time: another one, sent during the wait, would get no handler
    // here.
    if (!reply_.isActive())
        reply_ = connection().onResponse(*this, command, [this, show = std::move(show)](const ServerObject& reply) {
            reply_.cancel();
            show(reply);
        });
    connection().sendExtensionRequest(command, std::move(params));
}

void SearchScreen::searchButton_triggeredHandler() {
    // Counted in UTF-16 units and not in bytes, so a Persian letter, two bytes in UTF-8, counts as
    // one.
    if (base::utf16Length(textInput_->text()) < patternLimit_)
        navigator().addLog("Wrong Pattern!");
    else
        search(textInput_->text());
}

} // namespace client
