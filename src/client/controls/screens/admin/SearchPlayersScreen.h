#pragma once

#include "client/controls/screens/admin/SearchScreen.h"
#include "client/models/vo/AdminRecords.h"
#include "platform/toolkit/ListCollection.h"

namespace client {

/// Finds accounts by name, by "!" and an id, or by "#" and a tag. A tap opens the profile.
class SearchPlayersScreen : public SearchScreen {
protected:
    void initialize() override;
    void search(const std::string& pattern) override;
    void list_changeHandler() override;

private:
    /// The list's one collection, refilled by every reply.
    Ref<ListCollection<PlayerHit>> result_ = make<ListCollection<PlayerHit>>();
};

} // namespace client
