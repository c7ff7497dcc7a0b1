#pragma once

#include "rigs/Material.h"
#include "rigs/Node.h"

namespace bake::rigs {

/// Tracks by the name of the joint that they move.
using Motion = std::multimap<std::string, Track>;

/// A shape put in its place. Its mesh belongs to the node that it came from.
struct Piece {
    const Mesh* mesh = nullptr;
    Transform transform;
    Paint paint;
    bool soft = false;
};

/// The colours, parts and motions of some rig sources. A later definition replaces an earlier one of the same name.
class Rig {
public:
    /// Adds the definitions of a source and returns its other statements, which say what to draw.
    std::vector<Statement> read(const std::string& text, const std::string& fileName);

    /// An empty motion when there is none of that name.
    Motion motion(const std::string& name) const { return motions_.contains(name) ? motions_.at(name) : Motion{}; }
    /// The motions that the words of the statement name, played together.
    Motion motionOf(const Statement& statement) const;
    bool hasPart(const std::string& name) const { return parts_.contains(name); }

    /// The shapes of `root` at a time from 0 to 1 of the motion.
    std::vector<Piece> pose(const Node& root, const Motion& motion, float time, const Transform& placing = {}) const;

private:
    class Poser;

    std::map<std::string, Material> materials_;
    std::map<std::string, Node> parts_;
    std::map<std::string, Motion> motions_;
};

} // namespace bake::rigs
