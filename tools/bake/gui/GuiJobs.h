#pragma once

#include "common/Job.h"

namespace bake {

/// The atlas "gui-0" from content/gui, and the app's loose pictures (icon, splash) from content/pictures.
std::vector<Job> guiJobs(const std::filesystem::path& content);

} // namespace bake
