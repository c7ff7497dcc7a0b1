#pragma once

#include "client/controls/VornsLayout.h"
#include "client/models/vo/LobbyData.h"
#include "platform/toolkit/ListCollection.h"

namespace client {

/// A clan's members under two sort tabs. A tap on one shows the profile, or what the player's role allows besides.
/// Promotions, demotions and kicks show at once, before the server has answered.
class LobbyMembersPanel : public VornsLayout {
public:
    explicit LobbyMembersPanel(const LobbyData& clan);

    /// The locale keys of what a player of one role may do with a member of another.
    static std::vector<std::string> optionsFor(int myPermission, int permission);

    int numMembers() const { return membersCollection_->size(); }
    /// 0 for a player who is not in the list.
    int myPermission() const;

protected:
    void initialize() override;

private:
    int indexOf(int memberId) const;
    void membersList_focusInHandler(const Event& event);
    /// `index` is the member's row when it was tapped.
    void choose(const std::string& option, const LobbyMember& member, int index);
    void moderate(const LobbyMember& member, int action, int index);

    std::string clanName_;
    int emblem_;
    Ref<ListCollection<LobbyMember>> membersCollection_;
};

} // namespace client
