/*
 * Replaces the place and scatter elements of an SVG tree with use elements that refer to props.
 * Each such element yields points, either listed or scattered over a box, then their mirror
 * images, and then a prop, a scale and a colour for each point. The choices come from a generator
 * seeded with the text of the element's place, so the same input gives the same scenery on each
 * run.
 */
#include "maps/Scenery.h"

#include "maps/Geometry.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>

namespace bake::maps {
namespace {

/// The player's side is always drawn at the bottom.
constexpr const char* PLAYER_COLOUR = "#3b8ff5";
constexpr const char* OPPONENT_COLOUR = "#f04a48";

struct Prop {
    std::string id;
    Point foot;
    double scale = 1;
    std::string colour;
};

/// Chance for one element, seeded by its own place so that editing one element leaves the others as they are.
class Dice {
public:
    explicit Dice(std::string_view place) {
        std::seed_seq seed(place.begin(), place.end());
        random_.seed(seed);
    }

    double between(double low, double high) {
        return std::lerp(low, high, static_cast<double>(random_()) / std::mt19937::max());
    }

    /// One word of a list, or nothing from an empty one.
    std::string oneOf(const std::string& list) {
        std::istringstream stream(list);
        const std::vector<std::string> words{std::istream_iterator<std::string>(stream), {}};
        // An empty list takes no number from the generator, while a list of one word does, so
        // giving an element its first colour shifts its later choices.
        return words.empty() ? std::string() : words[random_() % words.size()];
    }

private:
    std::mt19937 random_;
};

/// A grid over the box, with every other row shifted by half a gap and every point shaken by the jitter.
std::vector<Point> scatteredPoints(pugi::xml_node scatter, Dice& dice) {
    const Box box = readBox(scatter.attribute("box").value());
    const double gap = scatter.attribute("gap").as_double();
    // A missing gap reads as 0, with which the loops below would never end.
    if (gap < 1) {
        throw std::runtime_error("a scatter needs a gap");
    }
    const double shake = scatter.attribute("jitter").as_double() * gap / 2;
    std::vector<Point> points;
    for (int row = 0; row * gap <= box.height; ++row) {
        // With a gap of 40 and a width of 100, even rows have points at 0, 40 and 80, odd ones at
        // 20, 60 and 100. A box narrower than the gap gets no indent, which could leave its odd
        // rows empty.
        const double indent = row % 2 == 1 && box.width >= gap ? gap / 2 : 0;
        for (double x = indent; x <= box.width; x += gap) {
            points.push_back(
                {box.x + x + dice.between(-shake, shake), box.y + row * gap + dice.between(-shake, shake)});
        }
    }
    return points;
}

void addMirrorImages(std::vector<Point>& points, std::string_view axes) {
    for (const char axis : axes) {
        // Walks over a copy, because adding to the list can invalidate its iterators. The second
        // axis also mirrors the images from the first, so "xy" makes four points of one.
        for (const Point point : std::vector(points)) {
            points.push_back(axis == 'x' ? Point{FIELD_WIDTH - point.x, point.y}
                                         : Point{point.x, FIELD_HEIGHT - point.y});
        }
    }
}

void addProps(std::vector<Prop>& props, pugi::xml_node element) {
    const pugi::xml_attribute at = element.attribute("at");
    Dice dice(at ? at.value() : element.attribute("box").value());
    std::vector<Point> points = at ? readPoints(at.value()) : scatteredPoints(element, dice);
    addMirrorImages(points, element.attribute("mirror").value());
    // One number gives a fixed scale, two give a range, and none leaves a scale of 1.
    const std::vector<double> scales = readNumbers(element.attribute("scale").value());
    for (const Point foot : points) {
        Prop prop{.id = dice.oneOf(element.attribute("prop").value()),
                  .foot = foot,
                  .scale = scales.empty() ? 1 : dice.between(scales.front(), scales.back()),
                  .colour = dice.oneOf(element.attribute("color").value())};
        // Judged after mirroring, so an image on the other half gets the other colour. A foot at
        // exactly y = 600 counts as the opponent's.
        if (prop.colour == "team") {
            prop.colour = foot.y > FIELD_HEIGHT / 2 ? PLAYER_COLOUR : OPPONENT_COLOUR;
        }
        props.push_back(std::move(prop));
    }
}

} // namespace

void plantScenery(pugi::xml_node node) {
    std::vector<Prop> props;
    // The children are copied first, since the loop removes some of them.
    for (const pugi::xml_node child : std::vector(node.begin(), node.end())) {
        const std::string_view name = child.name();
        if (name == "place" || name == "scatter") {
            addProps(props, child);
            node.remove_child(child);
        } else {
            plantScenery(child);
        }
    }
    // Props further down are drawn later and so cover those behind them. The order holds within
    // one parent element, and all of its props come after its other children.
    std::ranges::stable_sort(props, {}, [](const Prop& prop) { return prop.foot.y; });
    for (const Prop& prop : props) {
        pugi::xml_node use = node.append_child("use");
        use.append_attribute("href") = ("#" + prop.id).c_str();
        use.append_attribute("transform") =
            fmt::format("translate({:.1f} {:.1f}) scale({:.2f})", prop.foot.x, prop.foot.y, prop.scale).c_str();
        if (!prop.colour.empty()) {
            use.append_attribute("color") = prop.colour.c_str();
        }
    }
}

} // namespace bake::maps
