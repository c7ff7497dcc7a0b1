-- The balance of the game: cards, challenges, tutorial battles and the trophy road.
--
-- The game runs this whole script for every question. It puts a feature code into __type and the arguments into
-- __arg0 to __arg2, and takes what the script returns. Globals last from run to run, so only the first run goes past
-- the next line and builds the tables. The end of the file lists every feature code.
if features then return features[__type or featureType](__arg0 or cardType, __arg1 or cardLevel, __arg2) end

local VERSION = 1

------------------------------------------------------------------------------------------------------------------------
-- Cards
--
-- The field is 900 wide and 1200 high; times are in milliseconds. Health and damage are those of level 1.
--
--   rarity      0 common, 1 rare, 2 epic              elixir     what summoning costs
--   units       how many one summon brings            deploy     the time until they act
--   health      keep it below 30: a hit of 100 must kill at every level
--   lifetime    the time in which it withers away, if it does
--   radius      of its body on the ground             height     of its picture
--   speed       per millisecond; 0 stands still       altitude   below 0 it flies
--   targets     GROUND, ALL or BUILDINGS              explosive  its shots hurt both sides, and its death is one
--   damage      of one shot; below 0 it heals         splash     the radius in which a shot hurts
--   range       from its edge to the enemy's edge     reload     the time between two shots
--   windup      the time until a shot leaves          shotSpeed  per step of 25 ms; shots do not follow their target
--   fuse        the time from a shot's arrival to its explosion
------------------------------------------------------------------------------------------------------------------------

local SLOW, STEADY, FAST, GALLOP = 0.04, 0.055, 0.075, 0.11
local GROUND, ALL, BUILDINGS = "ground", "all", "buildings"
local MELEE = 20

-- Health and damage grow by this share of their first value with every level.
local GROWTH = 0.1
local LAST_GROWING_LEVEL = 20

-- What a card has unless it says otherwise.
local USUAL = {
    rarity = 0, elixir = 0, units = 1, deploy = 1000,
    health = 0, radius = 0, height = 0, speed = 0, altitude = 0, targets = ALL, explosive = false,
    damage = 0, splash = 12, range = 0, reload = 1000, windup = 125, shotSpeed = 45, fuse = 0,
}

local CARDS = {
    -- Captain Cork: the all-rounder.
    [101] = { elixir = 3, health = 4.6, radius = 24, height = 110, speed = STEADY,
              damage = 0.75, range = 200, reload = 1100 },
    -- Big Bramble: a tank who fights back.
    [102] = { elixir = 5, health = 13, radius = 36, height = 170, speed = SLOW, targets = GROUND,
              damage = 1.15, splash = 40, range = 120, reload = 1600, windup = 200, shotSpeed = 30 },
    -- Acorn Scouts: a swarm that shoots.
    [103] = { elixir = 3, units = 4, health = 1.2, radius = 16, height = 70, speed = FAST,
              damage = 0.38, range = 170, reload = 1100 },
    -- Foxglove: a frail sniper.
    [104] = { elixir = 4, health = 3.4, radius = 22, height = 115, speed = STEADY,
              damage = 1.35, range = 270, reload = 1400, shotSpeed = 70 },
    -- Pip: cheap and quick.
    [105] = { elixir = 2, health = 3.1, radius = 18, height = 80, speed = GALLOP,
              damage = 0.46, range = 130, reload = 650, windup = 100 },
    -- Granny Gourd: clears swarms on the ground.
    [106] = { elixir = 4, health = 3.8, radius = 24, height = 105, speed = STEADY, targets = GROUND,
              damage = 1.35, splash = 85, range = 200, reload = 1800, windup = 250, shotSpeed = 22 },
    -- Sir Shellby: plods past all troops to the buildings.
    [107] = { elixir = 5, health = 20, radius = 38, height = 130, speed = SLOW, targets = BUILDINGS,
              damage = 1.6, range = 110, reload = 1700, windup = 250, shotSpeed = 22 },
    -- Twin Quills: two archers.
    [108] = { elixir = 3, units = 2, health = 1.7, radius = 20, height = 115, speed = STEADY,
              damage = 0.5, range = 230, reload = 1100, shotSpeed = 55 },
    -- Doc Dewdrop: heals the wounded around her patient.
    [109] = { rarity = 1, elixir = 3, health = 4.2, radius = 22, height = 100, speed = STEADY,
              damage = -0.75, splash = 70, range = 170, reload = 1000, shotSpeed = 30 },
    -- Ember: a short, wide stream of fire.
    [110] = { rarity = 1, elixir = 4, health = 7, radius = 22, height = 85, speed = STEADY,
              damage = 0.36, splash = 55, range = 110, reload = 400, windup = 50 },
    -- Fox Brigade: three snipers for a full purse.
    [111] = { rarity = 2, elixir = 7, units = 3, health = 2.9, radius = 22, height = 115, speed = STEADY,
              damage = 1.0, range = 250, reload = 1400, shotSpeed = 70 },
    -- Spark Sage: splash against ground and air.
    [112] = { rarity = 2, elixir = 5, health = 4.2, radius = 24, height = 125, speed = STEADY,
              damage = 1.35, splash = 70, range = 230, reload = 1600, windup = 200, shotSpeed = 35 },
    -- Boom Boar: his first blow sets off the keg, which kills him and so strikes twice.
    [113] = { rarity = 1, elixir = 3, health = 2.2, lifetime = 40000, radius = 24, height = 95, speed = GALLOP,
              targets = BUILDINGS, explosive = true,
              damage = 2.2, splash = 110, range = MELEE, reload = 1000, windup = 50 },
    -- Panda Paw: the answer to a tank.
    [114] = { rarity = 1, elixir = 4, health = 8, radius = 26, height = 120, speed = FAST, targets = GROUND,
              damage = 2.15, range = MELEE, reload = 1400, windup = 200, shotSpeed = 90 },
    -- Shroomlings: a swarm that surrounds.
    [115] = { elixir = 3, units = 6, health = 0.95, radius = 14, height = 55, speed = FAST, targets = GROUND,
              damage = 0.42, range = MELEE, reload = 900, shotSpeed = 90 },
    -- Thorn Stump: a wall that draws attackers.
    [116] = { elixir = 3, health = 13, lifetime = 30000, radius = 36, height = 100, targets = GROUND,
              damage = 0.8, splash = 60, range = 200, reload = 1200, windup = 200, shotSpeed = 90 },
    -- Bumble Squad: a flying swarm.
    [117] = { rarity = 1, elixir = 3, units = 3, health = 1.45, radius = 18, height = 55, speed = FAST, altitude = -110,
              damage = 0.56, range = 70, reload = 1000, shotSpeed = 90 },
    -- Nimbus: a flying tank with splash.
    [118] = { rarity = 2, elixir = 5, health = 8, radius = 32, height = 100, speed = STEADY, altitude = -140,
              damage = 1.15, splash = 60, range = 130, reload = 1500, windup = 200, shotSpeed = 90 },
    -- Nut Cracker: a turret.
    [119] = { rarity = 1, elixir = 4, health = 7.5, lifetime = 30000, radius = 32, height = 110,
              damage = 0.58, range = 260, reload = 500, windup = 50, shotSpeed = 60 },

    -- Comet: heavy, on a small spot.
    [151] = { rarity = 1, elixir = 4, deploy = 0, damage = 3, splash = 110, windup = 300, shotSpeed = 30 },
    -- Thistle Rain: light, on a wide one.
    [152] = { elixir = 3, deploy = 0, damage = 1.7, splash = 190, windup = 200, shotSpeed = 35 },
    -- Spring Bloom: heals.
    [153] = { rarity = 2, elixir = 3, deploy = 0, damage = -2.8, splash = 170, windup = 100, fuse = 150 },
    -- Pepper Pop: cheap and at once.
    [154] = { elixir = 2, deploy = 0, damage = 1.25, splash = 100, windup = 0 },

    -- Royal Wagon: the base.
    [201] = { health = 21, radius = 56, height = 150, damage = 0.6, splash = 25, range = 290, reload = 1200 },
    -- Melon Monger guards the bazaar.
    [221] = { health = 13, radius = 44, height = 140, damage = 0.7, splash = 35, range = 300, reload = 1400,
              shotSpeed = 35 },
    -- Tower Warden guards the headquarters.
    [222] = { health = 12, radius = 44, height = 150, damage = 0.42, range = 300, reload = 800, windup = 75,
              shotSpeed = 60 },
    -- DJ Tusk guards the club.
    [224] = { health = 15, radius = 44, height = 140, damage = 0.4, splash = 45, range = 300, reload = 750,
              shotSpeed = 40 },
}

------------------------------------------------------------------------------------------------------------------------
-- Challenges, by index
--
--   mode     0 headquarters, 1 touchdown, 2 bazaar, 3 club
--   type     0 open, 1 reward, 2 ranking, 3 progress
--   tickets  what one battle costs
------------------------------------------------------------------------------------------------------------------------

local CHALLENGES = {
    [0] = { mode = 0, type = 0, tickets = 0 },
    [1] = { mode = 1, type = 1, tickets = 1 },
    [2] = { mode = 2, type = 3, tickets = 1 },
    [3] = { mode = 3, type = 2, tickets = 2 },
}

-- By challenge type: the factor of a battle's rewards, a whole number.
local REWARD_FACTORS = { [0] = 1, [1] = 2, [2] = 3, [3] = 2 }

-- By mode: the elixir that five seconds give, in whole numbers, before and in the last minute.
local ELIXIR = {
    [0] = { normal = 2, final = 4 },
    [1] = { normal = 2, final = 3 },
    [2] = { normal = 3, final = 5 },
    [3] = { normal = 4, final = 6 },
}

------------------------------------------------------------------------------------------------------------------------
-- Tutorial battles, in the order in which they are won
--
-- A hint drags the card in a place of the hand (0 to 3) to a point of the field. A forced hint puts the card there
-- wherever the player drops it.
--
--   start     the hint when the battle begins
--   covers    the hints after the first summon, the second, and so on
--   pauses    whether the battle waits for the player to follow each of the covers
--   newround  the hint after the player's first score
------------------------------------------------------------------------------------------------------------------------

local LEFT_LANE, RIGHT_LANE = 200, 700

local TUTORIALS = {
    {
        start = { hand = 0, x = RIGHT_LANE, y = 760, delay = 300, forced = true },
        covers = { { hand = 1, x = RIGHT_LANE, y = 800, delay = 5000, forced = true } },
        pauses = true,
        newround = { hand = 2, x = RIGHT_LANE, y = 680, delay = 1500 },
    },
    {
        start = { hand = 0, x = LEFT_LANE, y = 760, delay = 300 },
        covers = { { hand = 2, x = LEFT_LANE, y = 780, delay = 4000 } },
        pauses = true,
        newround = { hand = 1, x = LEFT_LANE, y = 680, delay = 1500 },
    },
    {
        start = { hand = 0, x = RIGHT_LANE, y = 760, delay = 3000 },
        covers = { { hand = 3, x = RIGHT_LANE, y = 800, delay = 3000 } },
        pauses = true,
        newround = { hand = 1, x = RIGHT_LANE, y = 680, delay = 1500 },
    },
}

local NO_TUTORIAL = { covers = {} }
local LAST_HINTED_ROUND = 2
-- A pause ends only when the next one is set, so the last is set beyond the end of the battle.
local NEVER = 1000000

------------------------------------------------------------------------------------------------------------------------
-- The trophy road
--
-- Each league has its highest point and its rewards. League 0 lists the cards that everybody starts with; every other
-- league has exactly three rewards, the last at its highest point. Two challenges must not follow each other.
------------------------------------------------------------------------------------------------------------------------

local COINS, GEMS, TICKETS, FIRST_CHALLENGE = 3, 4, 6, 30
local STARS_BOOK, SEA_BOOK, PIRATE_BOOK, JUNGLE_BOOK = 53, 54, 55, 56
local TREASURE_BOOK, AMBER_BOOK, DRAGON_BOOK = 57, 58, 59

local function reward(point, key, amount) return point .. ":" .. key .. ":" .. (amount or 1) end
local function challenge(point, index) return reward(point, FIRST_CHALLENGE + index) end
local function league(highest, ...) return { highest, 0, table.concat({ ... }, ",") } end

local TROPHY_ROAD = {
    league(0,    reward(-4, 101), reward(-4, 102), reward(-4, 103), reward(-4, 104),
                 reward(-4, 105), reward(-4, 106), reward(-4, 107), reward(-4, 108)),
    league(100,  reward(20, COINS, 100),     reward(50, 152),              challenge(100, 1)),
    league(250,  reward(140, 115),           reward(190, STARS_BOOK),      reward(250, 114)),
    league(450,  reward(310, 151),           challenge(380, 2),            reward(450, 117)),
    league(700,  reward(530, GEMS, 30),      reward(610, 119),             reward(700, SEA_BOOK)),
    league(1000, reward(790, 109),           challenge(890, 3),            reward(1000, 113)),
    league(1350, reward(1110, TICKETS, 10),  reward(1230, 154),            reward(1350, 112)),
    league(1750, reward(1480, COINS, 1000),  reward(1610, 110),            reward(1750, PIRATE_BOOK)),
    league(2200, reward(1900, 116),          reward(2050, GEMS, 80),       reward(2200, 118)),
    league(2700, reward(2360, COINS, 2500),  reward(2530, JUNGLE_BOOK),    reward(2700, 153)),
    league(3300, reward(2900, TICKETS, 20),  reward(3100, TREASURE_BOOK),  reward(3300, 111)),
    league(4000, reward(3530, COINS, 6000),  reward(3760, GEMS, 200),      reward(4000, AMBER_BOOK)),
    league(5000, reward(4300, COINS, 12000), reward(4650, GEMS, 400),      reward(5000, DRAGON_BOOK)),
}

------------------------------------------------------------------------------------------------------------------------
-- The answers
------------------------------------------------------------------------------------------------------------------------

local FLYERS_HEIGHT = -200
local SMALLEST_RADIUS, LARGEST_RADIUS = 14, 56
local SHORTEST_SIGHT = 220

-- Sight goes from centre to centre. What stands still must not pick an enemy that it cannot reach, and what walks
-- must see even the base before it is in range.
local function sight(card)
    if card.speed == 0 then return card.range + card.radius + SMALLEST_RADIUS end
    return Math.max(SHORTEST_SIGHT, card.range + card.radius + LARGEST_RADIUS)
end

for _, card in pairs(CARDS) do
    for name, value in pairs(USUAL) do
        if card[name] == nil then card[name] = value end
    end
    card.sight = sight(card)
end

-- A code that is no card, such as that of coins, gets the usual values.
local function cardValue(name)
    return function(type) return (CARDS[type] or USUAL)[name] end
end

local function growingValue(name)
    return function(type, level)
        local steps = Math.min(Math.max(level or 1, 1), LAST_GROWING_LEVEL) - 1
        return (CARDS[type] or USUAL)[name] * (1 + GROWTH * steps)
    end
end

local function withering(type, health)
    local lifetime = (CARDS[type] or USUAL).lifetime
    return lifetime and health / lifetime or 0
end

-- The index may come as a text.
local function challengeAt(index) return CHALLENGES[tonumber(index)] or CHALLENGES[0] end

local function tutorialAfter(wins) return TUTORIALS[wins + 1] or NO_TUTORIAL end

local function pauseTime(_, wins, summons)
    local tutorial = tutorialAfter(wins)
    if not tutorial.pauses then return 0 end
    local cover = tutorial.covers[summons]
    return cover and cover.delay or NEVER
end

-- For the phase "cover" the last argument is ten times the wins plus the summons so far.
local function summonHint(_, phase, progress)
    local hint
    if phase == "cover" then
        hint = tutorialAfter(progress // 10).covers[progress % 10]
    else
        hint = tutorialAfter(progress)[phase]
    end
    return hint and { hint.hand, hint.x, hint.y, hint.delay, hint.forced == true }
end

features = {
    [-2] = function() return VERSION end,

    [0] = cardValue("rarity"),
    [2] = cardValue("elixir"),
    [3] = cardValue("units"),
    [4] = cardValue("deploy"),
    [10] = cardValue("altitude"),
    [11] = cardValue("speed"),
    [12] = growingValue("health"),
    [13] = cardValue("radius"),
    [14] = cardValue("height"),
    [15] = cardValue("sight"),
    [16] = cardValue("explosive"),
    [17] = function(type) return (CARDS[type] or USUAL).targets ~= BUILDINGS end,
    [18] = function(type) return (CARDS[type] or USUAL).targets == ALL and FLYERS_HEIGHT or 0 end,
    [19] = withering,
    [21] = cardValue("shotSpeed"),
    [22] = growingValue("damage"),
    [23] = cardValue("reload"),
    [24] = cardValue("windup"),
    [26] = cardValue("range"),
    [27] = cardValue("splash"),
    [28] = cardValue("fuse"),

    [41] = function(index) return challengeAt(index).mode end,
    [42] = function(index) return challengeAt(index).type end,
    -- An argument of false reads as nil here, which serves as well.
    [47] = function(mode, final) return (ELIXIR[mode] or ELIXIR[0])[final and "final" or "normal"] end,
    [48] = function(type) return REWARD_FACTORS[type] or 0 end,
    [52] = function(index) return TICKETS .. ":" .. challengeAt(index).tickets end,

    [61] = function() return #TUTORIALS end,
    [62] = function(_, wins) return #tutorialAfter(wins).covers end,
    [63] = function(_, wins) return tutorialAfter(wins).newround and LAST_HINTED_ROUND or 0 end,
    [64] = pauseTime,
    [66] = summonHint,

    [81] = function() return TROPHY_ROAD end,
}

return features[__type or featureType](__arg0 or cardType, __arg1 or cardLevel, __arg2)
