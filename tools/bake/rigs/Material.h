#pragma once

#include <array>

#include "rigs/Statement.h"

namespace bake::rigs {

/// The colour index of a side: the player is blue, the opponent red.
enum Team { BLUE, RED };

enum class Finish {
    Matte,
    Shiny, ///< Has a glint and deeper shadows.
    Glow,  ///< Gives light: it has no shadow side and no outline.
    Cloud, ///< Shaded softly, with no outline.
    Flat,  ///< One plain colour, with no outline.
};

/// The surface of a shape at one moment.
struct Paint {
    std::array<Vec3, 2> color; ///< By team.
    float alpha = 1;
    Finish finish = Finish::Matte;
};

/// A matte paint from "RRGGBB" or "RRGGBBAA", which stands in the statement.
Paint parseColor(const Statement& statement, const std::string& text);

/// A named colour of a rig source. One with several stops runs through them during a clip.
class Material {
public:
    /// From `color NAME RRGGBB[AA]... [FINISH] [red=RRGGBB]`.
    explicit Material(Statement statement);

    Paint at(float time) const;

private:
    std::vector<Paint> stops_;
};

} // namespace bake::rigs
