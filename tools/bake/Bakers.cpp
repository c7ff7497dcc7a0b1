/*
 * Collects the jobs of the listed bakers for one content folder, in the order of the list.
 */
#include "Bakers.h"

#include "files/FileJobs.h"
#include "gui/GuiJobs.h"
#include "locales/LocaleJobs.h"
#include "maps/MapJobs.h"
#include "rigs/RigJobs.h"
#include "skeletons/SkeletonJobs.h"
#include "sound/SoundJobs.h"

#include <algorithm>
#include <iterator>

namespace bake {

std::vector<Job> allJobs(const std::filesystem::path& content) {
    using Baker = std::vector<Job> (*)(const std::filesystem::path&);
    // A baker takes part only through its entry here, and its function must match the `Baker`
    // signature.
    const std::vector<Baker> bakers{
        guiJobs, mapJobs, soundJobs, localeJobs, rigJobs, skeletonJobs, fileJobs,
    };

    std::vector<Job> jobs;
    for (const Baker baker : bakers) {
        // The returned vector is a temporary, so its jobs can be moved out.
        std::ranges::move(baker(content), std::back_inserter(jobs));
    }
    return jobs;
}

} // namespace bake
