#pragma once

// Private to this folder: the state behind `Fonts`, in Pango's and Fontconfig's terms.

#include "platform/text/TextFormat.h"

#include <fontconfig/fontconfig.h>
#include <pango/pango.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};

/// Owns an object of a C library.
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

using PangoLayoutPtr = Owned<PangoLayout, g_object_unref>;

class FontLibrary {
public:
    static FontLibrary& instance();

    void add(const std::string& family, const std::filesystem::path& file);
    void addFallback(const std::filesystem::path& file);

    /// An empty layout with the format's font and direction. Throws while there is no font at all.
    PangoLayoutPtr newLayout(const TextFormat& format);

private:
    using ContextPtr = Owned<PangoContext, g_object_unref>;

    /// Loads the file once and returns the family name that is written in it.
    const std::string& load(const std::filesystem::path& file);
    std::string faceList(const std::string& families) const;
    void buildContexts();

    std::map<std::filesystem::path, std::string> faceOfFile_;
    std::map<std::string, std::string, std::less<>> faceOfFamily_;
    std::string defaultFace_;
    std::vector<std::string> fallbackFaces_;
    std::string emojiFace_;
    ContextPtr leftToRight_;
    ContextPtr rightToLeft_;
};

} // namespace platform
