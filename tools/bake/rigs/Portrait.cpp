/*
 * Paints a portrait in three layers: a sunburst, a faint shadow of the figure and the figure
 * itself. drawPortrait poses the scene through the source's rig at time 0 and has drawToon render
 * it for both teams, of which only the blue image is kept. Every layer is as large as the picture,
 * so they share one origin.
 */
#include "rigs/Portrait.h"

#include "rigs/Toon.h"

namespace bake::rigs {
namespace {

constexpr int WIDTH = 300;
constexpr int HEIGHT = 432;
constexpr float ELEVATION = 12;
constexpr float DEFAULT_YAW = 216;
constexpr float PORTRAIT_OUTLINE = 4.5f;
constexpr int RAYS = 12;
constexpr Vec3 SUN{WIDTH / 2.f, HEIGHT * 0.4f};

Image sunburst(Vec3 light, Vec3 dark) {
    Image image(WIDTH, HEIGHT);
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            const Vec3 from = Vec3{x + 0.5f, y + 0.5f} - SUN;
            const float distance = length(from);
            // The product changes by about one per pixel across a ray's edge at any distance, so
            // the edge stays some two pixels soft all the way out. RAYS must be whole, or a seam
            // shows where atan2 jumps.
            const float ray = smoothstep(-1, 1, std::sin(std::atan2(from.y, from.x) * RAYS) * distance / RAYS);
            const Vec3 sky = mix(light, dark, smoothstep(HEIGHT * 0.12f, HEIGHT * 0.62f, distance));
            image.at(x, y) = toPixel(mix(sky, mix(light, {1, 1, 1}, 0.5f), ray * 0.18f));
        }
    }
    return image;
}

Image backdropOf(const Statement& portrait) {
    const auto sky = portrait.options.find("sky");
    // A missing option and one without a comma both end as npos, so one check refuses both.
    const std::size_t comma = sky == portrait.options.end() ? std::string::npos : sky->second.find(',');
    if (comma == std::string::npos) {
        portrait.fail("a portrait needs sky=LIGHT,DARK");
    }
    return sunburst(parseColor(portrait, sky->second.substr(0, comma)).color[BLUE],
                    parseColor(portrait, sky->second.substr(comma + 1)).color[BLUE]);
}

Image shadowOf(Image image) {
    for (Pixel& pixel : image.pixels()) {
        pixel = {20, 10, 50, static_cast<std::uint8_t>(pixel.a / 4)};
    }
    return image;
}

} // namespace

Image drawPortrait(const Source& source) {
    const Statement& portrait = source.require("portrait");
    portrait.allowOnly({"sky", "focus", "span", "yaw"});
    const Node scene = portrait.children.empty() ? Node::ofPart("figure", portrait.place) : Node::under(portrait);
    // The right-hand transform acts first: the focus goes to the origin, which the camera puts at
    // its pivot, and the scene turns around it.
    const Transform placing = Transform::turn({0, 0, portrait.numberOption("yaw", DEFAULT_YAW)}) *
                              Transform::move(portrait.vectorOption("focus", {}) * -1);
    const Camera camera{.width = WIDTH,
                        .height = HEIGHT,
                        .pivot = {WIDTH / 2.f, HEIGHT / 2.f},
                        .zoom = 1.f * WIDTH / portrait.countOption("span", 128),
                        .elevation = ELEVATION,
                        .outline = PORTRAIT_OUTLINE};
    const Image figure = drawToon(source.rig.pose(scene, source.rig.motionOf(portrait), 0, placing), camera)[BLUE];

    Image image = backdropOf(portrait);
    image.draw(shadowOf(figure), 6, 10);
    image.draw(figure, 0, 0);
    return image;
}

} // namespace bake::rigs
