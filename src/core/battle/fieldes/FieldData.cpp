/*
 * Parses a battle's map and collects its obstacles, as bodies of the ground world, and the points
 * that units walk to. All reading happens in the constructor, which refuses a map with fewer than
 * two targets, so both sides have somewhere to go.
 */
#include "core/battle/fieldes/FieldData.h"

#include "core/battle/fieldes/Obstacle.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace core {

FieldData::FieldData(int battleMode, std::string document) : mode(battleMode), mapData(std::move(document)) {
    try {
        json = std::make_shared<const nlohmann::json>(nlohmann::json::parse(mapData));
        readNodes(json->at("children").at(0).at("artboard").at("children"));
        if (targetCount() < 2)
            throw std::invalid_argument("it needs a target for each side");
    } catch (const std::exception& error) {
        throw std::invalid_argument(fmt::format("The map of mode {} is unusable: {}", mode, error.what()));
    }
}

void FieldData::readNodes(const nlohmann::json& nodes) {
    for (const auto& node : nodes) {
        const auto name = node.find("name");
        if (name == node.end())
            continue;
        if (*name == "obstacle") {
            ground.add(base::make<Obstacle>(node));
        } else if (*name == "target") {
            const auto& transform = node.at("transform");
            // Both numbers go in at the front together, which keeps x before y: the targets (1, 2)
            // and (3, 4) are stored as 3, 4, 1, 2.
            targets.insert(targets.begin(), {transform.at("tx").get<double>(), transform.at("ty").get<double>()});
        }
    }
}

Point2 FieldData::target(int pair) const {
    if (pair < 0 || pair >= targetCount())
        throw std::out_of_range(fmt::format("The map of mode {} has no target {}", mode, pair));
    return {targets[2 * pair], targets[2 * pair + 1]};
}

} // namespace core
