/*
 * Bakes each folder of skeleton XML into one JSON of armatures and one atlas. skeletonJobs finds
 * the folders and describes a job for each, and bakeSkeleton does the work when that job runs. The
 * files of a folder add to the same armatures and the same Sheet, so both are written after the
 * last file has been read.
 */
#include "skeletons/SkeletonJobs.h"

#include "common/Files.h"
#include "skeletons/Figure.h"
#include "skeletons/Sheet.h"

#include <nlohmann/json.hpp>

#include <set>

namespace bake {
namespace {

namespace fs = std::filesystem;

void bakeSkeleton(const fs::path& content, const fs::path& folder, JobContext& job) {
    const SvgLibrary library(content / "svg");
    // Sheet keeps a reference to the library, so the library has to be declared first and outlive
    // it.
    Sheet sheet(library);
    nlohmann::json armatures;
    for (const fs::path& file : listFiles(folder, ".xml")) {
        const std::string source = readFile(file);
        try {
            readFigure(file.stem().string(), source, armatures, sheet);
        } catch (const std::runtime_error& error) {
            throw SourceError(file, error.what());
        }
    }
    const std::string name = folder.filename().string();
    job.write(Shelf::Initial, name + "_ske.json", nlohmann::json{{"armatures", armatures}}.dump());
    sheet.write(job, name + "_tex");
}

} // namespace

std::vector<Job> skeletonJobs(const fs::path& content) {
    // A set, so that a folder with several files still yields one job.
    std::set<fs::path> folders;
    for (const fs::path& file : listFiles(content / "skeletons", ".xml")) {
        folders.insert(file.parent_path());
    }
    std::vector<Job> jobs;
    for (const fs::path& folder : folders) {
        jobs.push_back({.name = folder.filename().string(),
                        .code = {"skeletons"},
                        .inputs = {folder, content / "svg"},
                        .run = [content, folder](JobContext& job) { bakeSkeleton(content, folder, job); }});
    }
    return jobs;
}

} // namespace bake
