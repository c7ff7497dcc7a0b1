#pragma once

#include "common/Job.h"

namespace bake {

/// The jobs of every baker for one content folder.
std::vector<Job> allJobs(const std::filesystem::path& content);

} // namespace bake
