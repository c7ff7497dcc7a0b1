#pragma once

#include "platform/runtime/Folders.h"

#include <map>
#include <string>

namespace platform {

class Analytics;
class Attribution;
class AudioDevice;
class Desktop;
class Dialer;
class ExtensionContext;
class GameServices;
class HttpClient;
class LocationAdNetwork;
class PushMessaging;
class Worker;
class ZoneAdNetwork;

/// All that the device and the outside world give an app, handed to it at its start. Whoever starts the app owns the
/// services, sets every one, and keeps them until the app has ended.
struct Services {
    Folders folders;
    /// The text of the app's descriptor.
    std::string descriptor;
    /// As the operating system names itself, such as "Linux 6.1.0".
    std::string systemName;

    Worker* worker = nullptr;
    HttpClient* http = nullptr;
    Dialer* dialer = nullptr;
    AudioDevice* audio = nullptr;
    Desktop* desktop = nullptr;
    /// The native extensions by their ids.
    std::map<std::string, ExtensionContext*, std::less<>> extensions;

    Analytics* analytics = nullptr;
    Attribution* attribution = nullptr;
    PushMessaging* push = nullptr;
    LocationAdNetwork* locationAds = nullptr;
    ZoneAdNetwork* zoneAds = nullptr;
    GameServices* gameServices = nullptr;
};

} // namespace platform
