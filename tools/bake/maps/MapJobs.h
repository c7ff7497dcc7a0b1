#pragma once

#include "common/Job.h"

namespace bake {

/// One job for each SVG file directly in maps/, which gives the map's artboard and its atlas.
std::vector<Job> mapJobs(const std::filesystem::path& content);

} // namespace bake
