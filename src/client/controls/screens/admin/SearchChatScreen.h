#pragma once

#include "client/controls/screens/admin/SearchScreen.h"
#include "client/models/vo/AdminRecords.h"
#include "platform/toolkit/ListCollection.h"

namespace client {

/// Finds the chat messages that hold a word, newest first.
class SearchChatScreen : public SearchScreen {
protected:
    void initialize() override;
    void search(const std::string& pattern) override;

private:
    /// The list's one collection, refilled by every reply.
    Ref<ListCollection<ChatHit>> result_ = make<ListCollection<ChatHit>>();
};

} // namespace client
