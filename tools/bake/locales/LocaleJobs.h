#pragma once

#include "common/Job.h"

namespace bake {

/// Merges content/locales/<locale>/<area>.json into one file for each locale. Fails when a key is
/// defined twice, is missing from a locale, or has different numbers of "#" in two locales.
std::vector<Job> localeJobs(const std::filesystem::path& content);

} // namespace bake
