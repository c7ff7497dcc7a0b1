#pragma once

#include "common/Job.h"

namespace bake {

/// From content/units: an atlas for each card that stands on the field, the card portraits, the battle's effects
/// with their particle settings, and "arts-rules".
std::vector<Job> rigJobs(const std::filesystem::path& content);

} // namespace bake
