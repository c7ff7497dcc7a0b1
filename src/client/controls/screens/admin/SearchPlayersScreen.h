#pragma once

#include "client/controls/screens/admin/SearchScreen.h"

namespace client {

/// Finds accounts by name, by "!" and an id, or by "#" and a tag. A tap opens the profile.
class SearchPlayersScreen : public SearchScreen {
protected:
    void initialize() override;
    void search(const std::string& pattern) override;
    void list_changeHandler() override;
};

} // namespace client
