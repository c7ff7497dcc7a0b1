/*
 * Writes rig texts as a unit's source and checks the frames drawn from them, or the errors that a
 * bake reports. Both tests extend the same small turret, whose only part in the team's colour is
 * its nose.
 */
#include "content/BakeFolder.h"
#include "rigs/RigJobs.h"
#include "rigs/UnitFrames.h"

#include <gmock/gmock.h>

namespace {

using bake::Image;

/// A grey ball with a nose in the team's colour, on a slab.
const std::string TURRET = R"(color grey 808080
color team 0000ff red=ff0000
part base
  box grey 200,200,10
part figure
  ball grey 40 at=0,0,50
    ball team 20 at=0,60,0
walk frames=1
attack frames=1
portrait sky=ffffff,000000
)";

class Rigs : public BakeFolder {
protected:
    // Each call overwrites the same source file, so the frames are moved into a map that no longer
    // depends on it.
    std::map<std::string, Image> framesOf(const std::string& text) {
        source("units/cards/101.rig", text);
        std::map<std::string, Image> frames;
        const bake::rigs::Source card(content() / "units/cards/101.rig", content() / "units/shared");
        for (bake::Frame& frame : bake::rigs::unitFrames(card, "101")) {
            frames[frame.name] = std::move(frame.image);
        }
        return frames;
    }
};

TEST_F(Rigs, SideMarksOverTheBlueFigureMakeTheRedOne) {
    const auto plain = framesOf(TURRET + "figure frame=128");
    // With side-marks the frames of side 1 hold just what differs from side 0; without them they
    // are complete figures.
    const auto marked = framesOf(TURRET + "figure frame=128 side-marks");
    const Image& marks = marked.at("101/1/m_090_00");

    Image layered = marked.at("101/0/m_090_00");
    layered.draw(marks, 0, 0);
    EXPECT_EQ(layered, plain.at("101/1/m_090_00"));
    // Without this check, empty marks over two equal figures would pass as well.
    EXPECT_NE(layered, plain.at("101/0/m_090_00"));

    // Only the nose is marked, and in this direction it points left.
    const bake::Rect nose = marks.visibleBounds();
    EXPECT_LT(nose.x + nose.width, marks.width() / 2);
    // The slab is far wider than the ball, so a narrower figure shows that the slab stays in its
    // own frame.
    EXPECT_LT(layered.visibleBounds().width, marked.at("101/0/base").visibleBounds().width);
}

TEST_F(Rigs, AFaultFailsTheBakeWithItsLineAndReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"  blob grey 4", "unknown shape \"blob\""},    {"  ball mauve 4", "unknown colour \"mauve\""},
        {"  ball grey 4,x,4", "\"x\" is not a number"}, {"  ball grey 4 at=1,2", "should be 3 number"},
        {"  ball grey 4 size=2", "no option \"size\""}, {"  ball grey 4 mirorr", "\"mirorr\""},
        {"  tube grey 0,0,0,1", "needs more values"},   {"    ball grey 4", "indented too far"},
        {"  use hat", "unknown part \"hat\""},          {"  use figure", "uses itself"},
        {"  move wobble 0 1", "unknown channel"},       {"color mauve 12345g", "is not a colour"},
        {"wlak stride", "unknown statement"},
    };
    for (const auto& [line, reason] : cases) {
        source("units/cards/101.rig", TURRET + "figure frame=32\npart figure\n" + line);
        // The turret takes ten lines and the two added statements make twelve, so the faulty line
        // is the 13th. "part figure" opens that part again, which is why "use figure" refers to
        // itself.
        EXPECT_THAT(run(bake::rigJobs(content())).errors,
                    testing::Contains(testing::AllOf(testing::HasSubstr("101.rig:13: "), testing::HasSubstr(reason))));
    }
}

} // namespace
