#include "server/areas/ShopArea.h"

#include "server/Server.h"
#include "server/economy/Rewards.h"
#include "server/economy/ShopStock.h"

namespace server {

using namespace core;
using namespace MessageTypes;

namespace {

/// Client and server count whole seconds from different moments, so a book that the client shows as ready may have a
/// second left here. It must not cost a gem.
void finishBooksInTheirLastSecond(Exchanger& exchanger, int now) {
    for (const auto& [type, item] : exchanger.items)
        if (item->category == ExchangeType::C110_BATTLES && item->expiredAt == now + 1)
            item->expiredAt = now;
}

bool isOpening(const ExchangeItem& item) {
    return item.category == ExchangeType::C110_BATTLES && item.outcome != 0;
}

ServerObject exchangeItem(Game& game, ExchangeItem& item, int now, int hards) {
    if (item.type == ExchangeType::C42_RENAME || item.getState(now) == ExchangeItem::CHEST_STATE_EMPTY)
        return response(RESPONSE_NOT_ALLOWED);

    // The exchange empties a book's place, and for a free item it is what picks the book.
    base::Object listener;
    std::optional<IntIntMap> bookOutcomes;
    game.exchanger->on(ExchangeEvent::COMPLETE, &listener, [&] {
        if (item.containBook() != -1)
            bookOutcomes = item.outcomes;
    });

    int code = game.exchanger->tryExchange(item, now, hards);
    // The client has paid to open at once because another slot was opening; here that one has finished meanwhile.
    if (code == RESPONSE_SUCCEED && hards > 0 && isOpening(item))
        code = game.exchanger->tryExchange(item, now, hards);

    ServerObject reply = response(code);
    if (bookOutcomes)
        reply.put("rewards", grantRewards(*game.player, *bookOutcomes));
    return reply;
}

} // namespace

ShopArea::ShopArea(Server& server) : Area(server) {
    handle(SFSCommands::EXCHANGE, &ShopArea::exchange);
}

void ShopArea::onLogin(Session&, Account& account, ServerObject&) {
    // The client's player starts every session with a full purse of real money.
    account.player().resources.set(ResourceType::R5_CURRENCY_REAL, std::numeric_limits<int>::max());
    stockShop(account.game(), now());
}

/// Refusals are answered here and not thrown, because the client finds the item by the reply's "type".
ServerObject ShopArea::exchange(const Request& request) {
    const int type = request.integer("type");
    Game& game = request.game();
    const auto item = game.exchanger->items.get(type);
    if (!item)
        return response(RESPONSE_NOT_FOUND).put("type", type);

    finishBooksInTheirLastSecond(*game.exchanger, now());
    return exchangeItem(game, *item, now(), request.params().getInt("hards")).put("type", type);
}

} // namespace server
