#pragma once

#include "core/utils/Point3.h"

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace client {

/// Which pictures, sounds and shakes go with each card type. Whatever is not given reads as empty or 0.
class ArtRules {
public:
    static constexpr std::string_view BASE = "base";
    static constexpr std::string_view OVERLAY = "overlay";
    /// Added to the height of the figure's pivot.
    static constexpr std::string_view PIVOT_Y = "y";
    static constexpr std::string_view SUMMON = "summon";
    static constexpr std::string_view FLAME = "flame";
    static constexpr std::string_view SMOKE = "smoke";
    static constexpr std::string_view BULLET = "bullet";
    static constexpr std::string_view HIT = "hit";
    static constexpr std::string_view DIE = "die";
    static constexpr std::string_view SUMMON_SFX = "summonSFX";
    static constexpr std::string_view ATTACK_SFX = "attackSFX";
    static constexpr std::string_view HIT_SFX = "hitSFX";
    static constexpr std::string_view DIE_SFX = "dieSFX";
    static constexpr std::string_view DIE_SHAKE = "dieShake";
    static constexpr std::string_view HIT_SHAKE = "hitShake";

    /// Leaves out the sound names that could lead out of the assets folder.
    explicit ArtRules(const nlohmann::json& data);

    const std::string& get(int type, std::string_view attribute) const { return find(type, attribute).text; }
    int getInt(int type, std::string_view attribute) const;
    double getNumber(int type, std::string_view attribute) const { return find(type, attribute).number; }
    const std::vector<std::string>& getArray(int type, std::string_view attribute) const {
        return find(type, attribute).list;
    }

    /// Whether a bullet's art is a particle effect at the muzzle rather than a clip that flies.
    static bool isParticleBullet(std::string_view bullet) { return bullet.starts_with("ps-"); }
    /// From a unit's feet to its muzzle, for an angle that is 0 up the screen and grows to the left.
    static core::Point3 getFlamePosition(int type, double rad);
    static double getFlameSize(int type);
    static double getSmokeSize(int type);

private:
    struct Value {
        std::string text;
        double number = 0;
        std::vector<std::string> list;
    };
    using Entry = std::map<std::string, Value, std::less<>>;

    static Value read(const nlohmann::json& value);
    const Value& find(int type, std::string_view attribute) const;

    std::map<int, Entry> units_;
};

/// Those of the run; throws before the first battle has loaded them.
const ArtRules& artRules();

} // namespace client
