/*
 * Feeds small JSON maps, pieced together from strings, to the map reader and checks the targets
 * and obstacles it builds, or the reason it gives for refusing. Obstacles become fixed bodies in
 * `ground`, placed by their centroid.
 */
#include "core/battle/fieldes/FieldData.h"
#include "tessels/Tessel.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string TARGETS = R"({"name": "target", "transform": {"tx": 1, "ty": 2}},
                               {"name": "target", "transform": {"tx": 3, "ty": 4}})";

std::string document(const std::string& nodes) {
    return R"({"children": [{"artboard": {"children": [)" + nodes + "]}}]}";
}

// Ends in a comma, so another node has to follow, which is why TARGETS comes last. The scale `a`
// of 2 must leave the size of the shape as it is.
std::string obstacle(const std::string& shape) {
    return R"({"name": "obstacle", "transform": {"a": 2, "tx": 100, "ty": 200}, "shape": )" + shape + "},";
}

TEST(FieldData, ReadsObstaclesInOrderAndTargetsInReverse) {
    const core::FieldData map(2, document(obstacle(R"({"type": "rect", "width": 50, "height": 30})") +
                                          obstacle(R"({"type": "path", "path": "M 0 0 L 100 0 L 100 100 L 0 100"})") +
                                          R"({"name": "tree"}, {"type": "group"},)" + TARGETS));

    // The pairs are reversed, not the numbers within them: (3, 4) comes before (1, 2).
    EXPECT_THAT(map.targets, ElementsAre(3, 4, 1, 2));
    ASSERT_EQ(map.ground.tessels.size(), 2);
    const auto& box = *map.ground.tessels[0];
    // A 50 by 30 box with its corner at (100, 200) has its centre at (125, 215).
    EXPECT_THAT((std::array{box.x, box.y, box.invMass}), ElementsAre(125, 215, 0));
    EXPECT_THAT(box.shape.vertices, ElementsAre(-25, -15, 25, -15, 25, 15, -25, 15));
    const auto& square = *map.ground.tessels[1];
    EXPECT_THAT((std::array{square.x, square.y, square.invMass}), ElementsAre(150, 250, 0));
    EXPECT_THAT(square.shape.vertices, ElementsAre(-50, -50, 50, -50, 50, 50, -50, 50));
}

TEST(FieldData, SaysWhyAMapIsUnusable) {
    const std::pair<std::string, std::string> cases[] = {
        {"{", "parse error"},
        {R"({"children": [{}]})", "artboard"},
        {document(""), "a target for each side"},
        {document(obstacle(R"({"type": "circle"})") + TARGETS), "unknown shape \"circle\""},
        {document(obstacle(R"({"type": "rect", "width": 0, "height": 9})") + TARGETS), "no area"},
        {document(obstacle(R"({"type": "path", "path": 7})") + TARGETS), "must be string"},
    };
    for (const auto& [text, reason] : cases) {
        // ThrowsMessage runs the callable itself and examines what it throws, so the reading is
        // wrapped in a lambda.
        const auto read = [&map = text] { return core::FieldData(0, map); };
        EXPECT_THAT(read, testing::ThrowsMessage<std::invalid_argument>(HasSubstr(reason)));
    }
}

} // namespace
