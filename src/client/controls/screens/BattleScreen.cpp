// The road into a battle. What happens from then on is in BattleScreenMessages.cpp.

#include "client/controls/screens/BattleScreen.h"

#include "base/Scheduler.h"
#include "base/Trace.h"
#include "client/controls/StackNavigator.h"
#include "client/controls/battle/BattleHUD.h"
#include "client/controls/overlays/BattleStartOverlay.h"
#include "client/controls/overlays/BattleWaitingOverlay.h"
#include "client/controls/popups/UnderMaintenancePopup.h"
#include "client/managers/SoundManager.h"
#include "client/managers/TimeManager.h"
#include "client/managers/TutorialManager.h"
#include "client/managers/UserPrefs.h"
#include "client/managers/net/LoadingManager.h"
#include "client/managers/net/sfs/SFSConnection.h"
#include "client/models/AppModel.h"
#include "client/models/BattleOutcome.h"
#include "client/themes/MainTheme.h"
#include "client/views/BattleFieldView.h"
#include "client/views/MapBuilder.h"
#include "core/Player.h"
#include "core/constants/MessageTypes.h"
#include "core/constants/PrefsTypes.h"

#include <utility>

namespace client {
namespace {

/// From this tutorial step on, the start of a battle is no longer recorded.
constexpr int LAST_START_STEP = 81;
// How long a player of a friendly battle waits for the server to start it, counted from when the
// field has loaded.
constexpr auto FRIENDLY_PATIENCE = 15s;

// Used for differences only: `repliedAt_` is later subtracted from a new reading, so the clock
// need not agree with the server's.
std::int64_t deviceMillis() {
    return base::Scheduler::current().clock().millis();
}

void playMusic(const std::string& id, int repeats) {
    appModel().sounds->addAndPlay(id, {SoundManager::CATE_THEME, SoundManager::SINGLE_BYPASS_THIS, repeats});
}

/// The dashboard sends the player back into a battle for as long as the login's flag stands.
void forgetRejoin() {
    appModel().loadingManager->serverData.put("inBattle", false);
}

} // namespace

void BattleScreen::setUp() {
    BaseCustomScreen::setUp();
    setBackgroundSkin(make<Quad>(1, 1, MainTheme::PRIMARY_BACKGROUND_COLOR));
    // Taking the overlay leaves null behind. A screen that opens without a fresh one therefore
    // ends at once instead of using the overlay of an earlier battle.
    waiting_ = std::exchange(*WAITING, nullptr);
    if (!waiting_) {
        // Reached by a link, or uncovered again after its battle: there is nothing to show.
        after(0s, [this] { dispatch(Event::COMPLETE); });
        return;
    }
    // Listening starts before the field loads, because the start of a friendly battle can arrive
    // during loading. It is then kept in `startReply_` until the field is complete.
    messages_ =
        connection().on(ServerEvent::EXTENSION_RESPONSE, this, &BattleScreen::sfsConnection_extensionResponseHandler);
    connection().on(ServerEvent::CONNECTION_LOST, this, &BattleScreen::sfsConnection_connectionLostHandler);

    BattleOutcome::shelveWonBook();
    appModel().battleFieldView = fieldView_ = add<BattleFieldView>();
    // Subscribed before initialize, so that a completion during that call would not be missed.
    fieldView_->once(Event::COMPLETE, this, &BattleScreen::fieldView_completeHandler);
    fieldView_->initialize();
}

// The loaded field and the server's start reply can come in either order, and whichever is second
// leads to buildRecord. If the reply is here already, this method goes on with it; otherwise
// acceptStartReply does so, once the field has its map builder.
void BattleScreen::fieldView_completeHandler() {
    if (startReply_)
        return buildRecord();
    // A request that follows the cancel would start a battle that nobody plays.
    if (waiting_->isCancelled())
        return;
    // The server starts a friendly battle for its players by itself, but cannot know who wants to watch one.
    if (*FRIENDLY_MODE != 0 && SPECTATED_USER->empty())
        return giveUpUnlessStarted();
    ServerObject request{{"index", *INDEX}, {"friendlyMode", *FRIENDLY_MODE}};
    if (!SPECTATED_USER->empty())
        request.put("spectatedUser", *SPECTATED_USER);
    connection().sendExtensionRequest(SFSCommands::BATTLE_START, std::move(request));
}

void BattleScreen::giveUpUnlessStarted() {
    // Nothing was asked, so no deadline runs, and this wait has no cancel button.
    after(FRIENDLY_PATIENCE, [this] {
        // An inactive `messages_` means that the start has already failed or the connection was
        // lost. Giving up then would report a second failure.
        if (!startReply_ && messages_.isActive())
            failToStart({{"response", core::MessageTypes::RESPONSE_NOT_FOUND}});
    });
}

// A reply that holds "umt" or "response" is a refusal and is never stored in `startReply_`. Any
// other reply is the battle itself.
void BattleScreen::acceptStartReply(const ServerObject& reply) {
    if (reply.containsKey("umt") || reply.containsKey("response"))
        return failToStart(reply);
    startReply_ = reply;
    // Noted at once, so that the time spent on loading is counted. With a reply at 10000 and the
    // map ready at 12500, BattleData is told that 2500 ms have passed.
    repliedAt_ = deviceMillis();
    if (fieldView_->mapBuilder)
        buildRecord();
}

void BattleScreen::buildRecord() {
    fieldView_->fetchMap(startReply_->getInt("mode"), [this] {
        // The record is made from what the server sent, and its constructor may throw. The failure
        // then takes the same way out as a refusal, so the player does not stay behind the waiting
        // overlay.
        try {
            battleData_ = std::make_shared<BattleData>(*startReply_, deviceMillis() - repliedAt_);
        } catch (const std::exception& error) {
            base::trace("The battle cannot be built: {}", error.what());
            return failToStart({{"response", core::MessageTypes::RESPONSE_UNKNOWN_ERROR}});
        }
        startBattle();
    });
}

// Runs a second time, from the overlay's ready event, if the overlay was not ready at first.
// Whatever stands before that check must therefore bear being repeated.
void BattleScreen::startBattle() {
    *IN_BATTLE = true;
    timeManager().forceUpdate();
    if (!waiting_->ready) {
        waiting_->once(Event::READY, this, &BattleScreen::startBattle);
        return;
    }
    // Subscribed before createPlaces, for the event leads to fieldView_triggeredHandler, which
    // creates the HUD.
    fieldView_->once(Event::TRIGGERED, this, &BattleScreen::fieldView_triggeredHandler);
    fieldView_->createPlaces(battleData_);
}

// Ends the attempt and returns the player with a message. Cancelling `messages_` comes first, so
// that a late reply cannot start the battle while this waits for the overlay. The second run comes
// from the ready event, and the lambda holds its own copy of the reply because the reference may
// be gone by then. A "response" of 5 is shown with the text of "error_5".
void BattleScreen::failToStart(const ServerObject& reply) {
    messages_.cancel();
    if (!waiting_->ready) {
        waiting_->once(Event::READY, this, [this, reply] { failToStart(reply); });
        return;
    }
    forgetRejoin();
    if (reply.containsKey("umt"))
        navigator().addPopup(make<UnderMaintenancePopup>(reply.getInt("umt"), false));
    else
        navigator().addLog(loc(fmt::format("error_{}", reply.getInt("response"))));
    waiting_->disappear();
    dispatch(Event::COMPLETE);
}

void BattleScreen::fieldView_triggeredHandler() {
    waiting_->once(Event::CLOSE, this, &BattleScreen::waitingOverlay_closeHandler);
    waiting_->disappear();
    // Once `hud` is set, new messages are handled directly instead of being queued. It must be
    // initialized before the backlog is replayed, since several messages act on it.
    hud = add<BattleHUD>(Anchor::fill());
    hud->on(Event::CLOSE, this, &BattleScreen::backButtonFunction);
    hud->initializeNow();
    forgetRejoin();
    appModel().sounds->stopAll();
    playMusic("battle-0", 8);

    // The backlog is moved out before the loop and replayed in the order of arrival.
    for (const Message& message : std::exchange(backlog_, {}))
        handle(message);
}

void BattleScreen::waitingOverlay_closeHandler() {
    // Cleared so that onDispose does not dismiss an overlay that has already closed.
    waiting_.reset();
    removeTutorials();
    if (endOverlay_)
        return;
    tween(*fieldView_, 1s, Ease::InOut)
        .delay(1s)
        .to(Prop::y, fieldView_->center.y)
        .to(Prop::scale, 1)
        // A battle that has ended meanwhile keeps its end overlay clear of tutorials and the hand.
        .onComplete([this] {
            if (!endOverlay_)
                showTutorials();
        });
    // Index 0 puts the overlay beneath the other children of the HUD.
    if (!player().inTutorial())
        hud->addChildAt(make<BattleStartOverlay>(*battleData_), 0);
}

// Decides what comes before the hand is dealt. A spectator gets neither tutorial nor hand. A
// player with at least `maxTutorBattles` wins gets the hand at once, and the others first see a
// greeting: in mode 1 without a win its message is "tutor_1_0_start".
void BattleScreen::showTutorials() {
    if (battleData_->isSpectator())
        return;
    if (player().getTutorStep() < LAST_START_STEP)
        reachTutorStep(battleData_->getBattleStep() + core::PrefsTypes::T_001_START);
    const int wins = player().get_battleswins();
    if (wins >= appModel().maxTutorBattles)
        return readyBattle();

    const int mode = battleData_->battleField->field->mode;
    const TutorialData greeting{.name = fmt::format("{}_start", mode),
                                .tasks = {{.message = fmt::format("tutor_{}_{}_start", mode, wins)}},
                                .data = "start"};
    // Other tutorials end with the same event, so the data is compared, and only the end of the
    // greeting leads to the hand.
    tutorials().on(GameEvent::TUTORIAL_TASKS_FINISH, this, [this, data = greeting.data](const Event& event) {
        if (event.data<TutorialData>().data != data)
            return;
        tutorials().off(GameEvent::TUTORIAL_TASKS_FINISH, this);
        readyBattle();
    });
    tutorials().show(greeting);
}

void BattleScreen::removeTutorials() {
    tutorials().removeAll();
    if (hud)
        hud->removeHints();
}

void BattleScreen::readyBattle() {
    base::trace("The hand is dealt");
    // The hint stops one win earlier than the greeting: if `maxTutorBattles` is 3, the greeting
    // comes with 0 to 2 wins and the hint with 0 or 1.
    if (player().get_battleswins() < appModel().maxTutorBattles - 1)
        fieldView_->mapBuilder->showtutorHint(*battleData_->battleField->field, *fieldView_->guiTextsContainer);
    hud->showDeck();
}

void BattleScreen::onDispose() {
    // Another screen may have taken this one's place during the wait, and nobody else would take the poster down.
    if (waiting_ && !waiting_->isDisposed()) {
        waiting_->withdrawCancel();
        // The delay is set on the overlay and not on this screen, which is being disposed.
        waiting_->after(400ms, [&poster = *waiting_] { poster.disappear(); });
    }
    // Without a field this screen never began a battle, and so must leave the flag and the music
    // alone.
    if (fieldView_) {
        *IN_BATTLE = false;
        appModel().sounds->stopAll();
        if (const auto& screens = appModel().navigator)
            screens->after(2s, [] {
                if (!*IN_BATTLE)
                    playMusic("main-theme", 100);
            });
    }
    BaseCustomScreen::onDispose();
}

} // namespace client
