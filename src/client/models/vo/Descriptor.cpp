/*
 * Reads the app's identity in two stages: the XML gives the plain fields, and the JSON text inside
 * its description gives the build's settings.
 */
#include "client/models/vo/Descriptor.h"

#include "client/utils/Utils.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace client {

Descriptor::Descriptor(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size()))
        throw std::runtime_error("The application descriptor cannot be read");
    const pugi::xml_node root = document.document_element();
    name = root.child_value("name");
    id = root.child_value("id");
    description = root.child_value("description");
    versionLabel = root.child_value("versionLabel");
    versionNumber = root.child_value("versionNumber");
    versionCode = Utils::getVersionCode(versionNumber);

    // An empty text is no valid JSON and would throw, so an absent description is parsed as an
    // empty object and leaves the five fields below empty.
    const auto build = nlohmann::json::parse(description.empty() ? "{}" : description);
    market = build.value("market", "");
    platform = build.value("platform", "");
    server = build.value("server", "");
    analyticskey = build.value("analyticskey", "");
    analyticssec = build.value("analyticssec", "");
}

} // namespace client
