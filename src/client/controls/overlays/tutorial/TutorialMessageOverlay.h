#pragma once

#include "client/controls/overlays/tutorial/TutorialOverlay.h"

namespace platform {
class Armature;
}

namespace client {

class ConfirmTooltip;

/// The guide comes in and says the step's message. Sends the bubble's "select" or "cancel" before it closes.
class TutorialMessageOverlay : public TutorialOverlay {
public:
    explicit TutorialMessageOverlay(TutorialTask task);

protected:
    void transitionInCompleted() override;
    void layoutChildren() override;
    void endShow() override;
    /// The guide has appeared.
    virtual void characterArmature_completeHandler();
    virtual void tootlip_eventsHandler(const Event& event);

    std::string message() const;
    /// Adds the bubble, with its tail `height` above the bottom of the stage.
    void speak(std::string message, double height, double fontScale, bool hasDecline);
    void answer(std::string_view type);

    Ref<Armature> characterArmature_;
    Ref<ConfirmTooltip> tooltip_;

private:
    double tailHeight_ = 0;
};

} // namespace client
