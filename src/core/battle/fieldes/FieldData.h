#pragma once

#include "core/utils/Point2.h"
#include "core/utils/lists/IntList.h"
#include "tessels/Tessels2d.h"

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace core {

/// The map of one battle, with the two worlds in which its bodies collide.
class FieldData {
public:
    /// Reads an artboard document. Throws `std::invalid_argument`, saying why, for a map that cannot be played on.
    FieldData(int battleMode, std::string document);

    bool isOperation() const { return false; }

    int targetCount() const { return static_cast<int>(targets.size() / 2); }
    /// Throws `std::out_of_range` when the map has no such pair.
    Point2 target(int pair) const;
    /// The air for a card whose altitude is below 0, else the ground.
    tessels::Tessels2d& worldAt(double altitude) { return altitude < 0 ? air : ground; }

    int mode;
    std::string mapData;
    /// The parsed document, from which the map is drawn.
    std::shared_ptr<const nlohmann::json> json;
    /// Seconds after the start: index 1 begins the final elixir rate, 2 ends regular time and 3 the extra time.
    IntList times{60, 120, 180, 240};
    /// x and y in turn of the points that units walk to, the document's last first. Side 0 ends at pair 1 and side 1
    /// at pair 0; a hero at the pair of its id.
    std::vector<double> targets;
    tessels::Tessels2d air;
    /// The obstacles, then the units.
    tessels::Tessels2d ground;

private:
    void readNodes(const nlohmann::json& nodes);
};

} // namespace core
