#pragma once

#include <string>
#include <vector>

namespace client {

/// What differs from one deployment to the next. The defaults suit the local server and the stand-in services.
struct Settings {
    /// Scheme and host of the endpoint that hands out "config.xml".
    std::string configAddress = "http://127.0.0.1:8080";
    std::string supportAddress = "support@qorin.example";

    /// These accounts, and all below the bound, are shown the administration tools. The server decides what they may
    /// do.
    std::vector<int> adminIds;
    int adminIdBound = 0;

    /// The application id is appended to the three store pages.
    std::string googlePage = "https://google.example/store/apps/details?id=";
    std::string myketPage = "https://myket.example/App/";
    std::string cafebazaarPage = "https://cafebazaar.example/app/";
    std::string directDownload = "https://qorin.example/get/ashpeak.apk";

    std::string attributionAppId;
    std::string zoneAdsKey;
    std::string chestsAdZone = "chests";
    std::string operationsAdZone = "operations";
    std::string androidAdsAppId;
    std::string androidAdsSignature;
    std::string iosAdsAppId;
    std::string iosAdsSignature;
};

} // namespace client
