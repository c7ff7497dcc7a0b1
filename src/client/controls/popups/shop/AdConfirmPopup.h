#pragma once

#include "client/controls/popups/SimplePopup.h"

namespace client {

/// Tells how many tickets a video earns. Its button, named "accept", sends "select" before the popup closes.
class AdConfirmPopup : public SimplePopup {
protected:
    void initialize() override;

private:
    Ref<LayoutGroup> makeContent();
};

} // namespace client
