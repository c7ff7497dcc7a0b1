#include "client/managers/BillingManager.h"

#include "client/extensions/NativeAbilities.h"
#include "client/models/AppModel.h"
#include "client/utils/StrUtils.h"
#include "platform/runtime/Desktop.h"

namespace client {

void BillingManager::rate() const {
    const Descriptor& app = appModel().descriptor;
    if (app.market == "google" || app.market == "myket")
        services().desktop->openLink(getDownloadURL());
    else if (app.market == "cafebazaar")
        NativeAbilities::instance().runIntent("android.intent.action.EDIT", "bazaar://details?id=" + app.id);
    else if (app.market == "cando")
        services().desktop->openLink("cando://leave-review?id=" + app.id);
}

std::string BillingManager::getDownloadURL() const {
    const Descriptor& app = appModel().descriptor;
    const std::map<std::string, std::string> pages{{"google", settings().googlePage},
                                                   {"myket", settings().myketPage},
                                                   {"cafebazaar", settings().cafebazaarPage},
                                                   {"cando", "cando://details?id="}};
    return pages.contains(app.market) ? pages.at(app.market) + app.id : settings().directDownload;
}

void BillingManager::share() const {
    NativeAbilities::instance().shareText(loc("app_title"), loc("app_brief") + "\n" + getDownloadURL());
}

} // namespace client
