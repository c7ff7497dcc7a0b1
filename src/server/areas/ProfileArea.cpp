/*
 * Answers who a player is and where they stand: it sets the requesting player's name, shows the
 * profile of an account by its id, and lists the ranking. Names and profiles go through the loaded
 * accounts, with helpers building the rows, while the ranking is one query on the accounts table.
 */
#include "server/areas/ProfileArea.h"

#include "base/Text.h"
#include "core/utils/WordFilter.h"
#include "server/Server.h"

namespace server {

using namespace core;
using namespace MessageTypes;
using namespace ResourceType;

namespace {

/// The reply codes that "selectName" has of its own.
constexpr int NAME_LENGTH_WRONG = -5;
constexpr int NAME_NOT_PAID = 2;

constexpr int TOP_PLAYERS = 50;
/// The players shown above and below one who is not among the top.
constexpr int NEIGHBOURS = 3;

constexpr int PUBLIC_RESOURCES[] = {
    R1_XP, R2_POINT, R7_MAX_POINT, R12_BATTLES, R13_BATTLES_WINS, R15_BATTLES_FRIENDLY, R17_STARS};
constexpr int PRIVATE_RESOURCES[] = {R3_CURRENCY_SOFT, R4_CURRENCY_HARD, R6_TICKET, R21_BOOK_OPENED_BATTLE,
                                     R22_BOOK_OPENED_FREE};

// A type for which the player has no card has level 0, so the rows of plain resources can use this
// as well.
int levelOf(const Player& player, int type) {
    const auto card = player.cards.get(type);
    return card ? card->level : 0;
}

ServerArray visibleResources(const Player& player, bool forAdmin) {
    ServerArray rows;
    const auto add = [&](const auto& types) {
        for (const int type : types)
            rows.add(
                ServerObject{{"type", type}, {"count", player.getResource(type)}, {"level", levelOf(player, type)}});
    };
    add(PUBLIC_RESOURCES);
    // An administrator also gets the private resources and a row for each card owned. Others see
    // cards only through the battle deck.
    if (forAdmin) {
        add(PRIVATE_RESOURCES);
        add(player.cards.keys());
    }
    return rows;
}

ServerArray battleDeck(Player& player) {
    ServerArray rows;
    for (const int type : player.getSelectedDeck().values())
        rows.add(ServerObject{{"type", type}, {"level", levelOf(player, type)}});
    return rows;
}

} // namespace

ProfileArea::ProfileArea(Server& server) : Area(server) {
    handle(SFSCommands::SELECT_NAME, &ProfileArea::selectName);
    handle(SFSCommands::PROFILE, &ProfileArea::profile);
    handle(SFSCommands::RANK, &ProfileArea::rank);
}

ServerObject ProfileArea::selectName(const Request& request) {
    Game& game = request.game();
    Player& player = request.player();
    // Made valid first, so that the length, the filter, the search for duplicates and the stored
    // name all work on the same text.
    const std::string name = base::validUtf8(request.params().getText("name"));
    const int length = base::utf16Length(name);
    require(length >= game.loginData.nameMinLen && length <= game.loginData.nameMaxLen, "the name's length is wrong",
            NAME_LENGTH_WRONG);
    require(WordFilter::allowsName(name), "the name is forbidden");
    // The player's present name counts as taken, so that nobody pays for a rename that changes
    // nothing.
    require(name != player.nickName && !accounts().isNameTaken(name, player.id), "the name is taken",
            RESPONSE_ALREADY_SENT);

    // The first name is free, as the player is still called by the guest name. The charge comes
    // after all other checks, so that a name that is turned down costs nothing.
    if (player.nickName != LoginData::GUEST_NAME) {
        ExchangeItem& rename = game.exchanger->items.at(ExchangeType::C42_RENAME);
        require(game.exchanger->tryExchange(rename, now()) == RESPONSE_SUCCEED, "the rename is not paid",
                NAME_NOT_PAID);
    }
    player.nickName = name;
    return response(RESPONSE_SUCCEED);
}

/// Every reply has the "id" that was asked for, so that the client can tell whose it is.
ServerObject ProfileArea::profile(const Request& request) {
    const int id = request.integer("id");
    // The id may be that of another player, so a missing account is an expected case with an
    // answer of its own, not a refusal.
    Account* account = accounts().find(id);
    if (!account)
        return response(RESPONSE_NOT_FOUND).put("id", id);

    Player& player = account->player();
    ServerObject reply{{"id", id},
                       {"tag", Accounts::tagOf(id)},
                       {"resources", visibleResources(player, request.isAdmin())},
                       {"decks", battleDeck(player)}};
    if (request.flag("pd"))
        reply.put("pd", ServerObject{{"name", player.nickName}});
    // The clan is looked up only if the client sent "lp". A player without a clan gets neither
    // "ln" nor "lp".
    if (const auto clan = request.has("lp") ? server().clans().ofPlayer(id) : std::nullopt)
        reply.put("ln", clan->name).put("lp", clan->emblem);
    return reply;
}

/// Guests have not finished the tutorial, and are left out.
ServerObject ProfileArea::rank(const Request& request) {
    // The rank s starts at 0, and equal points are ordered by the smaller id. A row is kept if it
    // is among the first 50 or at most 3 places from the requesting player: at s = 120, rows 0 to
    // 49 and 117 to 123 come back. The player's own row is ranked even for a guest, because the
    // distance is measured from it.
    const ServerArray rows = database().rows(R"(
        WITH ranked AS (
            SELECT id AS i, name AS n, points AS p, row_number() OVER (ORDER BY points DESC, id) - 1 AS s
            FROM accounts WHERE name <> ?1 OR id = ?2)
        SELECT * FROM ranked WHERE s < ?3 OR abs(s - (SELECT s FROM ranked WHERE i = ?2)) <= ?4 ORDER BY s)",
                                             {LoginData::GUEST_NAME, request.playerId(), TOP_PLAYERS, NEIGHBOURS});

    ServerArray list;
    // The rank that the next row has if none was skipped. After row 49 it is 50, so a next row of
    // 117 adds one empty record, however many ranks are missing. For a player at s = 51, rows 48
    // to 54 join the top and there is no gap.
    int expected = 0;
    for (const ServerObject& row : rows.objects()) {
        // A record without a name is shown as a gap.
        if (row.getInt("s") != expected)
            list.add(ServerObject());
        list.add(row);
        expected = row.getInt("s") + 1;
    }
    return {{"list", list}};
}

} // namespace server
