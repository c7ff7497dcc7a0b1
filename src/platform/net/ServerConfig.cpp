/*
 * Reads the server settings from an XML file and gives nothing rather than a configuration with an
 * unusable host, port or polling rate.
 */
#include "platform/net/ServerConfig.h"

#include <pugixml.hpp>

namespace platform {

std::optional<ServerConfig> ServerConfig::load(const std::filesystem::path& file) {
    pugi::xml_document document;
    if (!document.load_file(file.c_str(), pugi::parse_default | pugi::parse_trim_pcdata))
        return std::nullopt;
    const auto setting = [root = document.document_element()](const char* name) { return root.child(name).text(); };

    ServerConfig config;
    config.ip = setting("ip").as_string();
    // The member's own default is passed in, so a file without this element keeps 9933. The other
    // settings with a default work alike.
    config.port = setting("port").as_int(config.port);
    config.zone = setting("zone").as_string();
    config.debug = setting("debug").as_bool(config.debug);
    config.httpPort = setting("httpPort").as_int(config.httpPort);
    config.useBlueBox = setting("useBlueBox").as_bool(config.useBlueBox);
    config.blueBoxPollingRate = setting("blueBoxPollingRate").as_int(config.blueBoxPollingRate);

    // 1 and 65535 pass; 0 and 65536 do not.
    const auto isPort = [](int port) { return port > 0 && port <= 0xFFFF; };
    if (config.ip.empty() || !isPort(config.port) || !isPort(config.httpPort) || config.blueBoxPollingRate <= 0)
        return std::nullopt;
    return config;
}

} // namespace platform
