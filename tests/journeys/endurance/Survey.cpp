/*
 * Walks the display tree to report what is in view. Both searches go through visitDrawn(), which
 * skips hidden branches whole; findSpots() then keeps the controls that a touch at their middle
 * would reach, and findScenes() the class names of screens, windows and pages.
 */
#include "journeys/endurance/Survey.h"

#include "client/controls/ClosableLayout.h"
#include "client/controls/battle/BattleDeckCard.h"
#include "client/controls/segments/Segment.h"
#include "platform/toolkit/Screen.h"
#include "platform/toolkit/Scroller.h"

#include <typeindex>

#include <cxxabi.h>

namespace tests {

using namespace client;

namespace {

const std::string& classOf(const DisplayObject& object) {
    static std::map<std::type_index, std::string> names;
    // References into a std::map stay valid as it grows, so the cached name can be returned by
    // reference.
    std::string& name = names[typeid(object)];
    if (name.empty()) {
        const std::unique_ptr<char, void (*)(void*)> full(
            abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr), std::free);
        name = full.get();
        // "client::Segment" becomes "Segment". Without a colon, npos + 1 wraps to 0 and nothing is
        // erased.
        name.erase(0, name.rfind(':') + 1);
    }
    return name;
}

template <class... Classes>
bool isA(const DisplayObject& object) {
    return (dynamic_cast<const Classes*>(&object) || ...);
}

/// An administrator knows where the undrawn entry to his tools lies.
constexpr std::string_view HIDDEN_ENTRY = "adminButton";

/// Leaves out the pages that lie beside the stage, with all that is on them.
void visitDrawn(const Sprite& root, const std::function<void(DisplayObject&)>& visit) {
    for (const auto& child : root.children()) {
        if (!child->isVisible() || (child->alpha() == 0 && child->name() != HIDDEN_ENTRY))
            continue;
        if (isA<Segment>(*child) && !child->stage()->localBounds().contains(child->boundsOnStage().center()))
            continue;
        visit(*child);
        if (const auto* sprite = dynamic_cast<const Sprite*>(child.get()))
            visitDrawn(*sprite, visit);
    }
}

// A scroller's own listener does not count, while a deck card counts even without one.
bool answersTouches(const DisplayObject& object) {
    return (object.hasListener(TouchEvent::TOUCH) && !isA<Scroller>(object)) || isA<BattleDeckCard>(object);
}

} // namespace

std::vector<Spot> findSpots(Stage& stage) {
    // Pending layout has to be done first, as the spots are judged by their bounds.
    stage.validate();
    std::vector<Spot> spots;
    visitDrawn(stage, [&](DisplayObject& object) {
        if (!answersTouches(object))
            return;
        const Point middle = object.boundsOnStage().center();
        // The hit must be the object itself or something inside it, so a control covered at its
        // middle is left out.
        if (stage.localBounds().contains(middle) && object.contains(stage.hitTest(middle)))
            spots.push_back(
                {fmt::format("{}/{} {}", classOf(*object.parent()), classOf(object), object.name()), middle});
    });
    return spots;
}

std::set<std::string> findScenes(Stage& stage) {
    std::set<std::string> scenes;
    visitDrawn(stage, [&](const DisplayObject& object) {
        if (isA<Screen, ClosableLayout, Segment>(object))
            scenes.insert(classOf(object));
    });
    return scenes;
}

} // namespace tests
