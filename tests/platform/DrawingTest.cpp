/*
 * Builds small scenes on a test stage and checks them in two ways. Some tests capture the stage
 * through an offscreen window and compare single pixels; the batching tests record the stage into
 * a DrawList and read its batches and vertices, so they need no picture. Several tests capture
 * many frames in a row, because the renderer keeps what has not changed as layers after a while,
 * and the pixels must come out the same before and after it does. The batch and page tests rely on
 * textures made from separate bitmaps having separate pages.
 */
#include "OffscreenWindow.h"
#include "TemporaryFolder.h"
#include "platform/StageTest.h"
#include "platform/display/Canvas.h"
#include "platform/display/DrawList.h"
#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/TexturePage.h"

#include <fmt/format.h>

namespace platform {
namespace {

constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel GREEN{0, 255, 0, 255};

/// Green, with a red border of 4.
Bitmap framedSquare() {
    Bitmap pixels(16, 16, RED);
    // Columns and rows 4 to 11 turn green, so 4 + 8 + 4 fills the 16. Samples in the nine-slice,
    // tile and atlas tests are placed on these edges and must move with them.
    for (int y = 4; y < 12; ++y)
        std::fill_n(&pixels.at(4, y), 8, GREEN);
    return pixels;
}

class Drawing : public tests::StageTest {
protected:
    // The expected colour is 0xRRGGBB; there is no alpha to compare.
    struct Sample {
        int x, y;
        Color expected;
    };

    // Captures once and reads every sample from that one picture, so a call draws exactly one
    // frame. The tests that loop over frames depend on this.
    void expectPixels(std::initializer_list<Sample> samples) {
        const Bitmap picture = tests::offscreenWindow().capture(stage);
        for (const auto& [x, y, expected] : samples) {
            const Pixel pixel = picture.at(x, y);
            // Cuts one channel out of the colour (the shift binds before the mask) and accepts a
            // difference of up to 2, since half of 255 may round to 127 or 128 and mixing twice
            // adds to that.
            const auto near = [&](int channel, int shift) {
                return std::abs(channel - int(expected >> shift & 255)) < 3;
            };
            EXPECT_TRUE(near(pixel.r, 16) && near(pixel.g, 8) && near(pixel.b, 0))
                << fmt::format("({}, {}) is {:02X}{:02X}{:02X}, not {:06X}", x, y, pixel.r, pixel.g, pixel.b, expected);
        }
    }
};

TEST_F(Drawing, BlendsTintsDesaturatesAndClips) {
    stage.setColor(0x0000FF);
    const auto column = [&](int index, Color color) {
        const auto quad = stage.add<Quad>(100, 100, color);
        quad->setX(100 * index);
        return quad;
    };
    // Half red over the blue clear colour gives 127.5 in both channels, hence 0x800080.
    column(0, 0xFF0000)->setAlpha(0.5);
    column(1, 0xFF0000)->setBlendMode(BlendMode::Add);
    // Grey is the plain mean of the channels here: 255 / 3 = 85 = 0x55 for pure green.
    column(2, 0x00FF00)->setDesaturated(true);
    // The clip is in the quad's own coordinates: it starts at 0 although the quad lies at x 300.
    // Row 39 is the last one shown, and row 40 has the clear colour.
    column(3, 0x00FF00)->setClip(Rect{0, 0, 100, 40});
    // Lies at the origin above the half-red column, so (5, 5) must be white.
    stage.nativeLayer().add<Quad>(10, 10, WHITE);
    const auto canvas = stage.add<Canvas>();
    canvas->beginFill(0xFFFF00);
    // (560, 560) is about 85 from the centre and so inside; (590, 590) is about 127 away and
    // outside, yet still within the circle's bounding square, so a filled square would fail.
    canvas->drawCircle({500, 500}, 100);

    expectPixels({{50, 50, 0x800080},
                  {150, 50, 0xFF00FF},
                  {250, 50, 0x555555},
                  {350, 39, 0x00FF00},
                  {350, 40, 0x0000FF},
                  {5, 5, WHITE},
                  {560, 560, 0xFFFF00},
                  {590, 590, 0x0000FF}});
}

// What lies under a full cover may be skipped, but only while the cover is opaque and unclipped.
// Each step takes away one of these conditions and expects the red quad to come back.
TEST_F(Drawing, OnlyAnOpaqueFillOfTheWholeViewHidesWhatLiesBeneath) {
    stage.add<Quad>(100, 100, 0xFF0000);
    const auto cover = stage.add<Quad>(stage.stageWidth(), stage.stageHeight(), 0x0000FF);
    stage.add<Quad>(10, 10, WHITE);
    expectPixels({{5, 5, WHITE}, {50, 50, 0x0000FF}});
    cover->setAlpha(0.5);
    expectPixels({{50, 50, 0x800080}});
    cover->setAlpha(1);
    cover->setClip(Rect{0, 0, 40, 40});
    // At (500, 500) neither the clipped cover nor the red quad reaches, so the black clear colour
    // shows.
    expectPixels({{20, 20, 0x0000FF}, {50, 50, 0xFF0000}, {500, 500, 0}});
}

TEST_F(Drawing, APageThatWasSetAsideComesBackFromItsFile) {
    const tests::TemporaryFolder folder;
    framedSquare().savePng(folder.path() / "square.png");
    // Plain green on purpose, unlike the file with its red border: red at (1, 1) after setAside
    // can only have come from the file.
    const Texture square(Bitmap(16, 16, GREEN));
    stage.add<Image>(square);
    expectPixels({{1, 1, 0x00FF00}});
    square.page()->setAside(folder.path() / "square.png");
    expectPixels({{1, 1, 0xFF0000}, {8, 8, 0x00FF00}});
}

// The flag follows the last captured picture, so it changes only after another capture. A texture
// that no picture has used is not shown either.
TEST_F(Drawing, APageIsShownWhileThePictureOnTheScreenHasAPartOfIt) {
    const Texture seen(Bitmap(4, 4, GREEN));
    const Texture hidden(Bitmap(4, 4, RED));
    stage.add<Image>(seen);
    const auto image = stage.add<Image>(hidden);
    image->setX(100);
    tests::offscreenWindow().capture(stage);
    EXPECT_TRUE(seen.page()->isShown());
    EXPECT_TRUE(hidden.page()->isShown());

    image->setVisible(false);
    tests::offscreenWindow().capture(stage);
    EXPECT_TRUE(seen.page()->isShown());
    EXPECT_FALSE(hidden.page()->isShown());
    EXPECT_FALSE(Texture(Bitmap(4, 4, RED)).page()->isShown());
}

TEST_F(Drawing, NineSlicesKeepTheirCornersAndTilesRepeat) {
    const Texture square(framedSquare());
    // The stretched middle is 4 wide, which leaves 6 on each side. In a width of 400 the right
    // part starts at 394, so x 395 is source column 11 (green) and 396 is column 12 (red); the
    // same holds for y from 194.
    stage.add<Image>(square, Rect{6, 6, 4, 4})->setSize(400, 200);
    const auto tiled = stage.add<Image>(square);
    tiled->setTileSize(square.size());
    // 40 holds two tiles of 16 and half of a third. Column 24 is 24 - 16 = 8 (green), 30 is 14
    // (red) and 39 is 39 - 32 = 7 (green), while 40 lies outside.
    tiled->setSize(40, 40);
    tiled->setY(300);

    expectPixels({{3, 100, 0xFF0000},
                  {4, 100, 0x00FF00},
                  {395, 195, 0x00FF00},
                  {396, 196, 0xFF0000},
                  {24, 324, 0x00FF00},
                  {30, 324, 0xFF0000},
                  {39, 339, 0x00FF00},
                  {40, 339, 0}});
}

TEST_F(Drawing, AnAtlasRestoresTrimmedFramesAndDrawsInOneCallUntilNothingChanges) {
    const TextureAtlas atlas(framedSquare(), R"(<TextureAtlas>
        <SubTexture name="a/1" x="4" y="4" width="8" height="8" frameX="-20" frameY="-10" frameWidth="50" frameHeight="40"/>
        <SubTexture name="a/0" x="0" y="0" width="16" height="4"/>
        <SubTexture name="b" x="0" y="0" width="1" height="1"/></TextureAtlas>)");
    // Comes back sorted by name: a/0 is first although the XML lists it second.
    const auto frames = atlas.getTextures("a/");
    ASSERT_EQ(frames.size(), 2u);
    // The size is that of the whole frame, not of the 8 by 8 region. The negative offsets put the
    // region at (20, 10), so it covers 20 to 27 across and 10 to 17 down, and the rest of the
    // frame stays empty.
    EXPECT_EQ(frames[1].size(), (Size{50, 40}));
    stage.add<Image>(frames[0]);
    const auto trimmed = stage.add<Image>(frames[1]);
    stage.add<Image>(atlas.getTexture("missing"));
    expectPixels({{1, 1, 0xFF0000}, {19, 12, 0}, {20, 12, 0x00FF00}, {27, 17, 0x00FF00}, {27, 18, 0}});

    // Sets the value it already has, which must not count as a change: present returns 0 calls.
    // After a real move all images go out in 1 call, and the one with the missing name adds none.
    trimmed->setX(0);
    advance(1s);
    EXPECT_EQ(tests::offscreenWindow().present(stage), 0);
    trimmed->setX(1);
    EXPECT_EQ(tests::offscreenWindow().present(stage), 1);
}

// The moving quads at the bottom and the top leave the two still, half-transparent ones in between
// to be kept. Red under half blue is 0x800080, and half green over that is 0x408040; over black
// the same pair gives 0x008040.
TEST_F(Drawing, WhatStaysTheSameIsDrawnOnceYetEveryChangeShows) {
    const auto below = stage.add<Quad>(100, 100, 0xFF0000);
    const auto middle = stage.add<Quad>(400, 400, 0x0000FF);
    middle->setAlpha(0.5);
    const Texture green(Bitmap(4, 4, GREEN));
    const auto top = stage.add<Image>(green);
    top->setSize(400, 400);
    top->setAlpha(0.5);
    // It moves in every frame, so that what stays lies between what changes.
    const auto above = stage.add<Quad>(10, 10, WHITE);
    above->setY(600);
    // The samples are built before the call, so one that uses above->x() holds the place from
    // before this step. After the step that column is vacated (black), while the one 5 further on
    // is covered (white).
    const auto expectNextFrame = [&](std::initializer_list<Sample> samples) {
        above->setX(above->x() + 1);
        expectPixels(samples);
    };

    // The renderer keeps what has stayed for a fifth of a second.
    for (int frame = 0; frame < 12; ++frame) {
        below->setX(frame);
        expectNextFrame(
            {{50, 50, 0x408040}, {200, 50, 0x008040}, {frame + 99, 50, 0x408040}, {frame + 100, 50, 0x008040}});
    }
    // Middle is opaque now and hides the red quad: half green over full blue is 0x008080.
    middle->setAlpha(1);
    for (int frame = 0; frame < 12; ++frame)
        expectNextFrame({{50, 50, 0x008080}, {500, 50, 0}});
    // Changes pixels in the page without touching a display object, so what was kept from the old
    // pixels has to be dropped for this reason alone.
    green.page()->write(0, 0, Bitmap(4, 4, RED));
    expectNextFrame({{50, 50, 0x800080}});
    // The red quad moves under an opaque one, so neither its new place nor its old one may show a
    // trace.
    below->setX(200);
    expectNextFrame({{50, 50, 0x800080}, {250, 50, 0x800080}});
    // Nothing but the moving quad changes now, and what lies beneath it comes from one layer.
    for (int frame = 0; frame < 12; ++frame)
        expectNextFrame(
            {{50, 50, 0x800080}, {450, 50, 0}, {int(above->x()) + 5, 605, WHITE}, {int(above->x()), 605, 0}});
}

TEST_F(Drawing, WhatMovesBeneathAKeptLayerShowsWhereTheLayerLetsItAndNowhereElse) {
    // Beneath: a red band that moves in every frame. Above it, kept: a solid square, a glass one and an added light,
    // with nothing between them.
    const auto band = stage.add<Quad>(900, 200, 0xFF0000);
    // The squares are 300 high and the band only 200, so row 100 shows each one over the band and
    // row 250 shows it without.
    const auto square = [&](double x, double width, Color color) {
        const auto quad = stage.add<Quad>(width, 300, color);
        quad->setX(x);
        return quad;
    };
    square(0, 300, 0x0000FF);
    square(400, 300, 0x00FF00)->setAlpha(0.5);
    square(800, 100, WHITE)->setBlendMode(BlendMode::Add);
    for (int frame = 0; frame < 12; ++frame) {
        // The sample at frame - 1 is the column the band has just left, where a stale piece would
        // show. The one at frame + 905 is just past the band's right edge at frame + 900.
        band->setX(frame);
        expectPixels({{150, 100, 0x0000FF},
                      {frame > 0 ? frame - 1 : 0, 100, 0x0000FF},
                      {350, 100, 0xFF0000},
                      {350, 250, 0},
                      {550, 100, 0x808000},
                      {550, 250, 0x008000},
                      {850, 100, 0xFFFFFF},
                      {850, 250, 0xFFFFFF},
                      {frame + 905, 100, 0}});
    }
}

TEST_F(Drawing, APictureMovingBeneathAKeptSolidSquareShowsItsOwnPixelsAllAroundIt) {
    // Each column and row of the picture has a colour of its own, so a piece of it cut around the square shows
    // whether it took the right part of the picture.
    Bitmap stripes(256, 64);
    // Green runs against red, and blue grows by 4 a row up to 252, so no channel overflows. One
    // row too many already exceeds the tolerance of 2; for columns it takes a shift of 3.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 256; ++x)
            stripes.at(x, y) = {std::uint8_t(x), std::uint8_t(255 - x), std::uint8_t(y * 4), 255};
    const Texture picture(std::move(stripes));
    const auto moving = stage.add<Image>(picture);
    // Kept after a few frames, as they overlap; solid, so that they hide what lies beneath them.
    for (int copy = 0; copy < 3; ++copy) {
        const auto square = stage.add<Quad>(64, 32, 0x0000FF);
        square->setPosition(64, 16);
    }
    // Must use the same formula as the bitmap above, for a column and row of the picture rather
    // than of the screen.
    const auto shown = [](int column, int row) {
        return Color(column) << 16 | Color(255 - column) << 8 | Color(row * 4);
    };
    for (int frame = 0; frame < 12; ++frame) {
        moving->setX(frame);
        // The square covers 64 to 127 across and 16 to 47 down. The samples at 63, 128, 15 and 48
        // are the first pixels outside each edge, and subtracting the frame turns a screen column
        // into one of the picture.
        expectPixels({{80, 30, 0x0000FF},
                      {63, 30, shown(63 - frame, 30)},
                      {128, 30, shown(128 - frame, 30)},
                      {80, 15, shown(80 - frame, 15)},
                      {127, 48, shown(127 - frame, 48)},
                      {200, 60, shown(200 - frame, 60)}});
    }
}

TEST_F(Drawing, AKeptLayerOfTheWholeViewShowsWholeWhatEverWasClippedBeforeIt) {
    // Beneath: a picture of the whole view, which becomes a layer that holds the clear colour. Above it, moving in
    // every frame: a quad clipped to a corner, drawn last.
    const Texture halves([] {
        Bitmap pixels(2, 1, RED);
        pixels.at(1, 0) = GREEN;
        return pixels;
    }());
    const auto field = stage.add<Image>(halves);
    field->setSize(stage.stageWidth(), stage.stageHeight());
    const auto mover = stage.add<Quad>(10, 10, WHITE);
    // Large enough to hide nothing of the quad. It matters only as the last clip of a frame: were
    // it still in force when the next frame draws the layer, the two far samples would be missing.
    mover->setClip(Rect{0, 0, 40, 40});
    const int right = int(stage.stageWidth()) - 20;
    const int low = int(stage.stageHeight()) - 20;
    for (int frame = 0; frame < 12; ++frame) {
        mover->setX(frame);
        expectPixels({{20, low, 0xFF0000}, {right, 20, 0x00FF00}, {frame + 5, 5, WHITE}});
    }
}

// Either side alone is enough to set the mark, and the limit lies between 0.48 and 0.45. The
// turned cases show that the sides are measured along the quad, not along its box on the screen.
TEST_F(Drawing, ABatchIsMarkedShrunkWhenAQuadOfItIsDrawnMoreThanAboutTwiceSmallerThanItsPicture) {
    struct Case {
        Point scale;
        double rotation;
        bool shrunk;
    };
    const Texture square(Bitmap(64, 64, GREEN));
    const auto image = stage.add<Image>(square);
    // The first entry names Case, from which the type of the whole list is deduced; the others
    // cannot do that.
    for (const auto& [scale, rotation, shrunk] : {Case{{1, 1}, 0, false},
                                                  {{0.5, 0.5}, 0, false},
                                                  {{0.48, 0.48}, 0, false},
                                                  {{0.45, 1}, 0, true},
                                                  {{1, 0.45}, 0, true},
                                                  {{0.5, 0.5}, 0.8, false},
                                                  {{0.45, 1}, 1.5, true},
                                                  {{3, 3}, 0.3, false}}) {
        image->setScaleXY(scale.x, scale.y);
        image->setRotation(rotation);
        DrawList list;
        stage.record(list);
        ASSERT_EQ(list.batches.size(), 1u);
        EXPECT_EQ(list.batches[0].shrunk, shrunk) << scale.x << " by " << scale.y << ", turned " << rotation;
    }
}

// Joining an earlier batch saves a draw call but draws the quad earlier. That is allowed only if
// it passes over no batch it overlaps, and if the clip and the desaturation are the same.
TEST_F(Drawing, AQuadJoinsAnEarlierBatchOfItsPageOnlyWhenNothingDrawnSinceLiesUnderIt) {
    enum Look { PLAIN, CLIPPED, GREY, SHRUNK, COVER };
    /// A picture of 100 by 100 at `x` on page `page`; a cover hides the whole view.
    struct Drawn {
        int page;
        double x;
        Look look = PLAIN;
    };
    struct Case {
        const char* name;
        std::vector<Drawn> drawn;
        /// Page and count of quads of each batch, in order.
        std::vector<std::pair<int, int>> batches;
        /// Where each quad of the list lies, in the list's order.
        std::vector<double> xs;
    };
    const std::array<Texture, 3> pages{Texture(Bitmap(100, 100, GREEN)), Texture(Bitmap(100, 100, RED)),
                                       Texture(Bitmap(100, 100, {0, 0, 255, 255}))};
    // In "apart" the quad at 400 joins the batch of the one at 0 and moves ahead of 200. Quads
    // that touch, or lie half a pixel apart, count as overlapping. An overlap with a batch before
    // the one joined does no harm, as that batch is still drawn first.
    const std::vector<Case> cases{
        {"apart", {{0, 0}, {1, 200}, {0, 400}}, {{0, 2}, {1, 1}}, {0, 400, 200}},
        {"overlapping", {{0, 0}, {1, 350}, {0, 400}}, {{0, 1}, {1, 1}, {0, 1}}, {0, 350, 400}},
        {"touching", {{0, 0}, {1, 300}, {0, 400}}, {{0, 1}, {1, 1}, {0, 1}}, {0, 300, 400}},
        {"less than a pixel apart", {{0, 0}, {1, 299.5}, {0, 400}}, {{0, 1}, {1, 1}, {0, 1}}, {0, 299.5, 400}},
        {"past batches that overlap each other",
         {{0, 0}, {1, 50}, {2, 600}, {0, 400}},
         {{0, 2}, {1, 1}, {2, 1}},
         {0, 400, 50, 600}},
        {"over a batch before the one it joins",
         {{2, 600}, {0, 0}, {1, 200}, {0, 600}},
         {{2, 1}, {0, 2}, {1, 1}},
         {600, 0, 600, 200}},
        {"under a batch further back",
         {{0, 0}, {1, 400}, {2, 200}, {0, 420}},
         {{0, 1}, {1, 1}, {2, 1}, {0, 1}},
         {0, 400, 200, 420}},
        {"clipped", {{0, 0}, {1, 200}, {0, 400, CLIPPED}}, {{0, 1}, {1, 1}, {0, 1}}, {0, 200, 400}},
        {"grey", {{0, 0}, {1, 200}, {0, 400, GREY}}, {{0, 1}, {1, 1}, {0, 1}}, {0, 200, 400}},
        {"after a cover",
         {{1, 200}, {0, 0}, {2, 0, COVER}, {0, 0}, {1, 200}, {0, 400}},
         {{0, 2}, {1, 1}},
         {0, 400, 200}},
    };
    for (const Case& test : cases) {
        const auto layer = stage.add<Sprite>();
        for (const auto& [page, x, look] : test.drawn) {
            // Page and x of a cover are ignored. Expected lists hold only what comes after it:
            // neither the cover nor the quads before it leave a batch.
            if (look == COVER) {
                layer->add<Quad>(stage.stageWidth(), stage.stageHeight(), 0x000000);
                continue;
            }
            const auto image = layer->add<Image>(pages[page]);
            image->setX(x);
            if (look == CLIPPED)
                image->setClip(Rect{0, 0, 100, 50});
            image->setDesaturated(look == GREY);
        }
        DrawList list;
        stage.record(list);
        std::vector<std::pair<int, int>> batches;
        for (const DrawList::Batch& batch : list.batches) {
            // Turns the page back into its index in the array, which is how the cases name it.
            const auto page = std::ranges::find(pages, batch.page, &Texture::page) - pages.begin();
            batches.emplace_back(static_cast<int>(page), batch.quadCount);
        }
        std::vector<double> xs;
        // A quad has four vertices, and the first has the quad's left edge as its x.
        for (std::size_t quad = 0; quad < list.vertices.size(); quad += 4)
            xs.push_back(list.vertices[quad].x);
        EXPECT_EQ(batches, test.batches) << test.name;
        EXPECT_EQ(xs, test.xs) << test.name;
        // Without this the next case would record these pictures too.
        layer->dispose();
    }
}

// The third picture passes the batch at 200 and joins the first. Its width of 40 out of 100 must
// mark that batch, although the batch began with a quad at full size, and must leave the other one
// unmarked.
TEST_F(Drawing, AJoinedBatchIsShrunkWhenAnyOfItsQuadsIs) {
    const Texture pages[]{Texture(Bitmap(100, 100, GREEN)), Texture(Bitmap(100, 100, RED))};
    stage.add<Image>(pages[0]);
    stage.add<Image>(pages[1])->setX(200);
    const auto small = stage.add<Image>(pages[0]);
    small->setX(400);
    small->setScaleXY(0.4, 1);
    DrawList list;
    stage.record(list);
    ASSERT_EQ(list.batches.size(), 2u);
    EXPECT_EQ(list.batches[0].quadCount, 2);
    EXPECT_TRUE(list.batches[0].shrunk);
    EXPECT_FALSE(list.batches[1].shrunk);
}

TEST(BadPictures, AreRefused) {
    // Empty, cut off, a wrong root, a scale of zero, and a region that ends at 10 + 7 = 17 in a
    // picture 16 wide.
    for (const char* xml : {"", "<TextureAtlas", "<Other/>", R"(<TextureAtlas scale="0"/>)",
                            R"(<TextureAtlas><SubTexture name="a" x="10" y="0" width="7" height="1"/></TextureAtlas>)"})
        EXPECT_THROW(TextureAtlas(framedSquare(), xml), std::runtime_error) << xml;
    // Starts with a correct PNG signature, so the failure has to come from what follows it.
    EXPECT_THROW(Bitmap::decode("\x89PNG\r\n\x1A\n cut short"), std::runtime_error);
}

} // namespace
} // namespace platform
