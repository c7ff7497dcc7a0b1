/*
 * Reads the art table from JSON into one map per card type and answers lookups from it. The
 * constructor turns each field into a text, a number or a list through `read`, and the getters go
 * through `find`. Flame and smoke sizes are fixed in code instead.
 */
#include "client/views/ArtRules.h"

#include "base/Numbers.h"
#include "client/models/AppModel.h"
#include "client/models/Shared.h"
#include "client/utils/AssetPaths.h"
#include "core/battle/Muzzles.h"

#include <nlohmann/json.hpp>

namespace client {

ArtRules::ArtRules(const nlohmann::json& data) {
    if (!data.contains("units"))
        return;
    for (const auto& unit : data["units"]) {
        Entry entry;
        for (const auto& field : unit.items())
            entry[field.key()] = read(field.value());
        // A missing or non-numeric "id" reads as 0, so the unit is filed under type 0.
        const int type = base::toInt(entry["id"].number);
        // The id has to be read before the entry is moved away. A later unit with the same id
        // replaces the earlier one.
        units_[type] = std::move(entry);
    }
}

int ArtRules::getInt(int type, std::string_view attribute) const {
    return base::toInt(getNumber(type, attribute));
}

core::Point3 ArtRules::getFlamePosition(int type, double rad) {
    return core::getFlamePosition(type, rad);
}

double ArtRules::getFlameSize(int type) {
    switch (type) {
    case 101: return 0.8;
    case 104:
    case 111: return 0.7;
    default: return 1;
    }
}

double ArtRules::getSmokeSize(int type) {
    switch (type) {
    case 101: return 0.6;
    case 102: return 1.2;
    case 201: return 0.7;
    case 222: return 0.5;
    default: return 1;
    }
}

ArtRules::Value ArtRules::read(const nlohmann::json& value) {
    if (value.is_string())
        return {.text = value.get<std::string>()};
    if (value.is_number())
        return {.number = value.get<double>()};
    // Anything neither text nor number is taken as a list, from which elements that are not
    // strings are skipped.
    Value sounds;
    for (const auto& name : value)
        if (name.is_string() && AssetPaths::staysInFolder(name.get<std::string>()))
            sounds.list.push_back(name.get<std::string>());
    return sounds;
}

const ArtRules::Value& ArtRules::find(int type, std::string_view attribute) const {
    // Static, because callers receive references into it when a type or attribute is absent.
    static const Value none;
    const auto entry = units_.find(type);
    if (entry == units_.end())
        return none;
    const auto value = entry->second.find(attribute);
    return value == entry->second.end() ? none : value->second;
}

const ArtRules& artRules() {
    if (!appModel().artRules)
        throw std::logic_error("The art rules have not been loaded");
    return *appModel().artRules;
}

} // namespace client
