#pragma once

#include "client/controls/overlays/tutorial/TutorialMessageOverlay.h"

namespace platform {
class List;
}

namespace client {

/// The guide asks for one to five marks. Sends "select" for four or five, and "cancel" for fewer.
class RatingMessageOverlay : public TutorialMessageOverlay {
public:
    using TutorialMessageOverlay::TutorialMessageOverlay;

protected:
    void characterArmature_completeHandler() override;
    void tootlip_eventsHandler(const Event& event) override;

private:
    Ref<List> list_;
};

} // namespace client
