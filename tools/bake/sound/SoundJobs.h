#pragma once

#include "common/Job.h"

namespace bake {

/// One job for each recipe file in sounds/dashboard (downloaded at login) and sounds/battle (before a battle).
std::vector<Job> soundJobs(const std::filesystem::path& content);

} // namespace bake
