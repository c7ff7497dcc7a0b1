/*
 * Describes jobs that copy files to shelves unchanged. The fonts are looked up while the job list
 * is being made, so a missing one throws before the list is returned. The files themselves are
 * read and written later, when a job's run function is called.
 */
#include "files/FileJobs.h"

#include "common/Files.h"

#include <algorithm>
#include <sstream>

namespace bake {
namespace {

namespace fs = std::filesystem;

Job copyFolder(const fs::path& content, const std::string& name, Shelf shelf) {
    const fs::path folder = content / name;
    const auto copy = [=](JobContext& job) {
        for (const fs::path& file : listFiles(folder)) {
            // Paths are kept relative to the copied folder, so served/pre/a/b.txt is written as
            // a/b.txt.
            job.write(shelf, file.lexically_relative(folder).generic_string(), readFile(file));
        }
    };
    return {.name = name, .code = {"files"}, .inputs = {folder}, .run = copy};
}

std::vector<fs::path> findFonts(const fs::path& list) {
    const std::vector<fs::path> installed = listFiles("/usr/share/fonts");
    std::vector<fs::path> fonts;
    std::istringstream lines(readFile(list));
    for (std::string name; lines >> name;) {
        // Compares file names without their folders and takes the first match, so the list holds
        // bare names with no spaces in them.
        const auto found = std::ranges::find(installed, fs::path(name), &fs::path::filename);
        if (found == installed.end()) {
            throw SourceError(list, name + " is not installed; see scripts/packages.txt");
        }
        fonts.push_back(*found);
    }
    return fonts;
}

Job copyFonts(const std::vector<fs::path>& fonts) {
    const auto copy = [=](JobContext& job) {
        for (const fs::path& font : fonts) {
            job.write(Shelf::App, "fonts/" + font.filename().string(), readFile(font));
        }
    };
    return {.name = "fonts", .code = {"files"}, .inputs = fonts, .run = copy};
}

} // namespace

std::vector<Job> fileJobs(const fs::path& content) {
    return {
        copyFonts(findFonts(content / "fonts.txt")),           copyFolder(content, "app", Shelf::App),
        copyFolder(content, "served/initial", Shelf::Initial), copyFolder(content, "served/pre", Shelf::Pre),
        copyFolder(content, "served/deck", Shelf::Deck),       copyFolder(content, "rules", Shelf::Initial),
    };
}

} // namespace bake
