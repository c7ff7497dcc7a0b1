/*
 * Brings the output folder up to date, running a job only when the cache holds no usable result
 * for it. A job's key covers its code, name and inputs; under the key lies a listing of paths and
 * digests, and under each digest lie a file's bytes. A hit installs the listed files, while a miss
 * runs the job, stores its results and then installs them the same way. Outcomes are merged in job
 * order once all jobs have ended.
 */
#include "common/Oven.h"

#include "common/Digest.h"
#include "common/Files.h"
#include "common/Parallel.h"

#include <algorithm>
#include <sstream>

namespace bake {
namespace {

namespace fs = std::filesystem;

std::string digestOfCode(const Job& job) {
    // The common code counts for every job, so a change there gives every job a new key.
    std::string digests = codeDigest("common");
    for (const std::string& folder : job.code) {
        digests += codeDigest(folder);
    }
    return digestOf(digests);
}

/// Names count only from the input down, so checkouts in different places share their results.
std::string describeInputs(const Job& job) {
    std::string text;
    // An absent input adds nothing, since listFiles returns no files for it; once it appears, the
    // key changes.
    for (const fs::path& input : job.inputs) {
        for (const fs::path& file : fs::is_regular_file(input) ? std::vector{input} : listFiles(input)) {
            text += digestOf(readFile(file)) + file.lexically_relative(input.parent_path()).generic_string() + '\n';
        }
    }
    return text;
}

std::string formatListing(const std::map<std::string, std::string>& files) {
    std::string text;
    for (const auto& [path, digest] : files) {
        text += digest + ' ' + path + '\n';
    }
    return text;
}

std::map<std::string, std::string> parseListing(const std::string& text) {
    std::map<std::string, std::string> files;
    std::istringstream lines(text);
    // A digest holds no blanks, so it is read as a word, and the rest of the line is the path,
    // spaces included.
    for (std::string digest, path; lines >> digest >> std::ws && std::getline(lines, path);) {
        files[path] = digest;
    }
    return files;
}

} // namespace

Oven::Oven(fs::path output, fs::path cache) : output_(std::move(output)), cache_(std::move(cache)) {}

BakeReport Oven::bake(const std::vector<Job>& jobs) const {
    // Each job fills only its own slot, so the threads need no lock.
    std::vector<Outcome> outcomes(jobs.size());
    parallelFor(jobs.size(), [&](std::size_t i) {
        // Caught here, every failed job gets its own line in the report; parallelFor would pass on
        // only the first exception.
        try {
            outcomes[i] = complete(jobs[i]);
        } catch (const std::exception& error) {
            outcomes[i].error = jobs[i].name + ": " + error.what();
        }
    });

    BakeReport report;
    Listing everything;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (outcomes[i].baked) {
            report.baked.push_back(jobs[i].name);
        }
        if (!outcomes[i].error.empty()) {
            report.errors.push_back(outcomes[i].error);
        }
        for (const auto& [path, digest] : outcomes[i].files) {
            if (!everything.emplace(path, digest).second) {
                report.errors.push_back(jobs[i].name + ": another job makes " + path + " too");
            }
        }
    }
    // A failed job lists no files, so cleaning up after it would delete its earlier results.
    if (report.errors.empty()) {
        removeLeftovers(everything);
    }
    return report;
}

Oven::Outcome Oven::complete(const Job& job) const {
    const std::string code = digestOfCode(job);
    const std::string inputs = describeInputs(job);
    const std::string key = digestOf(code + "job " + job.name + '\n' + inputs);
    if (const auto listing = cache_.find(key)) {
        // When a listed file is gone from the cache, the hit counts as a miss and the job runs
        // again.
        if (Listing files = parseListing(*listing); install(files)) {
            return {.files = std::move(files), .baked = false, .error = {}};
        }
    }

    JobContext context(cache_, code);
    job.run(context);
    Listing files;
    // The files go in before the listing that names them, so a run cut short leaves no listing
    // without its files.
    for (const auto& [path, bytes] : context.files()) {
        files[path] = digestOf(bytes);
        cache_.store(files[path], bytes);
    }
    // A source saved during the run may have been read in either state.
    if (describeInputs(job) == inputs) {
        cache_.store(key, formatListing(files));
    }
    if (!install(files)) {
        throw std::runtime_error("the cache was emptied during the bake");
    }
    return {.files = std::move(files), .baked = true, .error = {}};
}

// Stops at the first digest that the cache lacks and returns false; files before it may already be
// in place.
bool Oven::install(const Listing& files) const {
    return std::ranges::all_of(files, [this](const auto& file) {
        const fs::path target = output_ / file.first;
        const auto bytes = cache_.find(file.second);
        // Equal files are left alone, which keeps their modification times.
        if (bytes && (!fs::exists(target) || readFile(target) != *bytes)) {
            writeFile(target, *bytes);
        }
        return bytes.has_value();
    });
}

void Oven::removeLeftovers(const Listing& current) const {
    // Only paths in the record of the last bake without errors can be removed, so other files in
    // the folder stay.
    const fs::path record = output_ / "baked.txt";
    if (fs::exists(record)) {
        for (const auto& [path, digest] : parseListing(readFile(record))) {
            if (!current.contains(path)) {
                fs::remove(output_ / path);
            }
        }
    }
    // The record is replaced after the removals, so a bake interrupted among them tries them again
    // next time.
    writeFile(record, formatListing(current));
}

} // namespace bake
