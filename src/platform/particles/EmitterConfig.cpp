/*
 * Turns particle settings in JSON or XML into one configuration. Both formats are reduced to a
 * lookup that yields a number for a setting and component, so a single reader checks the values
 * and converts degrees to radians. Errors thrown during the lookups are caught in one place,
 * reported under the asset's name and answered with a default configuration, whose capacity of 0
 * emits nothing.
 */
#include "platform/particles/EmitterConfig.h"

#include "platform/assets/MissingAssets.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <cmath>
#include <functional>
#include <numbers>

namespace platform {
namespace {

// An angle of 90 in the settings becomes about 1.571.
constexpr double DEGREE = std::numbers::pi / 180;
constexpr int MAX_CAPACITY = 10'000;
/// The destination factor of a blend that keeps all that lies beneath.
constexpr double BLEND_ONE = 1;

/// Gives a setting, or one component of it such as "x" or "red".
using Lookup = std::function<double(const std::string& setting, const std::string& component)>;

// A setting that is left out reads as 0, which passes as the emitter type but not as the particle
// count, so empty settings are rejected.
EmitterConfig read(const Lookup& lookup) {
    const auto number = [&](const char* setting, const char* component = "") {
        const double value = lookup(setting, component);
        if (!std::isfinite(value))
            throw std::runtime_error(fmt::format("{} is no number", setting));
        return value;
    };
    const auto point = [&](const char* setting) { return Point{number(setting, "x"), number(setting, "y")}; };
    const auto color = [&](const char* setting) {
        return ParticleColor{number(setting, "red"), number(setting, "green"), number(setting, "blue"),
                             number(setting, "alpha")};
    };
    const double capacity = number("maxParticles");
    // The range is tested on the double, before the cast to int, which is undefined for values
    // that do not fit. The cast cuts off a fraction: 10.7 gives 10, while 0.5 is refused here.
    if (number("emitterType") != 0 || capacity < 1 || capacity > MAX_CAPACITY)
        throw std::runtime_error(fmt::format("not a gravity emitter of 1 to {} particles", MAX_CAPACITY));
    return {.capacity = static_cast<int>(capacity),
            .duration = number("duration"),
            .lifespan = number("particleLifespan"),
            .lifespanVariance = number("particleLifespanVariance"),
            .positionVariance = point("sourcePositionVariance"),
            .emitAngle = number("angle") * DEGREE,
            .emitAngleVariance = number("angleVariance") * DEGREE,
            .speed = number("speed"),
            .speedVariance = number("speedVariance"),
            .gravity = point("gravity"),
            .radialAcceleration = number("radialAcceleration"),
            .radialAccelerationVariance = number("radialAccelVariance"),
            .tangentialAcceleration = number("tangentialAcceleration"),
            .tangentialAccelerationVariance = number("tangentialAccelVariance"),
            .startSize = number("startParticleSize"),
            .startSizeVariance = number("startParticleSizeVariance"),
            .endSize = number("finishParticleSize"),
            .endSizeVariance = number("finishParticleSizeVariance"),
            .startRotation = number("rotationStart") * DEGREE,
            .startRotationVariance = number("rotationStartVariance") * DEGREE,
            .endRotation = number("rotationEnd") * DEGREE,
            .endRotationVariance = number("rotationEndVariance") * DEGREE,
            .startColor = color("startColor"),
            .startColorVariance = color("startColorVariance"),
            .endColor = color("finishColor"),
            .endColorVariance = color("finishColorVariance"),
            .additive = number("blendFuncDestination") == BLEND_ONE};
}

EmitterConfig readOrReport(std::string_view name, const Lookup& lookup) {
    try {
        return read(lookup);
    } catch (const std::exception& error) {
        reportMissingAsset("file", fmt::format("{} (malformed: {})", name, error.what()));
        return {};
    }
}

} // namespace

EmitterConfig EmitterConfig::fromJson(const nlohmann::json& settings, std::string_view name) {
    // The format's keys are "gravityx" but "startColorRed".
    return readOrReport(name, [&](const std::string& setting, std::string component) {
        // The length tells the two spellings apart: "x" stays as it is and "red" becomes "Red". An
        // empty component fails the test too.
        if (component.size() > 1)
            component[0] = static_cast<char>(std::toupper(component[0]));
        // A missing key gives 0, but a value of the wrong type, or settings that are no object,
        // throw and so end in the report.
        return settings.value(setting + component, 0.0);
    });
}

EmitterConfig EmitterConfig::parse(std::string_view text, std::string_view name) {
    // The JSON parse runs outside the reporting function, so its exceptions are turned off: broken
    // text gives a discarded value, on which the first lookup throws. The last argument admits
    // comments.
    if (!text.starts_with('<'))
        return fromJson(nlohmann::json::parse(text, nullptr, false, true), name);
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    return readOrReport(name, [&](const std::string& setting, const std::string& component) {
        // Checked inside the lookup, so that the failure is thrown where it is caught and
        // reported.
        if (!parsed)
            throw std::runtime_error(parsed.description());
        const pugi::xml_node element = document.document_element().child(setting.c_str());
        return element.attribute(component.empty() ? "value" : component.c_str()).as_double();
    });
}

} // namespace platform
