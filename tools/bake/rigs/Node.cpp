/*
 * Turns a parsed statement of a rig source into a tree of scene nodes. The constructor first reads
 * what a node of any kind may have, its placing and flags, then what belongs to its own kind, and
 * last builds its children in the same way. Shapes get their mesh here, once, through meshOf().
 * The order matters: options and flags are taken out of the statement as they are read, and what
 * is left over is checked or, for a `use`, kept as recolouring.
 */
#include "rigs/Node.h"

namespace bake::rigs {
namespace {

// For a box without a `round` option.
constexpr float DEFAULT_CORNER_RADIUS = 2;

/// Cuts every corner of a line twice over; its two ends stay where they are.
std::vector<Mesh::Point> rounded(std::vector<Mesh::Point> points) {
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<Mesh::Point> cut{points.front()};
        for (size_t i = 1; i < points.size(); ++i) {
            // A stretch from 0 to 10 leaves points at 2 and 8, and the corner itself is dropped.
            // Each pass doubles the points, so three become six and then twelve. In a closed
            // outline the first and last points keep their corners.
            for (const float share : {0.2f, 0.8f}) {
                cut.push_back({mix(points[i - 1].x, points[i].x, share), mix(points[i - 1].z, points[i].z, share)});
            }
        }
        cut.push_back(points.back());
        points = std::move(cut);
    }
    return points;
}

std::vector<Mesh::Point> pointsOf(Statement& statement, size_t atLeast) {
    // Has to come before the loop, which would read the flag as a point.
    const bool smooth = statement.takeFlag("smooth");
    std::vector<Mesh::Point> points;
    // Word 0 belongs to the node, so points start at word 1. The upper limit makes the loop ask
    // for at least `atLeast` points, even if fewer are written.
    for (size_t i = 1; i < std::max(statement.words.size(), atLeast + 1); ++i) {
        const std::vector<float> values = statement.numbers(statement.word(i), 2);
        points.push_back({values[0], values[1]});
    }
    return smooth ? rounded(points) : points;
}

std::vector<Mesh::Knot> knotsOf(const Statement& statement) {
    std::vector<Mesh::Knot> knots;
    // Asks for two knots or more, each as x, y, z and radius; rod and tube rely on both.
    for (size_t i = 1; i < std::max<size_t>(statement.words.size(), 3); ++i) {
        const std::vector<float> values = statement.numbers(statement.word(i), 4);
        knots.push_back({{values[0], values[1], values[2]}, values[3]});
    }
    return knots;
}

Mesh meshOf(Statement& statement) {
    const std::string& shape = statement.keyword;
    if (shape == "lathe") {
        return Mesh::lathe(pointsOf(statement, 2), statement.countOption("sides", 0));
    }
    if (shape == "plate") {
        return Mesh::plate(pointsOf(statement, 3), statement.numberOption("thick", 3));
    }
    if (shape == "tube") {
        return Mesh::tube(knotsOf(statement));
    }

    // Lathe, plate and tube are handled above because they take as many words as they like. The
    // rest have a name and one word of sizes, or two knots for a rod.
    if (statement.words.size() > (shape == "rod" ? 3 : 2)) {
        statement.fail("\"" + statement.words.back() + "\" is one word too many");
    }
    if (shape == "ball") {
        return Mesh::ball(statement.vector(statement.word(1)));
    }
    if (shape == "dome") {
        return Mesh::dome(statement.vector(statement.word(1)));
    }
    if (shape == "box") {
        return Mesh::box(statement.vector(statement.word(1)), statement.numberOption("round", DEFAULT_CORNER_RADIUS));
    }
    if (shape == "ring") {
        const std::vector<float> radii = statement.numbers(statement.word(1), 2);
        return Mesh::ring(radii[0], radii[1]);
    }
    if (shape == "rod") {
        const std::vector<Mesh::Knot> ends = knotsOf(statement);
        return Mesh::rod(ends[0], ends[1]);
    }
    statement.fail("unknown shape \"" + shape + "\"");
}

// Its flags must be taken before the constructor counts the words left, since a spray may have
// none.
Node::Spray sprayOf(Statement& statement) {
    return {.count = statement.countOption("count", 1),
            .reach = statement.rangeOption("reach", {}),
            .height = statement.rangeOption("height", {}),
            .arc = statement.rangeOption("arc", {}),
            .size = statement.rangeOption("size", {1, 1}),
            .delay = statement.rangeOption("delay", {}),
            .life = statement.rangeOption("life", {1, 1}),
            .outward = statement.takeFlag("outward"),
            .fixed = statement.takeFlag("fixed")};
}

} // namespace

Node::Node(Statement statement)
    : place(statement.place), rest{.shift = statement.vectorOption("at", {}),
                                   .turn = statement.vectorOption("turn", {}),
                                   .scale = statement.vectorOption("scale", {1, 1, 1})},
      around(statement.countOption("around", 1)), mirror(statement.takeFlag("mirror")),
      alternate(statement.takeFlag("alternate")), soft(statement.takeFlag("soft")) {
    if (statement.options.contains("during")) {
        during = statement.rangeOption("during", {});
    }
    // The placing has been read by now. Left in, it would be refused by allowOnly() below or end
    // up among the colours of a `use`.
    for (const char* placing : {"at", "turn", "scale", "around", "during"}) {
        statement.options.erase(placing);
    }

    if (statement.keyword == "use") {
        kind = Kind::Use;
        name = statement.word(0);
        recolor = statement.options;
    } else if (statement.keyword == "joint") {
        statement.allowOnly({});
        kind = Kind::Joint;
        name = statement.word(0);
    } else if (statement.keyword == "spray") {
        statement.allowOnly({"count", "reach", "height", "arc", "size", "delay", "life"});
        kind = Kind::Spray;
        spray = sprayOf(statement);
    } else if (statement.keyword == "group") {
        statement.allowOnly({});
    } else {
        // The mesh comes before the check of options, so an unknown shape is reported as such. It
        // reads the words from 1 on; word 0 becomes the name.
        mesh = meshOf(statement);
        statement.allowOnly({"round", "sides", "thick"});
        kind = Kind::Shape;
        name = statement.word(0);
    }

    // A `use` or a `joint` has one word, its name; a group or a spray has none. Shapes are left
    // out because meshOf() has dealt with their words.
    const std::size_t names = kind == Kind::Use || kind == Kind::Joint ? 1 : 0;
    if (kind != Kind::Shape && statement.words.size() > names) {
        statement.fail("unknown word \"" + statement.words.back() + "\"");
    }

    for (Statement& child : statement.children) {
        // A `move` below a node animates that node and becomes a track; any other statement
        // becomes a child, built by this same constructor. Children can be moved out since the
        // statement is the constructor's own copy.
        if (child.keyword == "move") {
            tracks.emplace_back(child);
        } else {
            children.emplace_back(std::move(child));
        }
    }
}

// Acts as if the source held a `use` of that name with no options.
Node Node::ofPart(const std::string& name, const std::string& place) {
    return Node({.place = place, .keyword = "use", .words = {name}, .options = {}, .children = {}});
}

// Takes only the children of the heading. Its own words and options, such as the `span` of an
// effect, would be refused in a group. They are copied, so the caller can go on using the heading.
Node Node::under(const Statement& heading) {
    return Node({.place = heading.place, .keyword = "group", .words = {}, .options = {}, .children = heading.children});
}

} // namespace bake::rigs
