/*
 * Turns the server's login reply into the running game. The constructor starts the script engine,
 * initialises a `Game` from the reply's basic data and puts it into the model, then adds
 * exchanges, challenges and quests. Data that the game cannot do without is read through
 * `requireArray`, which throws and so breaks off the load. Challenges and quests have static
 * loaders that take any reply with the same arrays and replace what the player had.
 */
#include "client/managers/net/CoreLoader.h"

#include "client/managers/net/sfs/SFSConnection.h"
#include "client/models/AppModel.h"
#include "client/models/AssetsManager.h"
#include "client/models/Shared.h"
#include "core/Game.h"
#include "core/scripts/ScriptEngine.h"

namespace client {
namespace {

using core::ScriptEngine;

constexpr int FIRST_SERVER_CHALLENGE = 2;

// A missing array, or a value of another type under that key, throws here with the key's name
// instead of passing for an empty list.
const ServerArray& requireArray(const ServerObject& record, std::string_view key) {
    if (record.get(key).type() != platform::ServerValue::Type::Array)
        throw std::runtime_error("The server's record has no array \"" + std::string(key) + "\"");
    return record.getArray(key);
}

core::IntIntMap requireMap(const ServerObject& record, std::string_view key) {
    return SFSConnection::ToMap(requireArray(record, key));
}

// Requirements and rewards are mandatory, and a record without them throws. Attendees are read
// with plain `getArray`, outside that check.
core::Challenge readChallenge(const core::Game& game, int index, const ServerObject& record) {
    core::Challenge challenge(&game, index, record.getInt("type"), record.getInt("mode"));
    challenge.id = record.getInt("id");
    challenge.startAt = record.getInt("start_at");
    challenge.unlockAt = record.getInt("unlock_at");
    challenge.duration = record.getInt("duration");
    challenge.capacity = record.getInt("capacity");
    challenge.joinRequirements = requireMap(record, "joinRequirements");
    challenge.runRequirements = requireMap(record, "runRequirements");

    // Emptied first, so that the challenge ends up with the record's rewards alone.
    challenge.rewards = {};
    for (const ServerObject& reward : requireArray(record, "rewards").objects()) {
        const int key = reward.getInt("key");
        // An `Arena` serves as the reward entry here: it belongs to no game, hence the null, and
        // carries the range from `min` to `max` with its prize.
        challenge.rewards.set(key, std::make_shared<core::Arena>(nullptr, key, reward.getInt("min"),
                                                                 reward.getInt("max"), reward.getInt("prize")));
    }
    for (const ServerObject& row : record.getArray("attendees").objects())
        challenge.attendees.push_back(
            {row.getInt("id"), row.getText("name"), row.getInt("point"), row.getInt("updateAt")});
    return challenge;
}

} // namespace

CoreLoader::CoreLoader(const ServerObject& serverData) : serverData_(serverData) {
    AppModel& model = appModel();
    auto script = model.assets->findByteArray("script-data");
    if (!script)
        throw std::runtime_error("The rule script is missing");
    // The engine comes first because later steps ask it for values, such as `maxTutorBattles`
    // below. The script's bytes are moved into it, so `script` must not be read afterwards.
    ScriptEngine::initialize(std::move(*script), serverData.getInt("forceVersion"));

    const auto game = std::make_shared<core::Game>();
    game->init(readInitData());
    // The model needs its game before `loadChallenges` and `loadQuests` run, since they reach the
    // player through `client::player()` and are not handed the game.
    model.game = game;

    core::Player& player = *game->player;
    game->sessionsCount = serverData.getInt("sessionsCount");
    // A reply without the key counts as true; only an explicit false switches operations off.
    player.hasOperations = !serverData.containsKey("hasOperations") || serverData.getBool("hasOperations");
    player.tutorialMode = serverData.getInt("tutorialMode");
    player.invitationCode = serverData.getText("invitationCode");
    // Asked for by player id, so both the engine and the initialised player have to exist by now.
    model.maxTutorBattles = ScriptEngine::getInt(ScriptEngine::T61_BATTLE_NUM_TUTORS, player.id);

    loadExchanges(*game);
    loadChallenges(serverData);
    // The login's quests must bring their rewards; a later reply that lacks them only gives a quest without any.
    for (const ServerObject& quest : serverData.getArray("quests").objects())
        requireArray(quest, "rewards");
    loadQuests(serverData);
}

// Gathers what `Game::init` needs, from the reply and from the app's own descriptor. Resources,
// operations, prefs and decks must be present as arrays, though each may be empty.
core::InitData CoreLoader::readInitData() const {
    const Descriptor& app = appModel().descriptor;
    core::InitData data{.id = serverData_.getInt("id"),
                        .nickName = serverData_.getText("name"),
                        .appVersion = app.versionCode,
                        .market = app.market};
    for (const ServerObject& resource : requireArray(serverData_, "resources").objects()) {
        const int type = resource.getInt("type");
        data.resources.set(type, resource.getInt("count"));
        // Every resource has a count, but a level is read for cards alone.
        if (core::ResourceType::isCard(type))
            data.cardsLevel.set(type, resource.getInt("level"));
    }
    for (const ServerObject& operation : requireArray(serverData_, "operations").objects())
        data.operations.set(operation.getInt("index"), operation.getInt("score"));
    // Keys arrive as text and are turned into numbers: a `k` of "12" sets preference 12.
    for (const ServerObject& pref : requireArray(serverData_, "prefs").objects())
        data.prefs.set(core::TextForm::readInt(pref.getText("k")), pref.getText("v"));
    // Slots come as flat rows: `deck_index` 1, `index` 3 and `type` 101 put 101 into place 3 of
    // deck 1.
    for (const ServerObject& slot : requireArray(serverData_, "decks").objects())
        data.decks.obtain(slot.getInt("deck_index")).set(slot.getInt("index"), slot.getInt("type"));
    return data;
}

void CoreLoader::loadExchanges(core::Game& game) const {
    // Earlier items are dropped, so the exchanger holds just what the server lists.
    game.exchanger->items = {};
    for (const ServerObject& record : requireArray(serverData_, "exchanges").objects()) {
        const auto item = std::make_shared<core::ExchangeItem>(record.getInt("type"), record.getInt("numExchanges"),
                                                               record.getInt("expiredAt"));
        item->outcomes = requireMap(record, "outcomes");
        item->requirements = requireMap(record, "requirements");
        // The first key of the outcomes becomes the item's current outcome, so the map has to be
        // filled before this.
        item->outcome = item->outcomes.firstKey();
        game.exchanger->items.set(item->type, item);
    }
}

void CoreLoader::loadChallenges(const ServerObject& params) {
    core::Player& player = client::player();
    core::IntChallengeMap challenges;
    for (int index = 0; index < core::Challenge::NUM_SCRIPTED; ++index)
        challenges.set(index, std::make_shared<core::Challenge>(core::Challenge::fromScript(*player.game, index)));
    // The server's challenges are numbered by their place in the array, not by their id: the first
    // gets index 2, the second 3.
    for (int index = FIRST_SERVER_CHALLENGE; const ServerObject& record : params.getArray("challenges").objects()) {
        challenges.set(index, std::make_shared<core::Challenge>(readChallenge(*player.game, index, record)));
        ++index;
    }
    // The map is handed over when it is complete, so if a record throws, the player keeps the
    // former challenges.
    player.challenges = std::move(challenges);
}

// The new list replaces the old one as a whole, so a quest that the reply leaves out is gone.
void CoreLoader::loadQuests(const ServerObject& params) {
    std::vector<core::Quest> quests;
    for (const ServerObject& record : params.getArray("quests").objects())
        quests.push_back(readQuest(record));
    player().quests = std::move(quests);
}

core::Quest CoreLoader::readQuest(const ServerObject& record) {
    return {.id = record.getInt("id"),
            .type = record.getInt("type"),
            .key = record.getInt("key"),
            .nextStep = record.getInt("nextStep"),
            .current = record.getInt("current"),
            .target = record.getInt("target"),
            .rewards = SFSConnection::ToMap(record.getArray("rewards"))};
}

} // namespace client
