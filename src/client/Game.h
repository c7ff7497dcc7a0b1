#pragma once

#include "platform/toolkit/Drawers.h"

namespace client {

/// The root of the client's display: it installs the theme, and its content is the navigator with all the screens.
class Game final : public platform::Drawers {
public:
    /// No screen is registered under this id; the others are in ScreenIds.h.
    static constexpr std::string_view OPERATIONS_SCREEN = "operationsScreen";

    Game();

private:
    void initialize() override;
};

} // namespace client
