/*
 * Changes the requesting player's own cards, by placing one in a deck slot or upgrading it; each
 * handler returns success or throws a Refusal with the code for the client.
 */
#include "server/areas/CardsArea.h"

#include "server/Server.h"

namespace server {

using namespace MessageTypes;

CardsArea::CardsArea(Server& server) : Area(server) {
    handle(SFSCommands::CHANGE_DECK, &CardsArea::changeDeck);
    handle(SFSCommands::CARD_UPGRADE, &CardsArea::upgrade);
}

ServerObject CardsArea::changeDeck(const Request& request) {
    const auto deck = request.player().decks.get(request.integer("deckIndex"));
    const int slot = request.integer("index");
    const int type = request.integer("type");
    // An unknown deckIndex gives a null deck, so this test must come before the other uses of it.
    require(deck && deck->exists(slot), "no such slot", RESPONSE_NOT_FOUND);
    require(request.player().cards.exists(type), "the card is not owned", RESPONSE_NOT_FOUND);
    // A card fills at most one slot of a deck, so setting a slot to the card it already holds is
    // refused too.
    require(!deck->existsValue(type), "the card is in the deck", RESPONSE_ALREADY_SENT);
    deck->set(slot, type);
    return response(RESPONSE_SUCCEED);
}

ServerObject CardsArea::upgrade(const Request& request) {
    const auto card = request.player().cards.get(request.integer("type"));
    require(card != nullptr, "the card is not owned", RESPONSE_NOT_FOUND);
    // The card does the work and reports whether it did; false becomes a refusal, which rolls the
    // transaction back.
    require(card->upgrade(request.integer("confirmedHards", 0)), "the upgrade is not paid", RESPONSE_NOT_ENOUGH_REQS);
    return response(RESPONSE_SUCCEED);
}

} // namespace server
