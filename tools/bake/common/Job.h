#pragma once

#include "common/Atlas.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bake {

class Cache;

/// Where a baked file goes, which decides when the client gets it.
enum class Shelf {
    App,     ///< The application folder.
    Shipped, ///< "assets/" in the application folder.
    Initial, ///< Downloaded at login.
    Pre,     ///< Downloaded before the first battle.
    Deck,    ///< Downloaded when a card whose type is part of the file's name is in a battle's deck.
};

/// What a running job hands its results to.
class JobContext {
public:
    JobContext(const Cache& cache, std::string codeDigest) : cache_(cache), codeDigest_(std::move(codeDigest)) {}

    /// To be called from the job's own thread only.
    void write(Shelf shelf, const std::string& fileName, std::string bytes);
    /// Writes `name`.atf and `name`.xml.
    void writeAtlas(Shelf shelf, const std::string& name, const std::vector<Frame>& frames,
                    const AtlasOptions& options = {});

    /// Keeps one picture of a large job from being drawn again when only another one has changed.
    /// `recipe` must hold all that the picture depends on, the job's code apart. Safe from any thread.
    Image remember(const std::string& recipe, const std::function<Image()>& draw) const;

    /// The written files by their paths below the output folder.
    const std::map<std::string, std::string>& files() const { return files_; }

private:
    const Cache& cache_;
    std::string codeDigest_;
    std::map<std::string, std::string> files_;
};

/// A piece of baking that is skipped while its name, its code and its inputs stay the same.
struct Job {
    std::string name;
    /// The folders of tools/bake, "common" apart, whose code the job runs.
    std::vector<std::string> code;
    /// Every file and folder that the job reads.
    std::vector<std::filesystem::path> inputs;
    std::function<void(JobContext&)> run;
};

} // namespace bake
