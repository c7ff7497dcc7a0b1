#pragma once

#include "common/Job.h"

namespace bake {

/// Copies what needs no baking: content/app, content/served and the system's fonts that content/fonts.txt names.
std::vector<Job> fileJobs(const std::filesystem::path& content);

} // namespace bake
