#pragma once

#include <string>

namespace client {

/// The app's identity, from its descriptor "application.xml". What the descriptor lacks is empty.
struct Descriptor {
    /// Throws when the text is no XML, or its description no JSON object.
    explicit Descriptor(std::string_view xml);

    std::string name;
    std::string id;
    std::string versionLabel;
    std::string versionNumber;
    /// A JSON object that gives the last five fields.
    std::string description;
    int versionCode = 0;

    /// The store that the build is made for.
    std::string market;
    std::string platform;
    std::string server;
    std::string analyticskey;
    std::string analyticssec;
};

} // namespace client
