#pragma once

#include "core/InitData.h"
#include "core/battle/units/Card.h"
#include "core/constants/ResourceType.h"
#include "core/others/Quest.h"
#include "core/utils/maps/IntCardMap.h"
#include "core/utils/maps/IntChallengeMap.h"

#include <set>

namespace core {

/// Who administers a deployment: every account below `idBound`, and those listed. By default no account, since their
/// ids are above 0.
struct Administrators {
    int idBound = 0;
    std::set<int> ids;
};

/// One player's state, and the rules that read it.
class Player {
public:
    /// The cards of a full deck.
    static constexpr int FIRST_CARDS = 8;
    /// Computer opponents have ids below this.
    static constexpr int FIRST_HUMAN_ID = 10'000;
    /// The modes of `availabledCards`.
    enum CardFilter { ALL_CARDS, REACHED_CARDS, CARDS_AHEAD };

    /// Read when a player is built.
    static inline Administrators administrators;
    static bool isAdmin(int id);

    /// Takes over the record's resources, operations and decks, which leaves them empty there.
    Player(Game& game, InitData& initData);

    int getResource(int code) const { return resources.get(code); }
    int get_xp() const { return getResource(ResourceType::R1_XP); }
    int get_point() const { return getResource(ResourceType::R2_POINT); }
    int get_softs() const { return getResource(ResourceType::R3_CURRENCY_SOFT); }
    int get_hards() const { return getResource(ResourceType::R4_CURRENCY_HARD); }
    int get_battlesCount() const { return getResource(ResourceType::R12_BATTLES); }
    int get_battleswins() const { return getResource(ResourceType::R13_BATTLES_WINS); }
    int get_winRate() const { return getResource(ResourceType::R16_WIN_RATE); }
    /// An argument of 0 means the player's own; for somebody else's use `levelOf` and `leagueOf` of the game.
    int get_level(int xp = 0) const;
    int get_arena(int point = 0) const;

    /// -1 until the first step is stored.
    int getTutorStep() const;
    bool isBot() const { return id < FIRST_HUMAN_ID; }
    bool inTutorial() const;
    bool villageEnabled() const { return !inTutorial(); }
    bool inSlotTutorial() const;
    bool inDeckTutorial() const;
    bool dashboadTabEnabled(int index) const;
    bool unlocked_social() const { return get_arena() > 0; }
    bool unlocked_challenge() const { return get_arena() > 1; }
    int getLastOperation() const { return 0; }

    bool has(const IntIntMap& bundle) const;
    /// What the player lacks of the bundle.
    IntIntMap deductions(const IntIntMap& bundle) const;
    /// Cards that are new to the player join the collection. Every amount that a player gains or loses outside the
    /// charges of an exchange goes through here or `addResource`, and stops at the limits of an int instead of
    /// wrapping, so that no reward turns a fortune into a debt.
    void addResources(const IntIntMap& bundle);
    void addResource(int key, int amount);
    /// Gives a card that the player lacks, at level 1, and puts it into the selected deck if that has room.
    void addCard(int type);
    /// Empty when the player has no deck of that index.
    IntIntMap& getSelectedDeck() { return decks.obtain(selectedDeckIndex); }
    /// One of the `AVAILABLITY_` codes of `CardTypes`.
    int getAvailablity(int type) const;
    /// Records the claim of a trophy-road reward if it is reached and next in order; the caller adds what it gives.
    /// Answers a reply code.
    int achieveReward(int league, int index);

    /// These two answer -1 when there is no such quest.
    int getQuestIndexByType(int type) const;
    int getQuestIndexById(int questId) const;
    /// The card types of the trophy road, filtered by `point`.
    std::vector<int> availabledCards(int point, int mode = ALL_CARDS) const;
    /// The type of an owned card of this rarity, or -1.
    int getRandomCard(int rarity) const;
    bool emptyDeck() const;
    /// Gives a bot the cards, the levels and a random deck that suit its points.
    void fillCards();

    Game* game;
    int id;
    std::string nickName = "no_nickName";
    bool admin;
    /// Half of the players get books of half the size.
    double splitTestCoef;

    /// Amounts by resource code, and spare cards by card type.
    IntIntMap resources;
    IntCardMap cards;
    IntIntIntMap decks;
    int selectedDeckIndex = 0;
    IntStrMap prefs;
    std::vector<Quest> quests;
    IntChallengeMap challenges;

    int tutorialMode = 0;
    std::string invitationCode;
    IntIntMap operations;
    bool hasOperations = true;
    int lastLogin = 0;
    int createAt = 0;
};

} // namespace core
