/*
 * Looks up the localized name of a resource number and logs a shortage message containing it.
 */
#include "client/utils/ResourceTexts.h"

#include "client/controls/StackNavigator.h"

namespace client {

std::string resourceTitle(int type) {
    return loc(fmt::format("resource_title_{}", type));
}

void logNotEnough(int type) {
    navigator().addLog(loc("log_not_enough", {resourceTitle(type)}));
}

} // namespace client
