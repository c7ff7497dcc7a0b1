#pragma once

#include "client/controls/screens/ListScreen.h"

namespace client {

/// The running battles, which the server keeps current in a room's variable. A tap watches one.
class SpectateScreen : public ListScreen {
public:
    static void open(std::string cmd);

    /// The name of that room.
    std::string cmd;

protected:
    void initialize() override;
    void list_changeHandler() override;
    void backButtonFunction() override { dispatch(Event::COMPLETE); }
    void onDispose() override;

private:
    void refill();
};

} // namespace client
