#pragma once

#include "client/controls/popups/SimplePopup.h"
#include "platform/toolkit/List.h"

namespace client {

/// All emblems in a grid. Sends "select" with the chosen one's number before it closes.
class EmblemsPopup : public SimplePopup {
protected:
    void initialize() override;
    void showElements() override;
    void transitionOutStarted() override;

private:
    Ref<List> list_;
};

} // namespace client
