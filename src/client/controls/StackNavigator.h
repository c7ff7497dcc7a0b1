#pragma once

#include "client/models/Shared.h"
#include "platform/toolkit/StackScreenNavigator.h"

namespace core {
class IntIntMap;
}

namespace client {

class GameLog;

class AbstractPopup;
class BaseOverlay;
class BaseToast;
class FriendlyBattleFlow;
class LinkFlow;
class OfferFlow;

/// The data of "achieveResource": an amount that was won at a place on the stage.
struct Achievement {
    Point position;
    int type = 0;
    int count = 0;
    Seconds delay{};
};

/// How the player enters a battle.
struct BattleEntry {
    /// Whether the wait for an opponent may be given up, which it never may in the first league.
    bool cancelable = true;
    /// Whom to watch; empty to play.
    std::string spectatedUser;
    /// 0 for a normal battle, 1 within a clan, 2 between buddies.
    int friendlyMode = 0;
    /// Going back into a running battle, which is paid for.
    bool rejoin = false;
};

/// The game's screens, with three layers above them: popups and toasts, then overlays, then the log strip.
/// Others also send "achieveResource" and "dashboardTabChanged" on it, for whoever is on the screen to hear.
class StackNavigator : public StackScreenNavigator {
public:
    /// Data: an `Achievement`.
    static constexpr std::string_view ACHIEVE_RESOURCE = "achieveResource";
    /// Data: how long the page change takes, in `Seconds`.
    static constexpr std::string_view DASHBOARD_TAB_CHANGED = "dashboardTabChanged";

    /// A picture with a number that pops up at a point and flies to the top of `zone`.
    struct Flight {
        Point from;
        double size = 130;
        Texture texture;
        int count = 0;
        Rect zone;
        Seconds delay{};
        /// With it the picture shrinks into the zone; without it, it fades on the way.
        std::function<void()> completeCallback;
        std::string prefix;
    };

    /// The window is initialised before these return. A popup is dropped while another of its very class is open.
    void addPopup(const Ref<AbstractPopup>& popup);
    void addOverlay(const Ref<BaseOverlay>& overlay);
    /// Like `addPopup`, but never over a battle.
    void addToast(const Ref<BaseToast>& toast);
    /// Shows a popup that the game cannot go on without: above every other window, whatever else is open, and safe
    /// from `removeAllPopups`.
    void addBlockingPopup(const Ref<AbstractPopup>& popup);
    /// Disposes every window and screen, and shows the root screen anew.
    void restart();
    /// Neither sends "close". Popups are disposed; overlays are only taken off the stage.
    void removeAllPopups();
    void removeAllOverlays();
    /// Those that have not begun to close.
    std::vector<Ref<AbstractPopup>> popups() const;
    std::vector<Ref<BaseOverlay>> overlays() const;

    /// Shows a line `offsetY` above the middle of the screen, unless the last one came less than 0.3 s ago.
    void addLog(std::string text, double offsetY = 0, Color color = 1);
    /// The same for a line that the caller made.
    void addLogGame(const Ref<GameLog>& log, double offsetY = 0);
    /// Announces each entry of the map with "achieveResource", one below and after the other.
    void addMapAnimation(double x, double y, const core::IntIntMap& map, Seconds delay = {});
    void addAnimation(Flight flight);

    /// Opens the battle screen for a challenge, or sends a player who cannot pay for it to the shop.
    void runBattle(int index, const BattleEntry& entry = {});
    /// Shows where coins, gems or tickets are sold, if the player is on another page of the dashboard and may leave it.
    void gotoShop(int resourceType);

    /// Shows the friends tab of the social page; during a battle, only once that is over.
    void gotoBuddies();

    /// See `OfferFlow`, `LinkFlow` and `FriendlyBattleFlow`.
    void showOffer();
    void handleInvokes();
    void handleURL(const std::string& url);
    void invokeBuddyBattle(int buddyId);

protected:
    void setUp() override;
    void onAddedToStage() override;

private:
    Ref<Sprite> popupsContainer_ = make<Sprite>();
    Ref<Sprite> overlaysContainer_ = make<Sprite>();
    Ref<Sprite> blockingContainer_ = make<Sprite>();
    Ref<Sprite> logsContainer_ = make<Sprite>();
    Ref<OfferFlow> offers_;
    Ref<LinkFlow> links_;
    Ref<FriendlyBattleFlow> friendlyBattles_;
};

} // namespace client
