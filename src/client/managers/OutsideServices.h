#pragma once

#include <exception>

/// What the start-up hands to the services of other companies. The game goes on without one that fails.
namespace client::OutsideServices {

void startAnalytics();
void startPushMessaging();
void startAttribution();

/// Tells the analytics service, if it runs, of an error that nobody caught.
void reportError(const std::exception_ptr& error);

} // namespace client::OutsideServices
