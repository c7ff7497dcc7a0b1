/*
 * Collects a job's results in memory by their paths below the output folder; nothing is written to
 * that folder here. Single pictures can also be kept in the cache, where later runs of the job
 * find them.
 */
#include "common/Job.h"

#include "common/Cache.h"
#include "common/Digest.h"
#include "common/Png.h"

#include <stdexcept>

namespace bake {
namespace {

std::string folderOf(Shelf shelf) {
    static const std::map<Shelf, std::string> folders{
        {Shelf::App, "app/"},        {Shelf::Shipped, "app/assets/"}, {Shelf::Initial, "served/initial/"},
        {Shelf::Pre, "served/pre/"}, {Shelf::Deck, "served/deck/"},
    };
    return folders.at(shelf);
}

} // namespace

void JobContext::write(Shelf shelf, const std::string& fileName, std::string bytes) {
    // emplace leaves an existing entry alone and reports it, so a second write to a path fails
    // instead of replacing the first.
    if (!files_.emplace(folderOf(shelf) + fileName, std::move(bytes)).second) {
        throw std::runtime_error(fileName + " is written twice");
    }
}

void JobContext::writeAtlas(Shelf shelf, const std::string& name, const std::vector<Frame>& frames,
                            const AtlasOptions& options) {
    Atlas atlas = packAtlas(frames, name + ".atf", options);
    // The page is PNG data, although its name ends in .atf.
    write(shelf, name + ".atf", encodePng(atlas.page));
    write(shelf, name + ".xml", std::move(atlas.xml));
}

Image JobContext::remember(const std::string& recipe, const std::function<Image()>& draw) const {
    // The code digest makes pictures drawn by other code miss, and the word "picture" sets these
    // keys apart from those of whole jobs.
    const std::string digest = digestOf(codeDigest_ + "picture " + recipe);
    if (const auto png = cache_.find(digest)) {
        return decodePng(*png);
    }
    Image image = draw();
    cache_.store(digest, encodePng(image));
    return image;
}

} // namespace bake
