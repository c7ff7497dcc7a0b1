#pragma once

#include "base/EventDispatcher.h"
#include "base/Scheduler.h"
#include "platform/runtime/Clipboard.h"

namespace platform {

class Stage;

/// The running app as the system sees it: its stage, its frames and its life cycle. It needs no window: a `Window`
/// feeds it input and shows its stage, and a test does the same by hand.
class Application : public base::EventDispatcher {
public:
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view DEACTIVATE = "deactivate";
    /// Data: the arguments, a `std::vector<std::string>`.
    static constexpr std::string_view INVOKE = "invoke";
    static constexpr int FRAME_RATE = 40;

    /// Makes `scheduler` the current one and opens a new stage.
    explicit Application(base::Scheduler& scheduler);
    ~Application() override;

    /// The application made last among those that exist. Throws when there is none.
    static Application& current();

    base::Scheduler& scheduler() { return scheduler_; }
    Stage& stage() { return *stage_; }
    Clipboard& clipboard() { return *clipboard_; }
    void setClipboard(std::unique_ptr<Clipboard> clipboard) { clipboard_ = std::move(clipboard); }

    /// At 0 nothing moves or is drawn, but timers and the network go on.
    int frameRate() const { return frameRate_; }
    void setFrameRate(int frameRate);

    /// False while the app is in the background.
    bool isActive() const { return active_; }
    void setActive(bool active);
    void invoke(std::vector<std::string> arguments) { dispatch(INVOKE, std::move(arguments)); }

    /// Asks the loop to end; the caller goes on until it returns.
    void exit() { exiting_ = true; }
    /// For a loop that starts the app anew in the same process.
    void forgetExit() { exiting_ = false; }
    bool isExiting() const { return exiting_; }

    /// Runs the timers that are due and then a frame if one is; tells whether it did.
    bool step();
    /// The clock's `millis` at which `step` next has something to do; none while nothing waits.
    std::optional<std::int64_t> nextDue();

private:
    Application* previous_;
    base::Scheduler& scheduler_;
    base::Scheduler::Scope scope_;
    base::Ref<Stage> stage_;
    std::unique_ptr<Clipboard> clipboard_ = std::make_unique<Clipboard>();
    int frameRate_ = 0;
    std::int64_t lastFrame_ = 0;
    std::int64_t nextFrame_ = 0;
    bool active_ = true;
    bool exiting_ = false;
};

} // namespace platform
