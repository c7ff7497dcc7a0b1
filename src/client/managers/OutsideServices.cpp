/*
 * Starts analytics, push messaging and attribution, each only where the device or platform
 * supports it, and passes uncaught errors on to analytics. Failures of the first two are traced
 * instead of thrown, so that the start-up continues. Errors are reported only once analytics has
 * been initialized.
 */
#include "client/managers/OutsideServices.h"

#include "base/Trace.h"
#include "client/models/AppModel.h"
#include "client/models/Shared.h"
#include "core/constants/ExchangeType.h"
#include "core/constants/ResourceType.h"
#include "platform/device/Analytics.h"
#include "platform/device/Attribution.h"
#include "platform/device/PushMessaging.h"

namespace client::OutsideServices {
namespace {

using platform::Analytics;

// Declares the names that resource events may carry. The gem report in ExchangeManager takes its
// own from the same getName calls, so a category added there needs its entry here too.
Analytics::Config analyticsConfig() {
    using namespace core::ExchangeType;
    using namespace core::ResourceType;
    const Descriptor& app = appModel().descriptor;
    Analytics::Config config{app.versionNumber, app.analyticskey, app.analyticssec, {}, {"Initial"}};
    for (const int type : {R1_XP, R2_POINT, R3_CURRENCY_SOFT, R4_CURRENCY_HARD, R6_TICKET})
        config.resourceCurrencies.emplace_back(core::ResourceType::getName(type));
    for (const int category : {C0_HARD, C10_SOFT, C20_SPECIALS, C30_BUNDLES, C40_OTHERS, BOOKS_50, C70_TICKETS,
                               C80_EMOTES, C100_FREES, C110_BATTLES, C120_MAGICS})
        config.resourceItemTypes.emplace_back(core::ExchangeType::getName(category));
    return config;
}

/// An error that the system reported ranks below one of the program's own.
Analytics::Severity severityOf(const std::exception_ptr& error) {
    // Rethrowing is the way to learn the type behind an exception_ptr. The order of the handlers
    // matters: system_error derives from std::exception and would otherwise be caught as Critical.
    // Anything thrown that is no std::exception ends as a Warning.
    try {
        std::rethrow_exception(error);
    } catch (const std::system_error&) {
        return Analytics::Severity::Error;
    } catch (const std::exception&) {
        return Analytics::Severity::Critical;
    } catch (...) {
        return Analytics::Severity::Warning;
    }
}

} // namespace

void startAnalytics() try {
    if (services().analytics->isSupported())
        services().analytics->start(analyticsConfig());
} catch (const std::exception& error) {
    base::trace("Analytics: {}", error.what());
}

void startPushMessaging() try {
    // The platform is tested first, so start is not even called outside Android. A false result is
    // only traced.
    if (appModel().platform == AppModel::PLATFORM_ANDROID && !services().push->start())
        base::trace("This device lacks the services that push messages need");
} catch (const std::exception& error) {
    base::trace("Push messaging: {}", error.what());
}

void startAttribution() {
    if (services().attribution->isSupported())
        services().attribution->start(settings().attributionAppId);
}

void reportError(const std::exception_ptr& error) {
    if (services().analytics->isInitialized())
        services().analytics->addErrorEvent({severityOf(error), base::describe(error)});
}

} // namespace client::OutsideServices
