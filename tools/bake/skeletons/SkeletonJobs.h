#pragma once

#include "common/Job.h"

namespace bake {

/// One job for each folder of "skeletons": it writes "<folder>_ske" and the atlas "<folder>_tex".
std::vector<Job> skeletonJobs(const std::filesystem::path& content);

} // namespace bake
