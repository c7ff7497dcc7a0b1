/*
 * Walks an artboard's JSON tree and builds a matching tree of display objects. init() starts at
 * the top-level children, and createByType() sends each visible node to performGroup(), which
 * comes back to it for the children, or to performShape(), which makes a picture or a drawn
 * canvas. Values are read through tolerant helpers, so an incomplete node yields zeros and empty
 * text instead of an exception.
 */
#include "client/xdloader/XDLoader.h"

#include "base/Numbers.h"
#include "base/Random.h"
#include "platform/display/Canvas.h"

#include <nlohmann/json.hpp>

namespace client {
namespace {

using Json = nlohmann::json;

const Json& at(const Json& node, std::initializer_list<std::string_view> path) {
    // The result is a reference, so the null for a missing path has to outlive the call. find() on
    // a value that is not an object gives end(), so a wrong type on the way counts as missing too.
    static const Json none;
    const Json* reached = &node;
    for (const std::string_view key : path) {
        const auto found = reached->find(key);
        if (found == reached->end())
            return none;
        reached = &*found;
    }
    return *reached;
}

double asNumber(const Json& value) {
    return value.is_number() ? value.get<double>() : 0;
}

double number(const Json& node, std::string_view key) {
    return asNumber(at(node, {key}));
}

std::string text(const Json& node, std::initializer_list<std::string_view> path) {
    const Json& value = at(node, path);
    return value.is_string() ? value.get<std::string>() : "";
}

Rect rectOf(const Json& shape) {
    return {number(shape, "x"), number(shape, "y"), number(shape, "width"), number(shape, "height")};
}

XDLoader::Radii radiiOf(const Json& radius) {
    XDLoader::Radii radii{};
    for (std::size_t corner = 0; corner < radii.size(); ++corner)
        radii[corner] = asNumber(radius.is_array() && corner < radius.size() ? radius[corner] : radius);
    return radii;
}

Ref<DisplayObject> makePicture(const Json& node) {
    const Rect rect = rectOf(at(node, {"shape"}));
    const auto image = make<Image>(getTexture(text(node, {"style", "fill", "pattern", "meta", "ux", "uid"})));
    image->setPosition(rect.x, rect.y);
    XDLoader::performTransform(*image, node);
    image->setSize(rect.width, rect.height);
    return image;
}

Ref<DisplayObject> makeDrawing(const Json& node) {
    const auto canvas = make<Canvas>();
    XDLoader::performTransform(*canvas, node);
    canvas->beginFill(XDLoader::getColor(at(node, {"style", "fill"})));
    const Json& shape = at(node, {"shape"});
    const std::string type = text(shape, {"type"});
    // The rounded case has to be tested before the plain one, and contains() has to come before
    // the subscript, which on constant JSON requires the key to exist. Another type leaves the
    // canvas empty.
    if (type == XDLoader::TYPE_SHAPE_CIRCLE)
        canvas->drawCircle({number(shape, "cx"), number(shape, "cy")}, number(shape, "r"));
    else if (type == XDLoader::TYPE_SHAPE_RECT && shape.contains("r"))
        XDLoader::drawRoundRectangle(*canvas, rectOf(shape), radiiOf(shape["r"]));
    else if (type == XDLoader::TYPE_SHAPE_RECT)
        canvas->drawRectangle(rectOf(shape));
    return canvas;
}

} // namespace

void XDLoader::init(const Json& artboard) {
    version = text(artboard, {"version"});
    // Nothing is removed first, so a second call adds to the earlier children.
    for (const Json& node : at(artboard, {"children"}))
        createByType(*this, node);
}

void XDLoader::createByType(Sprite& root, const Json& node) {
    // Only an explicit false hides a node; a missing flag is null, which does not equal false.
    if (at(node, {"visible"}) == false)
        return;
    const std::string type = text(node, {"type"});
    if (type == TYPE_SHAPE)
        performShape(root, node);
    else if (type == TYPE_GROUP || type == TYPE_ARTBOARD)
        performGroup(root, node);
}

void XDLoader::performGroup(Sprite& root, const Json& node) {
    const auto group = root.add<Sprite>();
    group->setName(text(node, {"name"}));
    performTransform(*group, node);
    // The children lie under a key named like the type, as in group.children or artboard.children.
    // The path holds only views, so the text is kept in a variable.
    const std::string type = text(node, {"type"});
    for (const Json& child : at(node, {type, "children"}))
        createByType(*group, child);
}

void XDLoader::performShape(Sprite& root, const Json& node) {
    const bool isPicture = text(node, {"style", "fill", "type"}) == TYPE_STYLE_PATTERN;
    const auto display = isPicture ? makePicture(node) : makeDrawing(node);
    // A missing opacity must not be read as 0, which would hide the shape.
    if (const Json& opacity = at(node, {"style", "opacity"}); opacity.is_number())
        display->setAlpha(asNumber(opacity));
    display->setName(text(node, {"name"}));
    root.addChild(display);
}

void XDLoader::performTransform(DisplayObject& display, const Json& node) {
    if (const Json& m = at(node, {"transform"}); m.is_object())
        display.setMatrix(
            {number(m, "a"), number(m, "b"), number(m, "c"), number(m, "d"), number(m, "tx"), number(m, "ty")});
}

void XDLoader::drawRoundRectangle(Canvas& canvas, const Rect& rect, const Radii& radii) {
    const auto [topLeft, topRight, bottomRight, bottomLeft] = radii;
    const double left = rect.x, top = rect.y, right = rect.right(), bottom = rect.bottom();
    // The circles fill the corners that the eight-sided polygon cuts off. For a 100 by 50
    // rectangle at 0, 0 with radii of 10, the polygon starts (10, 0), (90, 0), (100, 10), (100,
    // 40). Two radii on one side must not add up to more than its length, or the polygon crosses
    // itself.
    canvas.drawCircle({left + topLeft, top + topLeft}, topLeft);
    canvas.drawCircle({right - topRight, top + topRight}, topRight);
    canvas.drawCircle({right - bottomRight, bottom - bottomRight}, bottomRight);
    canvas.drawCircle({left + bottomLeft, bottom - bottomLeft}, bottomLeft);
    canvas.drawPolygon({{left + topLeft, top},
                        {right - topRight, top},
                        {right, top + topRight},
                        {right, bottom - bottomRight},
                        {right - bottomRight, bottom},
                        {left + bottomLeft, bottom},
                        {left, bottom - bottomLeft},
                        {left, top + topLeft}});
}

Color XDLoader::getColor(const Json& fill) {
    if (text(fill, {"type"}) != TYPE_STYLE_SOLID)
        return base::Random::shared().between(0, WHITE);
    const Json& value = at(fill, {"color", "value"});
    return toRgb(base::toInt(number(value, "r")), base::toInt(number(value, "g")), base::toInt(number(value, "b")));
}

Color XDLoader::toRgb(int r, int g, int b) {
    // Channels are expected within 0 to 255: 255, 128, 0 gives 0xFF8000. A larger green or blue
    // would spill into the channel above it.
    return (Color(r) << 16 | Color(g) << 8 | Color(b)) & WHITE;
}

} // namespace client
