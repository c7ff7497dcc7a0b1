#pragma once

#include "client/controls/buttons/IconButton.h"

namespace client {

/// The badge of one league: its icon over its circle.
class LeagueButton : public IconButton {
public:
    /// 140 x 154 until its host sizes it.
    explicit LeagueButton(int leagueIndex)
        : IconButton({.texture = iconOf(leagueIndex), .iconScale = 0.7, .bgTexture = circleOf(leagueIndex, "0")}) {
        setSize(140, 154);
    }

    /// Two consecutive leagues share an icon and differ in their circle, whose variant is a state from 0 to 2 or
    /// "small".
    static std::string iconNameOf(int league) { return fmt::format("leagues/{}", league / 2); }
    static Texture iconOf(int league) { return getTexture(iconNameOf(league)); }
    static Texture circleOf(int league, std::string_view variant) {
        return getTexture(fmt::format("leagues/circle-{}-{}", league % 2, variant));
    }
};

} // namespace client
