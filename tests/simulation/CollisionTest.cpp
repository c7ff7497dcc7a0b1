/*
 * Puts circles and fixed polygons into a small world, steps it and checks where contacts push
 * them, then how paths become polygons. A contact of depth d moves a pair apart by (d - 0.1) * 0.7
 * in total, shared by inverse mass, and the expected places follow from that. The fixture gives a
 * test a world of its own.
 */
#include "base/Text.h"
#include "tessels/Tessel.h"
#include "tessels/Tessels2d.h"

#include <gmock/gmock.h>

namespace {

using tessels::Shape;
using tessels::Tessel;
using testing::DoubleEq;
using testing::ElementsAre;

Shape poly(const std::string& path) {
    return Shape::create_poly(base::split(path, " "));
}

class Collisions : public testing::Test {
protected:
    Tessel& add(Shape shape, double x, double y) {
        Tessel& body = world.add(base::make<Tessel>(core::Placement{.position = {x, y}}));
        body.setShape(std::move(shape));
        if (body.shape.type == Shape::TYPE_POLY)
            body.setStatic();
        return body;
    }
    Tessel& circle(double radius, double x, double y) { return add(Shape::create_circle(radius), x, y); }

    tessels::Tessels2d world;
};

TEST_F(Collisions, AShallowContactMovesNothing) {
    const Tessel& middle = circle(10, 0, 0);
    // This one touches at depth 0 and the next overlaps by 0.05: both count as contacts but stay
    // under the 0.1 that is tolerated. The last circle misses by 0.001.
    const Tessel& touching = circle(10, 20, 0);
    const Tessel& grazing = circle(10, -19.95, 0);
    circle(10, 0, 20.001);
    world.step();

    EXPECT_EQ(world.contacts.size(), 2);
    for (const Tessel* body : {&middle, &touching, &grazing})
        EXPECT_EQ(body->state, Tessel::STATE_0_INITIALIZED);
}

TEST_F(Collisions, TheLighterBodyGivesWayFurther) {
    const Tessel& light = circle(10, 0, 0);
    const Tessel& heavy = circle(20, 12, 16);
    world.step();

    // The centres are 20 apart and the radii add up to 30, so the depth is 10. Masses go with the
    // squared radii, 100 to 400, so the lighter circle takes 0.8 of the push and the heavier 0.2.
    const double correction = (10 - 0.1) * 0.7;
    EXPECT_NEAR(light.x, -0.6 * correction * 0.8, 1e-12);
    EXPECT_NEAR(light.y, -0.8 * correction * 0.8, 1e-12);
    EXPECT_NEAR(heavy.x, 12 + 0.6 * correction * 0.2, 1e-12);
    EXPECT_EQ(heavy.state, Tessel::STATE_4_MOVING);
}

TEST_F(Collisions, ConcentricCirclesPartAlongXByTheFirstRadius) {
    const Tessel& first = circle(10, 5, 5);
    Tessel& second = circle(30, 5, 5);
    second.setStatic();
    world.step();

    // With equal centres there is no direction to push in, so x is used and the depth is 10, the
    // first radius, not the sum of 40.
    EXPECT_DOUBLE_EQ(first.x, 5 - 9.9 * 0.7);
    EXPECT_EQ(first.y, 5);
    EXPECT_EQ(second.state, Tessel::STATE_0_INITIALIZED);
}

TEST_F(Collisions, PairsAreTestedBeforeAnyIsCorrected) {
    circle(10, 0, 0);
    circle(10, 10, 0);
    const Tessel& third = circle(10, 31, 0);
    world.step();
    // The first step moves the second circle to 13.465, less than 20 from this one, but that
    // overlap is found only by the next step.
    EXPECT_EQ(third.x, 31);
    world.step();
    EXPECT_GT(third.x, 31);
}

TEST_F(Collisions, ABoxPushesACircleOutInEitherOrder) {
    // At a corner the normal is (-0.6, -4 / sqrt(0.36 + 16)), longer than 1, and the depth is that of the face.
    const double cornerPush = (10 - 4 - 0.1) * 0.7;
    // The box reaches 50 and 30 to either side of its centre. A circle centred inside it is pushed
    // by its radius alone, as at x = 45, and at (40, -20), 10 from two faces, the earlier face
    // wins.
    const struct {
        const char* name;
        core::Point2 from, to;
    } cases[] = {
        {"face", {0, -36}, {0, -36 - 3.9 * 0.7}},
        {"inside", {45, 0}, {45 + 9.9 * 0.7, 0}},
        {"inside, first of equal faces", {40, -20}, {40, -20 - 9.9 * 0.7}},
        {"first corner", {53, 34}, {53 + 0.6 * cornerPush, 34 + 4 / std::sqrt(16.36) * cornerPush}},
        {"second corner", {-53, 34}, {-53 - 0.6 * cornerPush, 34 + 4 / std::sqrt(16.36) * cornerPush}},
        {"past the corner", {58, 38}, {58, 38}},
    };
    for (const auto& [name, from, to] : cases) {
        for (const bool boxFirst : {true, false}) {
            world = {};
            add(Shape::create_box(50, 30), 0, 0);
            const Tessel& body = circle(10, from.x, from.y);
            // The world lists references, so reversing it swaps the order of the pair and leaves
            // `body` valid.
            if (!boxFirst)
                std::ranges::reverse(world.tessels);
            world.step();
            EXPECT_NEAR(body.x, to.x, 1e-12) << name;
            EXPECT_NEAR(body.y, to.y, 1e-12) << name;
        }
    }
}

TEST_F(Collisions, APathKeepsAsManyOfItsFirstPointsAsItsHullHas) {
    const Shape dented = poly("M 0 0 L 100 0 L 50 50 L 100 100 L 0 100 Z");
    // The hull has four corners, so the first four of the five points stay, the inner (50, 50)
    // among them, and (0, 100) is lost.
    EXPECT_THAT(dented.vertices, ElementsAre(0, 0, 100, 0, 50, 50, 100, 100));

    const Tessel& triangle = add(poly("M 0 0 L 40 0 L 0 30 L 0 0"), 100, 100);
    EXPECT_THAT(triangle.shape.normals, ElementsAre(0, -1, DoubleEq(0.6), DoubleEq(0.8), -1, 0));
    EXPECT_EQ(triangle.shape.radius, 50);
    // The body sits at the centroid of its path, (40 / 3, 10) from where it was put, and vertices
    // are relative to it: 30 - 10 = 20.
    EXPECT_DOUBLE_EQ(triangle.x, 100 + 40.0 / 3);
    EXPECT_DOUBLE_EQ(triangle.shape.getY(2), 20);
}

TEST_F(Collisions, PathsWithoutAHullOrAnAreaAreRefused) {
    const char* const endlessWalk = "M 2.8 2.52 L 2.7 2.43 L 0.1 0.09 L 1.8 1.62";
    EXPECT_THROW(poly(endlessWalk), std::invalid_argument);
    for (const char* path : {"", "M 1 1", "M 0 0 L 5 5 L 9 9", "M 0 0 L 9 0 L x 9"})
        EXPECT_THROW(add(poly(path), 0, 0), std::invalid_argument) << path;
}

} // namespace
