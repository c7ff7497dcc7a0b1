/*
 * Asks the server for lobby chat messages that match a word and shows them by descending time,
 * while the input and the wait for the reply are left to the base class.
 */
#include "client/controls/screens/admin/SearchChatScreen.h"

#include "client/controls/items/admin/SearchChatItemRenderer.h"
#include "client/controls/texts/CustomTextInput.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "client/models/vo/AdminRecords.h"

namespace client {

void SearchChatScreen::initialize() {
    title = "Search in lobby cha";
    // Lowers the base class's limit of 3, so a word of two characters is accepted.
    patternLimit_ = 2;
    SearchScreen::initialize();
    textInput_->setPrompt("insert word");
    list_->setRenderer<SearchChatItemRenderer>();
    list_->setItems(result_);
}

void SearchChatScreen::search(const std::string& pattern) {
    ask(SFSCommands::SEARCH_IN_CHATS, {{"p", pattern}}, [this](const ServerObject& reply) {
        auto hits = recordsOf<ChatHit>(reply.getArray("result"));
        // Hits with equal times stay in the order of the reply.
        std::ranges::stable_sort(hits, std::greater(), &ChatHit::time);
        result_->assign(std::move(hits));
    });
}

} // namespace client
