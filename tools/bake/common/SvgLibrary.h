#pragma once

#include "common/Svg.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace bake {

/// The gradients, filters, shapes and style sheets that every SVG source may use as if they were its own.
class SvgLibrary {
public:
    /// Takes the `style` elements and the children with an id of every SVG file's root in the folder.
    explicit SvgLibrary(const std::filesystem::path& folder);

    /// The source as a self-contained document, with the style sheets and just the definitions that it uses.
    /// The source's own ids come first. Throws for malformed XML and for a reference to an unknown id.
    std::string resolve(const std::string& source) const;

    /// Throws `SourceError`.
    Image render(const std::filesystem::path& file, const SvgOptions& options = {}) const;

private:
    struct Definition {
        std::string xml;
        std::set<std::string> references;
    };

    void addFile(const std::filesystem::path& file);

    std::map<std::string, Definition> definitions_;
    std::string styles_;
};

} // namespace bake
