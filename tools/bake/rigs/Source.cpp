/*
 * Loads the shared sources and then one file into the same rig, and finds the file's drawings by
 * keyword. The file must come last, so that its definitions replace shared ones of the same name.
 */
#include "rigs/Source.h"

#include "common/Files.h"

namespace bake::rigs {

Source::Source(const std::filesystem::path& path, const std::filesystem::path& sharedFolder) : file(path) {
    const auto read = [this](const std::filesystem::path& from) {
        const std::string content = readFile(from);
        text += content;
        return rig.read(content, from.string());
    };
    for (const auto& shared : listFiles(sharedFolder, ".rig")) {
        for (const Statement& other : read(shared)) {
            // Reached only when a statement is left over, so the first one already throws.
            other.fail("a shared source holds only colours, parts and motions");
        }
    }
    drawings = read(file);
}

const Statement* Source::find(const std::string& keyword) const {
    const auto found = std::ranges::find(drawings, keyword, &Statement::keyword);
    // Points into drawings, so it holds only while that vector is unchanged.
    return found == drawings.end() ? nullptr : &*found;
}

const Statement& Source::require(const std::string& keyword) const {
    const Statement* statement = find(keyword);
    if (!statement) {
        throw SourceError(file, "\"" + keyword + "\" is missing");
    }
    return *statement;
}

} // namespace bake::rigs
