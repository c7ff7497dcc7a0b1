/*
 * Gathers shared SVG parts from a folder once and then makes single SVG texts self-contained.
 * Construction fills two stores: style elements joined into one string, and the other root
 * children keyed by id, each with the ids it refers to. Resolving starts from the references in a
 * source, follows them through the stores until nothing is left to look up, and puts the result
 * into the root. Rendering does the same for a file and names that file in errors.
 */
#include "common/SvgLibrary.h"

#include "common/Files.h"
#include "common/Parsing.h"

#include <pugixml.hpp>

#include <algorithm>
#include <vector>

namespace bake {
namespace {

pugi::xml_document parse(const std::string& source) {
    pugi::xml_document document = parseXml(source);
    if (!document.child("svg")) {
        throw std::runtime_error("the root element is not svg");
    }
    return document;
}

/// The names that follow any of the prefixes in printed XML.
std::set<std::string> namesAfter(const std::string& xml, std::initializer_list<std::string_view> prefixes) {
    std::set<std::string> names;
    for (const std::string_view prefix : prefixes) {
        for (auto at = xml.find(prefix); at != std::string::npos; at = xml.find(prefix, at)) {
            // Moving past the prefix lets the next search go on from here. The name in url(#glow)
            // ends at the bracket, the one in href="#glow" at the quote.
            at += prefix.size();
            names.insert(xml.substr(at, xml.find_first_of("\")", at) - at));
        }
    }
    return names;
}

std::set<std::string> referencesIn(const std::string& xml) {
    return namesAfter(xml, {"url(#", "href=\"#"});
}

std::set<std::string> idsIn(const std::string& xml) {
    return namesAfter(xml, {" id=\""});
}

} // namespace

SvgLibrary::SvgLibrary(const std::filesystem::path& folder) {
    for (const auto& file : listFiles(folder, ".svg")) {
        addFile(file);
    }
}

void SvgLibrary::addFile(const std::filesystem::path& file) {
    const std::string source = readFile(file);
    try {
        const pugi::xml_document document = parse(source);
        for (const pugi::xml_node node : document.child("svg").children()) {
            const std::string id = node.attribute("id").value();
            const std::string xml = printXml(node);
            if (std::string_view(node.name()) == "style") {
                styles_ += xml;
            } else if (id.empty()) {
                throw std::runtime_error(std::string("a shared ") + node.name() + " has no id");
            } else if (!definitions_.emplace(id, Definition{xml, referencesIn(xml)}).second) {
                throw std::runtime_error("#" + id + " is defined twice");
            }
        }
    } catch (const std::runtime_error& error) {
        throw SourceError(file, error.what());
    }
}

std::string SvgLibrary::resolve(const std::string& source) const {
    const pugi::xml_document document = parse(source);
    pugi::xml_node root = document.child("svg");
    const std::string own = printXml(root);

    std::string shared = styles_;
    std::set<std::string> known = idsIn(own);
    // The set grows as it is worked through: if the source uses a, and a refers to b, then a is
    // added and b joins the set. Ids that are already present are skipped, which also ends circles
    // of references.
    for (std::set<std::string> wanted = referencesIn(styles_ + own); !wanted.empty();) {
        const std::string id = wanted.extract(wanted.begin()).value();
        if (known.contains(id)) {
            continue;
        }
        const auto found = definitions_.find(id);
        if (found == definitions_.end()) {
            throw std::runtime_error("#" + id + " is not defined");
        }
        shared += found->second.xml;
        // A definition may hold nested ids besides its own. They count as present from now on, so
        // later references to them need no lookup.
        known.merge(idsIn(found->second.xml));
        wanted.insert(found->second.references.begin(), found->second.references.end());
    }

    root.prepend_child("defs").append_buffer(shared.data(), shared.size());
    if (!root.attribute("xmlns")) {
        root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    }
    return printXml(root);
}

Image SvgLibrary::render(const std::filesystem::path& file, const SvgOptions& options) const {
    const std::string source = readFile(file);
    try {
        return renderSvg(resolve(source), options);
    } catch (const std::runtime_error& error) {
        throw SourceError(file, error.what());
    }
}

} // namespace bake
