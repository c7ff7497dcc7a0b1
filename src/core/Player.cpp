/*
 * Keeps a player's resources, cards, decks and preferences and answers what the player may do with
 * them. The constructor takes over a decoded record, while fillCards() replaces the cards and deck
 * 0 with drawn ones. A card gained later enters through addCard(), which also fills up the
 * selected deck, so adding a resource can change three collections at once. Questions of level,
 * league and reward go to the game's tables.
 */
#include "core/Player.h"

#include "base/Numbers.h"
#include "core/Game.h"
#include "core/constants/MessageTypes.h"
#include "core/constants/PrefsTypes.h"
#include "core/constants/SegmentType.h"
#include "core/utils/Diagnostics.h"

#include <algorithm>

#include <fmt/format.h>

namespace core {

using namespace PrefsTypes;
using namespace ResourceType;

namespace {

/// The step of the second tutorial battle's win.
constexpr int ALL_TABS_STEP = 27;

constexpr std::pair<int, const char*> DEFAULT_PREFS[] = {
    {SETTINGS_1_MUSIC, "true"}, {SETTINGS_2_SFX, "true"},   {SETTINGS_3_NOTIFICATION, "true"},
    {SETTINGS_4_LOCALE, "0"},   {SETTINGS_5_ADS, "true"},   {OFFER_30_RATING, "15"},
    {OFFER_31_TELEGRAM, "20"},  {OFFER_32_INSTAGRAM, "25"}, {OFFER_33_FRIENDSHIP, "30"}};

// The member pointer is the projection of the search, so one function serves both type and id; the
// first match wins and -1 means none.
int indexOfQuest(const std::vector<Quest>& quests, int Quest::*field, int value) {
    const auto found = std::ranges::find(quests, value, field);
    return found == quests.end() ? -1 : static_cast<int>(found - quests.begin());
}

/// Rewards are claimed in the road's order, but one that only unlocks a challenge may be passed over.
bool isNextInOrder(const Game& game, const TrophyReward& reward, int lastStep) {
    if (lastStep == reward.step - 1)
        return true;
    // With step 4 claimed, step 5 has passed above, and step 6 passes only if the reward before it
    // is such a challenge. The first reward of a league looks back to the last of the league
    // before; in league 0 there is none, and the claim is refused.
    const TrophyReward* before = reward.index == 0 ? game.findReward(reward.league - 1, TrophyReward::PER_LEAGUE - 1)
                                                   : game.findReward(reward.league, reward.index - 1);
    return lastStep == reward.step - 2 && before && isEvent(before->key);
}

} // namespace

bool Player::isAdmin(int id) {
    return id < administrators.idBound || administrators.ids.contains(id);
}

// The game's player pointer is set only after this returns, so nothing called here may rely on it.
Player::Player(Game& game, InitData& initData)
    : game(&game), id(initData.id), nickName(initData.nickName), admin(isAdmin(id)),
      splitTestCoef(id % 2 == 0 && id > administrators.idBound ? 0.5 : 1), resources(std::move(initData.resources)),
      decks(std::move(initData.decks)), operations(std::move(initData.operations)) {
    // The largest int lets a price in real currency pass has() at any amount.
    resources.set(R5_CURRENCY_REAL, std::numeric_limits<int>::max());
    for (const auto& [type, level] : initData.cardsLevel)
        cards.set(type, std::make_shared<Card>(game, type, level));
    for (const auto& [key, value] : DEFAULT_PREFS)
        prefs.set(key, value);
    // The record's own preferences come second and so replace the defaults.
    for (const auto& [key, value] : initData.prefs)
        prefs.set(key, value);
}

int Player::get_level(int xp) const {
    // 0 stands for the player's own experience, so the level of exactly 0 has to be asked of the
    // game.
    return game->levelOf(xp == 0 ? get_xp() : xp);
}

int Player::get_arena(int point) const {
    return game->leagueOf(point == 0 ? get_point() : point);
}

int Player::getTutorStep() const {
    return prefs.getAsInt(TUTOR);
}

bool Player::inTutorial() const {
    if (isBot())
        return false;
    // Mode 0 goes by the saved step and mode 1 by battles won, ending at the second win; in
    // another mode there is no tutorial.
    if (tutorialMode == 0)
        return getTutorStep() < T_71_SELECT_NAME_FOCUS;
    return tutorialMode == 1 && get_battleswins() < 2;
}

bool Player::inSlotTutorial() const {
    return getTutorStep() >= T_011_SLOT_FOCUS && getTutorStep() < T_013_BOOK_OPENED;
}

bool Player::inDeckTutorial() const {
    return getTutorStep() >= T_013_BOOK_OPENED && getTutorStep() < T_018_CARD_UPGRADED;
}

bool Player::dashboadTabEnabled(int index) const {
    // Before that step just one tab is open: the deck during its tutorial, home otherwise.
    return getTutorStep() >= ALL_TABS_STEP || index == (inDeckTutorial() ? SegmentType::S1_DECK : SegmentType::S2_HOME);
}

bool Player::has(const IntIntMap& bundle) const {
    return std::ranges::all_of(bundle, [this](const auto& need) { return need.second <= getResource(need.first); });
}

IntIntMap Player::deductions(const IntIntMap& bundle) const {
    IntIntMap lacking;
    // Only shortfalls are listed: with 30 of 100 the entry is 70, and an empty result means that
    // has() holds.
    for (const auto& [key, amount] : bundle)
        if (amount > getResource(key))
            lacking.set(key, base::wrapSub(amount, getResource(key)));
    return lacking;
}

void Player::addResources(const IntIntMap& bundle) {
    // The bundle's cards are made before the first amount changes, so a listener to the amounts
    // finds them all in place.
    for (const int key : bundle.keys())
        addCard(key);
    // A listener may change the bundle, so the walk goes over a copy.
    for (const auto& [key, amount] : IntIntMap(bundle))
        addResource(key, amount);
}

void Player::addResource(int key, int amount) {
    addCard(key);
    resources.set(key, base::addWithinLimits(resources.get(key), amount));
}

void Player::addCard(int type) {
    if (!isCard(type) || cards.exists(type))
        return;
    auto card = std::make_shared<Card>(*game, type, 1);
    // The deck's size serves as the next slot, which relies on slots running from 0 without gaps.
    if (IntIntMap& deck = getSelectedDeck(); deck.size() < FIRST_CARDS && !deck.existsValue(type))
        deck.set(deck.size(), type);
    cards.set(type, std::move(card));
}

int Player::getAvailablity(int type) const {
    if (!isCard(type) || cards.exists(type))
        return CardTypes::AVAILABLITY_EXISTS;
    return Card::get_unlockat(*game, type) < get_point() ? CardTypes::AVAILABLITY_WAIT : CardTypes::AVAILABLITY_NOT;
}

int Player::achieveReward(int league, int index) {
    const TrophyReward* reward = game->findReward(league, index);
    if (!reward)
        return MessageTypes::RESPONSE_NOT_ALLOWED;
    if (!reward->reached() || !isNextInOrder(*game, *reward, getResource(R25_REWARD_STEP))) {
        trace("Reward not allowed: {}", reward->toString());
        return MessageTypes::RESPONSE_NOT_ALLOWED;
    }
    // Only the claimed step is stored here; the reward's contents are not added.
    resources.set(R25_REWARD_STEP, reward->step);
    return MessageTypes::RESPONSE_SUCCEED;
}

int Player::getQuestIndexByType(int type) const {
    return indexOfQuest(quests, &Quest::type, type);
}

int Player::getQuestIndexById(int questId) const {
    return indexOfQuest(quests, &Quest::id, questId);
}

std::vector<int> Player::availabledCards(int point, int mode) const {
    std::vector<int> types;
    for (const auto& [type, unlockAt] : Card::get_unlockes(*game))
        if (mode == ALL_CARDS || mode == (unlockAt <= point ? REACHED_CARDS : CARDS_AHEAD))
            types.push_back(type);
    return types;
}

int Player::getRandomCard(int rarity) const {
    IntIntMap matching;
    for (const int type : cards.keys())
        if (Card::rarityOf(type) == rarity)
            matching.set(type, 1);
    if (matching.empty())
        trace("Player {} has no card of rarity {}", id, rarity);
    return matching.getRandomKey();
}

bool Player::emptyDeck() const {
    // One card type decides for the whole deck: it counts as empty while that card is missing or
    // still at level 1.
    const auto card = cards.get(CardTypes::C101);
    return !card || card->level <= 1;
}

void Player::fillCards() {
    base::Random& random = base::Random::shared();
    // 500 points give a mean of 3.5, so each card gets level 3 or, with a chance of one half, 4.
    // Points below 0 are caught by the lower limit of 1.
    const double meanLevel = get_point() * 0.005 + 1;
    const std::vector<int> types = availabledCards(get_point(), REACHED_CARDS);

    IntIntMap levels;
    cards = {};
    for (const int type : types) {
        const int bonus = random.chance(std::fmod(meanLevel, 1)) ? 1 : 0;
        levels.set(type, std::max(1, base::floorToInt(meanLevel) + bonus));
        cards.set(type, std::make_shared<Card>(*game, type, levels.get(type)));
    }

    // Owned types are drawn until the deck is full, a type that it holds already being drawn again.
    decks.remove(0);
    IntIntMap& deck = decks.obtain(0);
    const int size = std::min(FIRST_CARDS, static_cast<int>(types.size()));
    // The size never exceeds the number of types, so there is always another one to draw; with no
    // types the loop does not run, and below() is not called with 0.
    while (deck.size() < size)
        if (const int drawn = types[random.below(static_cast<int>(types.size()))]; !deck.existsValue(drawn))
            deck.set(deck.size(), drawn);
    trace("Bot {} has the levels {} and the deck {}", id, levels.toString(), deck.toString());
}

} // namespace core
