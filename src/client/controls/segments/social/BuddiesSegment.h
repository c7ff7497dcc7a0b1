#pragma once

#include "client/controls/segments/Segment.h"
#include "client/models/vo/BuddyData.h"
#include "platform/toolkit/List.h"

namespace platform {
class ServerEvent;
class ServerObject;
} // namespace platform

namespace client {

/// The friends page: the buddies, the player, and a row that shares an invitation.
/// Bubbles "ready" with false while the player waits for a buddy to accept a battle, and with true afterwards.
class BuddiesSegment : public Segment {
public:
    void init() override;

protected:
    /// Listens from the page's creation, so that a battle asked before the page is built still locks it.
    void setUp() override;

private:
    void showTutorial();
    /// -1 for a player who is not listed as a buddy.
    int rowOf(int buddyId) const;
    /// The rows show their positions.
    void renumberFrom(int row);
    void sfs_buddyChangeHandler(const ServerEvent& event);
    void sfs_buddyBattleHandler(const ServerObject& record);
    void list_focusInHandler(const Event& event);
    void chooseOption(const BuddyData& buddy, const std::string& option);
    void confirmRemoval(int buddyId);

    Ref<List> list_;
    Ref<ListCollection<BuddyData>> rows_;
    bool enabled_ = true;
};

} // namespace client
