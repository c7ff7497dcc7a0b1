/*
 * Routes the back key through a virtual method, so that a screen changes its response by
 * overriding backButtonFunction.
 */
#include "client/controls/screens/BaseCustomScreen.h"

#include "client/controls/StackNavigator.h"

namespace client {

void BaseCustomScreen::initialize() {
    Screen::initialize();
    backButtonHandler = [this] { backButtonFunction(); };
}

void BaseCustomScreen::backButtonFunction() {
    navigator().popScreen();
}

} // namespace client
