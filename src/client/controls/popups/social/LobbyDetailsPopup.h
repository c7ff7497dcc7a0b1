#pragma once

#include "client/controls/popups/SimplePopup.h"
#include "client/models/vo/LobbyData.h"
#include "platform/wire/ServerObject.h"

namespace client {

class LobbyMembersPanel;

/// One clan with its members, and all that the player may do about it. Of `roomData` only the id must be known.
/// Sends "update" with true when the player has joined, and with false when the player has left.
class LobbyDetailsPopup : public SimplePopup {
public:
    /// A read-only popup has no buttons to join, leave, share, edit or remove.
    explicit LobbyDetailsPopup(LobbyData roomData, bool isReadOnly = false)
        : roomData_(std::move(roomData)), isReadOnly_(isReadOnly) {}

protected:
    void setUp() override;
    void initialize() override;
    void showElements() override;
    void transitionOutStarted() override;

private:
    void sfs_lobbyDataHandler(const ServerObject& reply);
    void addSummary();
    void addButtons();
    void addJoinButton();
    /// Whether this is the clan that the player is in.
    bool itsMyRoom() const;
    /// The locale key of why the player cannot join, if there is a reason.
    std::optional<std::string_view> obstacle() const;

    void join();
    void leave();
    void remove();
    void share();
    void edit();

    LobbyData roomData_;
    const bool isReadOnly_;
    /// Active until the clan's details have come.
    Handle waiting_;
    Handle joining_;
    Ref<LayoutGroup> content_;
    Ref<LobbyMembersPanel> members_;
};

} // namespace client
