#pragma once

#include <optional>

#include "rigs/Mesh.h"
#include "rigs/Track.h"

namespace bake::rigs {

/// A line of a figure: a shape, a joint, the use of a part or a spray, which carries the lines under it along.
struct Node {
    enum class Kind { Group, Joint, Use, Shape, Spray };

    /// Throws copies of a node's children outwards; each copy draws its own values from the ranges.
    struct Spray {
        int count = 0;
        Statement::Range reach;  ///< How far out a copy ends.
        Statement::Range height; ///< How high it ends.
        Statement::Range arc;    ///< How high it hops on the way.
        Statement::Range size;
        Statement::Range delay; ///< When it starts, as a share of the clip.
        Statement::Range life;  ///< How long it lasts, as a share of the rest of the clip.
        bool outward = false;   ///< Whether a copy is turned the way it flies.
        bool fixed = false;     ///< Whether a copy appears where it ends, without flying there.
    };

    explicit Node(Statement statement);
    /// A group of the lines under a heading such as `part` or `clip`.
    static Node under(const Statement& heading);
    /// The use of a part, as if it were written at `place`.
    static Node ofPart(const std::string& name, const std::string& place);

    std::string place;
    Kind kind = Kind::Group;
    std::string name; ///< Of the joint, the part or the shape's colour.
    Mesh mesh;
    Spray spray;
    std::map<std::string, std::string> recolor; ///< For a part: its colours and those that take their place.

    Pose rest;
    std::vector<Track> tracks;
    std::optional<Statement::Range> during; ///< Shown only in this stretch of the clip, which is its time 0 to 1.
    int around = 1;                         ///< Copies spread around the parent's z.
    bool mirror = false;                    ///< A second copy on the left.
    bool alternate = false;                 ///< The left copy moves half a cycle later.
    bool soft = false;                      ///< Draws no outline or shadow on what is behind it.
    std::vector<Node> children;
};

} // namespace bake::rigs
