#include "server/economy/QuestBoard.h"

#include "base/Numbers.h"

#include <algorithm>

namespace server {

using namespace core;

namespace {

constexpr std::array ROTATION = {Quest::TYPE_4_BATTLE_WINS, Quest::TYPE_8_CARD_UPGRADE, Quest::TYPE_9_BOOK_OPEN,
                                 Quest::TYPE_0_LEVELUP,     Quest::TYPE_3_BATTLES,      Quest::TYPE_7_CARD_COLLECT,
                                 Quest::TYPE_1_LEAGUEUP,    Quest::TYPE_6_CHALLENGES,   Quest::TYPE_5_FRIENDLY_BATTLES};
constexpr int FIRST_STEP = 5;
constexpr int LAST_STEP = 18;
constexpr int QUESTS_PER_STEP = 3;
/// A friendly battle needs a second player, so beginners are not asked for one.
constexpr int FRIENDLY_LEAGUE = 3;

/// The code that counts the battles of the last challenge that the player has unlocked.
int latestChallenge(const Game& game) {
    int index = Challenge::NUM_SCRIPTED - 1;
    while (index > 0 && Challenge::getUnlockAt(game, index) > game.player->getResource(ResourceType::R7_MAX_POINT))
        --index;
    return Challenge::getEntryCode(Challenge::fromScript(game, index).mode);
}

int subjectOf(const Game& game, int type) {
    const IntCardMap& cards = game.player->cards;
    switch (type) {
    case Quest::TYPE_6_CHALLENGES: return latestChallenge(game);
    case Quest::TYPE_7_CARD_COLLECT: return game.player->getRandomCard(0);
    // A newcomer's first quest is the upgrade that the tutorial leads to.
    case Quest::TYPE_8_CARD_UPGRADE:
        return game.player->quests.size() < OPEN_QUESTS ? CardTypes::INITIAL : cards.getLowestLevel();
    case Quest::TYPE_9_BOOK_OPEN: return ResourceType::R21_BOOK_OPENED_BATTLE;
    default: return 0;
    }
}

/// How far the player has to get on; 0 when that cannot be asked.
int distanceOf(const Game& game, int type, int round) {
    const Player& player = *game.player;
    switch (type) {
    case Quest::TYPE_0_LEVELUP: return player.get_level() < std::ssize(game.levels) ? 1 : 0;
    case Quest::TYPE_1_LEAGUEUP: return player.get_arena() + 1 < game.arenas.size() ? 1 : 0;
    case Quest::TYPE_5_FRIENDLY_BATTLES: return player.get_arena() >= FRIENDLY_LEAGUE ? 1 : 0;
    case Quest::TYPE_7_CARD_COLLECT: return 2 + 2 * round;
    case Quest::TYPE_8_CARD_UPGRADE: return 1;
    case Quest::TYPE_9_BOOK_OPEN: return 2 + round / 3;
    default: return 3 + round;
    }
}

} // namespace

Quest nextQuest(const Game& game) {
    const Player& player = *game.player;
    // The newest quest is always on the list, so ids never repeat.
    const Quest* newest = player.quests.empty() ? nullptr : &player.quests.back();
    const int id = newest ? newest->id + 1 : 1;
    const int round = std::min((id - 1) / QUESTS_PER_STEP, LAST_STEP - FIRST_STEP);

    // More types are always possible than there are quests, so the walk ends.
    std::size_t turn = newest ? std::ranges::find(ROTATION, newest->type) - ROTATION.begin() + 1 : 0;
    const auto typeInTurn = [&] { return ROTATION[turn % ROTATION.size()]; };
    while (player.getQuestIndexByType(typeInTurn()) >= 0 || distanceOf(game, typeInTurn(), round) == 0)
        ++turn;

    Quest quest{.id = id, .type = typeInTurn(), .key = subjectOf(game, typeInTurn()), .nextStep = FIRST_STEP + round};
    quest.current = Quest::getCurrent(player, quest.type, quest.key);
    quest.target = base::addWithinLimits(quest.current, distanceOf(game, quest.type, round));
    quest.rewards = Quest::getReward(quest.type, quest.nextStep);
    return quest;
}

} // namespace server
