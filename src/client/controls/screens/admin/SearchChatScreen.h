#pragma once

#include "client/controls/screens/admin/SearchScreen.h"

namespace client {

/// Finds the chat messages that hold a word, newest first.
class SearchChatScreen : public SearchScreen {
protected:
    void initialize() override;
    void search(const std::string& pattern) override;
};

} // namespace client
