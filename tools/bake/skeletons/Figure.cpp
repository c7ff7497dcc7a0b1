/*
 * Reads an XML figure into the bones, slots and animations of a skeleton armature, and hands its
 * drawings to a Sheet. readFigure expands the variants as text, then runs a FigureReader on each
 * resulting document, or on the source itself if it has none. The reader adds pictures first and
 * then walks the bones recursively, passing down an origin that turns nested offsets into figure
 * coordinates. Animations come last, because their tracks name bones found on that walk.
 */
#include "skeletons/Figure.h"

#include "common/Parsing.h"
#include "skeletons/Motion.h"
#include "skeletons/Sheet.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <set>
#include <sstream>

namespace bake {
namespace {

using nlohmann::json;

/// A pair such as "12 -40"; zeros when the attribute is absent.
struct Offset {
    double x = 0;
    double y = 0;
};

// An absent attribute is fine, but one that is present must start with two numbers.
Offset offsetOf(pugi::xml_attribute attribute) {
    Offset offset;
    if (attribute && !(std::istringstream(attribute.value()) >> offset.x >> offset.y)) {
        throw std::runtime_error(fmt::format("{} needs two numbers", attribute.name()));
    }
    return offset;
}

// Without a box the result is empty, which makes Sheet::add measure the drawing.
std::optional<Box> boxOf(pugi::xml_node node) {
    Box box;
    if (!node.attribute("box")) {
        return std::nullopt;
    }
    if (!(std::istringstream(node.attribute("box").value()) >> box.x >> box.y >> box.width >> box.height)) {
        throw std::runtime_error("box needs four numbers");
    }
    return box;
}

// Raw format adds no indentation or line breaks. Sheet compares this text to find equal drawings,
// so a change of format affects which ones are shared.
std::string contentOf(pugi::xml_node node) {
    std::ostringstream text;
    for (const pugi::xml_node child : node.children()) {
        child.print(text, "", pugi::format_raw);
    }
    return text.str();
}

bool is(pugi::xml_node node, std::string_view name) {
    return node.name() == name;
}

/// What a slot or a picture draws, or all that a bone shows at rest.
std::string drawingOf(pugi::xml_node node) {
    if (is(node, "slot") || is(node, "picture")) {
        return fmt::format(R"(<g class="{}">{}</g>)", node.attribute("class").value(), contentOf(node));
    }
    std::string parts;
    for (const pugi::xml_node child : node.children()) {
        // A bone with a rest alpha of 0 is left out together with everything below it.
        if (is(child, "slot") || (is(child, "bone") && child.attribute("alpha").as_double(1) > 0)) {
            parts += drawingOf(child);
        }
    }
    const Offset at = offsetOf(node.attribute("at"));
    return fmt::format(R"svg(<g transform="translate({} {})">{}</g>)svg", at.x, at.y, parts);
}

// Serves one document, whose nodes it holds as handles, so the document must outlive it. Call
// readPictures before readArmature: a slot with a display needs its picture on the sheet already.
class FigureReader {
public:
    FigureReader(std::string name, pugi::xml_node root, Sheet& sheet)
        : name_(std::move(name)), root_(root), sheet_(sheet), scale_(root.attribute("scale").as_double(1)) {}

    void readPictures() const {
        for (const pugi::xml_node picture : root_.children("picture")) {
            sheet_.add(sketchOf(picture), picture.attribute("name").value());
        }
        // The still is the whole figure at rest, drawn as one more named picture.
        if (const pugi::xml_attribute still = root_.attribute("still")) {
            sheet_.add(sketchOf(root_), still.value());
        }
    }

    void readArmature(json& armature) {
        // A figure shows only in its own animations, so that several can share an armature.
        armature["bones"].push_back(
            {{"name", name_}, {"pivot", {0, 0}}, {"scaleX", scale_}, {"scaleY", scale_}, {"alpha", 0}});
        // Fills bones_, against which boneNamed checks the tracks below, so it must run before the
        // animations are read.
        readChildren(armature, root_, name_, {});
        for (const pugi::xml_node node : root_.children("animation")) {
            json motion = readMotion(node.text().get(), toNumber(node.attribute("duration").value()),
                                     [this](const std::string& bone) { return boneNamed(bone); });
            motion["playTimes"] = node.attribute("plays").as_int(1);
            // Lifts the root bone from its rest alpha of 0 to 1 from the first moment of this
            // figure's own animation.
            motion["tracks"].push_back({{"bone", name_}, {"channel", "alpha"}, {"keys", json::array({{0, 1}})}});
            // An animation already stored in the armature under this name is replaced.
            armature["animations"][node.attribute("name").value()] = motion;
        }
    }

private:
    // The figure's defs go into each drawing, since each is rendered as a document of its own. The
    // density is the node's, else the root's, else 1.
    Sketch sketchOf(pugi::xml_node node) const {
        return {.svg = "<defs>" + contentOf(root_.child("defs")) + "</defs>" + drawingOf(node),
                .density = node.attribute("density").as_double(root_.attribute("density").as_double(1)),
                .scale = scale_,
                .box = boxOf(node)};
    }

    // Puts the figure's name in front, so bone "arm" of figure "knight" becomes "knight/arm". Also
    // serves as the lookup for readMotion, where an unknown bone must fail.
    std::string boneNamed(const std::string& bone) const {
        if (!bones_.contains(bone)) {
            throw std::runtime_error("unknown bone " + bone);
        }
        return name_ + "/" + bone;
    }

    // The origin is the sum of the at offsets down to this parent. Directly under the root, other
    // elements such as defs or animation are skipped; inside a bone they are an error.
    void readChildren(json& armature, pugi::xml_node parent, const std::string& bone, Offset origin) {
        for (const pugi::xml_node node : parent.children()) {
            if (is(node, "bone")) {
                readBone(armature, node, bone, origin);
            } else if (is(node, "slot")) {
                armature["slots"].push_back(readSlot(node, bone, origin));
            } else if (parent != root_) {
                throw std::runtime_error(fmt::format("{} holds a {} outside a slot", bone, node.name()));
            }
        }
    }

    void readBone(json& armature, pugi::xml_node node, const std::string& parent, Offset origin) {
        const std::string name = node.attribute("name").value();
        // The set holds the short names, and boneNamed below accepts the name only once it is in
        // there.
        if (!bones_.insert(name).second) {
            throw std::runtime_error("two bones are named " + name);
        }
        const Offset at = offsetOf(node.attribute("at"));
        const Offset pivot = offsetOf(node.attribute("pivot"));
        // With an origin of 5 20, a bone at 10 0 has its origin at 15 20, and a pivot of 0 -3
        // lands on 15 17. The pivot doesn't move the children, which get the origin alone.
        origin = {origin.x + at.x, origin.y + at.y};
        json bone{{"name", boneNamed(name)}, {"parent", parent}, {"pivot", {origin.x + pivot.x, origin.y + pivot.y}}};
        for (const char* channel : {"rotation", "skew", "scaleX", "scaleY", "alpha"}) {
            // Only channels that the source gives are written.
            if (const pugi::xml_attribute rest = node.attribute(channel)) {
                bone[channel] = toNumber(rest.value());
            }
        }
        armature["bones"].push_back(bone);
        readChildren(armature, node, boneNamed(name), origin);
    }

    // Without a display, the slot's own content becomes a picture and brings its box. With one,
    // the slot shows a picture already on the sheet in the box given here.
    json readSlot(pugi::xml_node node, const std::string& bone, Offset origin) const {
        const std::string display = node.attribute("display").value();
        if (!display.empty() && !(sheet_.has(display) && boxOf(node))) {
            throw std::runtime_error("the display " + display + " needs a box, and a picture of that name before it");
        }
        const auto [region, box] = display.empty() ? sheet_.add(sketchOf(node)) : Sheet::Region{display, *boxOf(node)};
        // The box is moved from the bone's coordinates to the figure's. Comparing with a
        // string_view compares the text of blend, not two pointers.
        return {{"name", node.attribute("name").value()},
                {"bone", bone},
                {"display", region},
                {"box", {origin.x + box.x, origin.y + box.y, box.width, box.height}},
                {"tint", node.attribute("tint").as_uint(0xFFFFFF)},
                {"additive", node.attribute("blend").value() == std::string_view("add")}};
    }

    std::string name_;
    pugi::xml_node root_;
    Sheet& sheet_;
    double scale_;
    std::set<std::string> bones_;
};

/// The source with the value of each of the variant's attributes in place of "{attribute}".
std::string filledIn(std::string source, pugi::xml_node variant) {
    for (const pugi::xml_attribute attribute : variant.attributes()) {
        const std::string mark = fmt::format("{{{}}}", attribute.name());
        const std::string value = attribute.value();
        // Goes on behind the inserted value, so a value that contains its own mark can't cause an
        // endless loop.
        for (auto at = source.find(mark); at != std::string::npos; at = source.find(mark, at + value.size())) {
            source.replace(at, mark.size(), value);
        }
    }
    return source;
}

} // namespace

// Variants share the sheet, so a named picture needs a variant's mark in its name, or the second
// variant fails on the duplicate.
void readFigure(const std::string& name, const std::string& source, json& armatures, Sheet& sheet) {
    const auto read = [&](const pugi::xml_document& document) {
        FigureReader reader(name, document.document_element(), sheet);
        reader.readPictures();
        if (const pugi::xml_attribute armature = document.document_element().attribute("armature")) {
            reader.readArmature(armatures[armature.value()]);
        }
    };
    // The variant nodes point into this document, so it has to live until the loop is done.
    const pugi::xml_document document = parseXml(source);
    const auto variants = document.document_element().children("variant");
    for (const pugi::xml_node variant : variants) {
        read(parseXml(filledIn(source, variant)));
    }
    if (variants.empty()) {
        read(document);
    }
}

} // namespace bake
