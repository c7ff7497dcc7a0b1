/*
 * Translates a `core::Game` into a record of plain arrays and back, for storage and for replies.
 * Each map of the game becomes an array with one row per entry, its key placed in a field of the
 * row, and reading rebuilds the maps from those fields. Reading has two stages: most of the state
 * goes into `core::InitData` for `init`, then shop items and quests are put into the finished
 * game. A field added to one direction needs its counterpart in the other, under the same key.
 */
#include "server/store/PlayerRecord.h"

#include "base/Text.h"
#include "core/Game.h"

namespace server::PlayerRecord {
namespace {

ServerArray writeOperations(const core::Player& player) {
    ServerArray rows;
    for (const auto& [index, score] : player.operations)
        rows.add(ServerObject{{"index", index}, {"score", score}});
    return rows;
}

// Keys are written as text, and `readInitData` parses them back to numbers.
ServerArray writePrefs(const core::Player& player) {
    ServerArray rows;
    for (const auto& [key, value] : player.prefs)
        rows.add(ServerObject{{"k", std::to_string(key)}, {"v", value}});
    return rows;
}

// `outcome` is not written, since `readItem` derives it from the outcomes.
ServerArray writeExchanges(const core::Exchanger& exchanger) {
    ServerArray rows;
    for (const auto& [type, item] : exchanger.items)
        rows.add(ServerObject{{"type", type},
                              {"numExchanges", item->numExchanges},
                              {"expiredAt", item->expiredAt},
                              {"outcomes", toArray(item->outcomes)},
                              {"requirements", toArray(item->requirements)}});
    return rows;
}

// The id comes from the caller because the record does not hold it.
core::InitData readInitData(int id, const ServerObject& record) {
    core::InitData data{.id = id, .nickName = record.getText("name")};
    for (const ServerObject& row : record.getArray("resources").objects()) {
        data.resources.set(row.getInt("type"), row.getInt("count"));
        // The level marks a card: a row {type 5, count 10} sets a resource only, while {type 26,
        // count 3, level 2} also sets the card's level to 2. A level must therefore not be written
        // for anything else.
        if (row.containsKey("level"))
            data.cardsLevel.set(row.getInt("type"), row.getInt("level"));
    }
    for (const ServerObject& row : record.getArray("operations").objects())
        data.operations.set(row.getInt("index"), row.getInt("score"));
    // A key that is not a number leaves the optional empty, and `value()` then throws, so the
    // whole record fails to load instead of losing one preference.
    for (const ServerObject& row : record.getArray("prefs").objects())
        data.prefs.set(base::parseInt(row.getText("k")).value(), row.getText("v"));
    // Each row names its deck and its slot, so the rows of several decks may come mixed.
    for (const ServerObject& row : record.getArray("decks").objects())
        data.decks.obtain(row.getInt("deck_index")).set(row.getInt("index"), row.getInt("type"));
    return data;
}

std::shared_ptr<core::ExchangeItem> readItem(const ServerObject& row) {
    auto item =
        std::make_shared<core::ExchangeItem>(row.getInt("type"), row.getInt("numExchanges"), row.getInt("expiredAt"));
    item->outcomes = toMap(row.getArray("outcomes"));
    item->requirements = toMap(row.getArray("requirements"));
    // Taken from the map filled above, so the outcomes have to be set first.
    item->outcome = item->outcomes.firstKey();
    item->createMapsStr();
    return item;
}

core::Quest readQuest(const ServerObject& row) {
    return {.id = row.getInt("id"),
            .type = row.getInt("type"),
            .key = row.getInt("key"),
            .nextStep = row.getInt("nextStep"),
            .current = row.getInt("current"),
            .target = row.getInt("target"),
            .rewards = toMap(row.getArray("rewards"))};
}

} // namespace

// The new account's data goes through the same `init` as a stored one. Each shop type then gets an
// item with a count of 0, so that the entry exists before the shop fills it.
std::unique_ptr<core::Game> initial(int id) {
    auto game = std::make_unique<core::Game>();
    game->init(game->loginData.newAccount(id));
    for (const int type : game->loginData.exchanges)
        game->exchanger->items.set(type, std::make_shared<core::ExchangeItem>(type, 0));
    return game;
}

// Merges two maps into one row per type, in rising order of type.
ServerArray writeResources(const core::Player& player) {
    // A card is owned even while the player has no spare copy on record.
    std::map<int, ServerObject> byType;
    for (const auto& [type, count] : player.resources)
        byType[type] = {{"type", type}, {"count", count}};
    // Replaces the whole row from the first loop, so the count is looked up again. This loop must
    // come second, or the plain resource row would overwrite the one with the level.
    for (const auto& [type, card] : player.cards)
        byType[type] = {{"type", type}, {"count", player.getResource(type)}, {"level", card->level}};

    // The rows are moved out, which leaves `byType` of no further use.
    ServerArray rows;
    for (auto& [type, row] : byType)
        rows.add(std::move(row));
    return rows;
}

// Flattens the decks to a row per slot: type 26 in slot 1 of deck 0 becomes {deck_index 0, index
// 1, type 26}. A deck without cards leaves no row, so it is absent from the record.
ServerArray writeDecks(const core::Player& player) {
    ServerArray rows;
    for (const auto& [deckIndex, deck] : player.decks)
        for (const auto& [slot, type] : *deck)
            rows.add(ServerObject{{"deck_index", deckIndex}, {"index", slot}, {"type", type}});
    return rows;
}

// Quests keep their order, as `read` appends them row by row.
ServerArray writeQuests(const core::Player& player) {
    ServerArray rows;
    for (const core::Quest& quest : player.quests)
        rows.add(ServerObject{{"id", quest.id},
                              {"type", quest.type},
                              {"key", quest.key},
                              {"nextStep", quest.nextStep},
                              {"current", quest.current},
                              {"target", quest.target},
                              {"rewards", toArray(quest.rewards)}});
    return rows;
}

// Expects a game that already has its player and exchanger, as both are dereferenced unchecked.
ServerObject write(const core::Game& game) {
    const core::Player& player = *game.player;
    ServerObject record;
    record.put("name", player.nickName)
        .put("resources", writeResources(player))
        .put("operations", writeOperations(player))
        .put("prefs", writePrefs(player))
        .put("decks", writeDecks(player))
        .put("exchanges", writeExchanges(*game.exchanger))
        .put("quests", writeQuests(player));
    return record;
}

// `init` has to run first: `InitData` as filled here carries neither shop items nor quests, and
// both go into objects that the game holds.
std::unique_ptr<core::Game> read(int id, const ServerObject& record) {
    auto game = std::make_unique<core::Game>();
    game->init(readInitData(id, record));
    for (const ServerObject& row : record.getArray("exchanges").objects())
        game->exchanger->items.set(row.getInt("type"), readItem(row));
    for (const ServerObject& row : record.getArray("quests").objects())
        game->player->quests.push_back(readQuest(row));
    return game;
}

} // namespace server::PlayerRecord
