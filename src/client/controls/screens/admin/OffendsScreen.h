#pragma once

#include "client/controls/screens/ListScreen.h"
#include "client/models/vo/AdminRecords.h"

namespace client {

/// The reported chat messages, newest first, from which their writers are banned.
class OffendsScreen : public ListScreen {
public:
    static void open(int target);

    /// 0 for all, a player's id for those that the player wrote, and the id negated for those that the player reported.
    int target = 0;

protected:
    void initialize() override;

private:
    void requestInfractions();
    void sfs_banHandler(const ServerObject& reply);
    void list_deleteHandler(const Event& event);

    const Ref<ListCollection<Infraction>> infractions_ = make<ListCollection<Infraction>>();
};

} // namespace client
