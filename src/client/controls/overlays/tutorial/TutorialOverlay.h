#pragma once

#include "client/controls/overlays/BaseOverlay.h"
#include "client/models/tutorials/TutorialTask.h"

namespace client {

/// Shows a tutorial step. The whole stage ignores touches for the step's `skipableAfter`; the first touch after that
/// reaches what lies beneath and closes the overlay.
class TutorialOverlay : public BaseOverlay {
public:
    explicit TutorialOverlay(TutorialTask task) : task_(std::move(task)) {}

    const TutorialTask& task() const { return task_; }
    /// Only the first call counts, since each "close" brings the next step.

    void close(bool dispose = true) final;

protected:
    void initialize() override;
    Ref<DisplayObject> defaultOverlayFactory() override { return makeBackdrop(0, 0.1); }
    void onAddedToStage() override;
    /// Takes the step's own show away as the overlay begins to close.
    virtual void endShow() {}

    TutorialTask task_;
};

} // namespace client
