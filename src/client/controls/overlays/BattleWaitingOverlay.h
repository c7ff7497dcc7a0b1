#pragma once

#include "client/controls/overlays/BaseOverlay.h"

namespace platform {
class Button;
}

namespace client {

class ShadowLabel;

/// The poster that covers the screen while a battle is prepared. Sends "ready" once it has been up for a second.
class BattleWaitingOverlay : public BaseOverlay {
public:
    struct Options {
        bool cancelable = false;
        bool spactateMode = false;
        bool showTips = false;
    };

    explicit BattleWaitingOverlay(const Options& options);

    bool isCancelled() const { return cancelled_; }
    /// Its battle screen is gone: nothing is left to cancel, not even by a request that is on its way.
    void withdrawCancel();
    /// Takes the texts away and then closes.
    void disappear();

    bool ready = false;

protected:
    void initialize() override;

private:
    void addPoster();
    void addCancelButton();
    void addWaitingText();
    void addTip();
    void cancelButton_triggeredHandler();

    Options options_;
    Ref<Button> cancelButton_;
    Ref<ShadowLabel> waitingText_;
    Handle cancelReply_;
    bool cancelled_ = false;
    bool disappearing_ = false;
};

} // namespace client
