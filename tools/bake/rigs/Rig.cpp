/*
 * Keeps tables of colours, parts and motions, and flattens a tree of nodes into a list of placed
 * shapes. Rig::read fills the tables and Rig::pose walks the tree with a Poser. In the walk,
 * addCopies settles the time and the repeats, add applies the pose, and addPart and addSpray lead
 * back to addCopies with a changed context. Names are looked up only during the walk, so a part
 * may be used before its definition is read, and an unknown name throws once the walk reaches it.
 */
#include "rigs/Rig.h"

#include <random>
#include <stdexcept>

namespace bake::rigs {
namespace {

constexpr int MAX_NESTED_PARTS = 16;
/// A node that has shrunk below this is left out, so that its outline does not linger as a dot.
constexpr float MIN_SCALE = 0.04f;

template <typename T>
const T& find(const std::map<std::string, T>& table, const std::string& what, const std::string& name,
              const std::string& place) {
    const auto found = table.find(name);
    if (found == table.end()) {
        throw std::runtime_error(place + ": unknown " + what + " \"" + name + "\"");
    }
    return found->second;
}

} // namespace

/// One walk over a figure, which collects its pieces.
class Rig::Poser {
public:
    /// What a node inherits from those above it.
    struct Context {
        Transform transform{};
        float time = 0;
        bool soft = false;
        int nestedParts = 0;
        std::map<std::string, std::string> recolor{};

        // May return its own argument by reference, so the name passed in must outlive the result.
        const std::string& colorFor(const std::string& name) const {
            const auto other = recolor.find(name);
            return other == recolor.end() ? name : other->second;
        }
    };

    Poser(const Rig& rig, const Motion& motion, std::vector<Piece>& pieces)
        : rig_(rig), motion_(motion), pieces_(pieces) {}

    void addCopies(const Node& node, Context context) {
        if (node.during) {
            if (context.time < node.during->low || context.time > node.during->high) {
                return;
            }
            // Stretches the window to 0 to 1: with 0.2 to 0.6, time 0.3 becomes 0.25. The floor of
            // 1e-6 keeps a window of no length from dividing zero by zero.
            context.time = (context.time - node.during->low) / std::max(node.during->high - node.during->low, 1e-6f);
        }
        context.soft |= node.soft;
        for (int i = 0; i < node.around; ++i) {
            Context copy = context;
            // With around = 3 the copies stand at 0, 120 and 240 degrees. The turn comes before
            // the node's own shift, so a shifted node circles the parent's axis.
            copy.transform = context.transform * Transform::turn({0, 0, 360.f * i / node.around});
            add(node, copy);
            if (!node.mirror) {
                continue;
            }
            // Applied on the right, the flip happens in the copy's own frame, before its turn
            // around the parent.
            copy.transform = copy.transform * Transform::scale({-1, 1, 1});
            if (node.alternate) {
                // Wraps past the end of the cycle: 0.7 becomes 0.2.
                copy.time = std::fmod(copy.time + 0.5f, 1.f);
            }
            add(node, copy);
        }
    }

private:
    Pose poseOf(const Node& node, float time) const {
        Pose pose = node.rest;
        for (const Track& track : node.tracks) {
            track.addTo(pose, time);
        }
        if (node.kind == Node::Kind::Joint) {
            // Several tracks may move one joint; all of them are applied on top of the rest pose
            // and the node's own tracks.
            for (auto [track, end] = motion_.equal_range(node.name); track != end; ++track) {
                track->second.addTo(pose, time);
            }
        }
        return pose;
    }

    void add(const Node& node, Context context) {
        const Pose pose = poseOf(node, context.time);
        // One thin axis is enough to drop the node, and its children go with it. Only the node's
        // own scale counts, not what it inherits.
        if (std::min({std::abs(pose.scale.x), std::abs(pose.scale.y), std::abs(pose.scale.z)}) < MIN_SCALE) {
            return;
        }
        // Points are scaled first, then turned, then shifted, so the shift is measured in the
        // parent's frame.
        context.transform =
            context.transform * Transform::move(pose.shift) * Transform::turn(pose.turn) * Transform::scale(pose.scale);

        if (node.kind == Node::Kind::Spray) {
            // Leaves here because addSpray walks the children itself; going on would draw them
            // once more, unthrown.
            return addSpray(node, context);
        }
        if (node.kind == Node::Kind::Use) {
            addPart(node, context);
        }
        if (node.kind == Node::Kind::Shape) {
            const Paint paint =
                find(rig_.materials_, "colour", context.colorFor(node.name), node.place).at(context.time);
            pieces_.push_back({&node.mesh, context.transform, paint, context.soft});
        }
        for (const Node& child : node.children) {
            addCopies(child, context);
        }
    }

    void addPart(const Node& node, const Context& outer) {
        Context inner = outer;
        // The count travels with the context, so it measures depth along one branch, not uses in
        // total. Sixteen nested parts pass and the seventeenth throws, which ends a part that
        // contains itself.
        if (++inner.nestedParts > MAX_NESTED_PARTS) {
            throw std::runtime_error(node.place + ": part \"" + node.name + "\" uses itself");
        }
        for (const auto& [from, to] : node.recolor) {
            // Reads from outer while writing to inner, so that red=blue with blue=red swaps the
            // two. If an outer use already turns blue into green, red=blue gives green. Colours
            // not named here keep the outer mapping.
            inner.recolor[from] = outer.colorFor(to);
        }
        addCopies(find(rig_.parts_, "part", node.name, node.place), inner);
    }

    void addSpray(const Node& node, const Context& context) {
        const Node::Spray& spray = node.spray;
        std::mt19937 random(spray.count); // Every frame of the clip draws the same numbers.
        // The remainder runs from 0 to 1023, so both ends of the range can be drawn.
        const auto draw = [&](Statement::Range range) { return mix(range.low, range.high, random() % 1024 / 1023.f); };
        for (int i = 0; i < spray.count; ++i) {
            // Each copy keeps to its own sector and wanders over at most 0.7 of it: with 12
            // copies, the first heads between 0 and 21 degrees.
            const Transform heading = Transform::turn({0, 0, 360 * (i + draw({0, 0.7f})) / spray.count});
            const Vec3 end{0, draw(spray.reach), draw(spray.height)};
            const float arc = draw(spray.arc), size = draw(spray.size), delay = draw(spray.delay);
            // Every draw for a copy is made before the test below can skip it. Otherwise the
            // copies after it would get other numbers as soon as it appears or ends, and would
            // jump. With delay 0.2 and life 0.5, a copy lives from time 0.2 to 0.6.
            const float age = (context.time - delay) / ((1 - delay) * draw(spray.life));
            // Written as a negation so that an age that is not a number, as with delay 1 at time
            // 1, is skipped too.
            if (!(age >= 0 && age <= 1)) {
                continue;
            }

            // Fast at first, then slowing: at half its age a copy has covered 0.875 of the way.
            // The hop below peaks at that moment, at exactly arc.
            const float slowing = spray.fixed ? 1 : 1 - (1 - age) * (1 - age) * (1 - age);
            const Vec3 place = heading.point(end) * slowing + Vec3{0, 0, 4 * arc * age * (1 - age)};
            Context copy = context;
            copy.time = age;
            // The place already contains the heading, so the turn here only sets which way the
            // copy faces.
            copy.transform = context.transform * Transform::move(place) * (spray.outward ? heading : Transform{}) *
                             Transform::scale({size, size, size});
            for (const Node& child : node.children) {
                addCopies(child, copy);
            }
        }
    }

    const Rig& rig_;
    const Motion& motion_;
    std::vector<Piece>& pieces_;
};

std::vector<Statement> Rig::read(const std::string& text, const std::string& fileName) {
    std::vector<Statement> others;
    for (Statement& statement : Statement::parse(text, fileName)) {
        if (statement.keyword == "color") {
            materials_.insert_or_assign(statement.word(0), Material(statement));
        } else if (statement.keyword == "part") {
            statement.allowOnly({});
            parts_.insert_or_assign(statement.word(0), Node::under(statement));
        } else if (statement.keyword == "motion") {
            Motion motion;
            for (const Statement& line : statement.children) {
                motion.emplace(line.keyword, Track(line));
            }
            motions_.insert_or_assign(statement.word(0), std::move(motion));
        } else {
            others.push_back(std::move(statement));
        }
    }
    return others;
}

Motion Rig::motionOf(const Statement& statement) const {
    Motion all;
    for (const std::string& name : statement.words) {
        const Motion& motion = find(motions_, "motion", name, statement.place);
        // Keeps entries with equal keys, so two motions that move the same joint both take effect.
        all.insert(motion.begin(), motion.end());
    }
    return all;
}

// The pieces point at meshes inside root and inside this rig's parts, so both must stay alive and
// unchanged while the pieces are in use.
std::vector<Piece> Rig::pose(const Node& root, const Motion& motion, float time, const Transform& placing) const {
    std::vector<Piece> pieces;
    Poser(*this, motion, pieces).addCopies(root, {.transform = placing, .time = time});
    return pieces;
}

} // namespace bake::rigs
