#pragma once

#include "client/Run.h"
#include "client/controls/screens/BaseCustomScreen.h"
#include "platform/wire/ServerObject.h"

namespace platform {
class ServerEvent;
}

namespace client {

class BattleData;
class BattleFieldView;
class BattleHUD;
class BattleWaitingOverlay;
class EndBattleOverlay;

/// Conducts one battle, from the request to the end overlay, and then sends "complete". Open it with the navigator's
/// `runBattle`, which fills in the class-wide fields.
class BattleScreen : public BaseCustomScreen {
public:
    /// The challenge; when watching from the list of running battles, the battle's id.
    static inline ClassWide<int> INDEX;
    /// 0 for a normal battle, 1 within a clan, 2 between buddies.
    static inline ClassWide<int> FRIENDLY_MODE;
    /// Empty unless the battle is watched.
    static inline ClassWide<std::string> SPECTATED_USER;
    /// Taken over by the next screen that is made.
    static inline ClassWide<Ref<BattleWaitingOverlay>> WAITING;
    /// While a battle runs, the game keeps running in the background.
    static inline ClassWide<bool> IN_BATTLE;

    /// Null until the battle has started.
    Ref<BattleHUD> hud;

protected:
    void setUp() override;
    void backButtonFunction() override;
    void onDispose() override;

private:
    struct Message {
        std::string command;
        platform::ServerObject params;
    };

    // From the request to the first summon.
    void fieldView_completeHandler();
    void giveUpUnlessStarted();
    void acceptStartReply(const platform::ServerObject& reply);
    void buildRecord();
    void startBattle();
    void failToStart(const platform::ServerObject& reply);
    void fieldView_triggeredHandler();
    void waitingOverlay_closeHandler();
    void showTutorials();
    /// The tutorial's overlays, and the hand's hints beside them on the navigator.
    void removeTutorials();
    void readyBattle();

    // The server's messages, and the end.
    void sfsConnection_extensionResponseHandler(const platform::ServerEvent& event);
    void sfsConnection_connectionLostHandler();
    void handle(const Message& message);
    void startNewRound(const platform::ServerObject& round);
    void updateElixir(const platform::ServerObject& elixir);
    void endBattle(const platform::ServerArray& outcomes);
    void endOverlay_closeHandler();

    Ref<BattleFieldView> fieldView_;
    Ref<BattleWaitingOverlay> waiting_;
    std::optional<platform::ServerObject> startReply_;
    /// The device's milliseconds when that reply came.
    std::int64_t repliedAt_ = 0;
    std::shared_ptr<BattleData> battleData_;
    /// What came between the reply and the start of the battle.
    std::vector<Message> backlog_;
    Handle messages_;
    /// Null until the battle has ended.
    Ref<EndBattleOverlay> endOverlay_;
};

} // namespace client
