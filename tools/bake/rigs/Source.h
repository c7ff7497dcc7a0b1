#pragma once

#include "rigs/Rig.h"

#include <filesystem>

namespace bake::rigs {

/// A rig source read on top of the shared ones.
struct Source {
    Source(const std::filesystem::path& path, const std::filesystem::path& sharedFolder);

    /// The first of the drawings with this keyword, if any.
    const Statement* find(const std::string& keyword) const;
    /// Throws when there is none.
    const Statement& require(const std::string& keyword) const;

    std::filesystem::path file;
    /// All that was read, the shared sources included.
    std::string text;
    Rig rig;
    /// The statements of the file that say what to draw.
    std::vector<Statement> drawings;
};

} // namespace bake::rigs
