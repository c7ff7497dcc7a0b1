#pragma once

#include "common/Cache.h"
#include "common/Job.h"

namespace bake {

struct BakeReport {
    /// The jobs that had to run.
    std::vector<std::string> baked;
    /// One line for each failed job, with the file and the reason.
    std::vector<std::string> errors;
};

/// Runs jobs side by side and brings the output folder up to date with their results.
class Oven {
public:
    Oven(std::filesystem::path output, std::filesystem::path cache);

    /// Files that are already right are not touched. When every job succeeds, the files that an
    /// earlier bake made and this one does not are removed.
    BakeReport bake(const std::vector<Job>& jobs) const;

private:
    /// The digests of a job's files by their paths.
    using Listing = std::map<std::string, std::string>;

    struct Outcome {
        Listing files;
        bool baked = false;
        std::string error;
    };

    Outcome complete(const Job& job) const;
    bool install(const Listing& files) const;
    void removeLeftovers(const Listing& current) const;

    std::filesystem::path output_;
    Cache cache_;
};

} // namespace bake
