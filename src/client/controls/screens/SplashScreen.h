#pragma once

#include "client/models/Shared.h"

namespace client {

class SplashMovie;

/// What the player sees of the load: a clip and a progress bar above the stage, and for each failure a popup that has
/// to be answered. It starts the load when the clip has played in, and replays both on a reload.
class SplashScreen final : public base::EventDispatcher {
public:
    /// Each time the clip has played in.
    static constexpr std::string_view TRANSITION_IN_COMPLETE = "transitionInComplete";

    explicit SplashScreen(Stage& stage) : stage_(stage) {}

    /// Whether the clip has ever played in.
    bool transitionInCompleted() const { return transitionInCompleted_; }
    /// Says that the navigator exists and the atlas and the texts are loaded; failures that came earlier are shown now.
    void rootReady();

private:
    using Action = std::function<void()>;

    struct Question {
        std::string message;
        std::string acceptLabel = loc("popup_reload_label");
        Action accept;
        /// Without it the popup has the accept button alone.
        Action decline;
    };

    void setUp() override;
    void onDispose() override;

    void show();
    void hide();
    void reload();
    void resumeLoad();
    void listenFor(std::initializer_list<std::string_view> types);
    void ask(Question question);
    void showFailure(Event& event);

    void stage_resizeHandler();
    void movie_clearHandler();
    void loadingManager_eventsHandler(Event& event);
    void loadingManager_loadedHandler();

    Stage& stage_;
    Ref<SplashMovie> movie_;
    Ref<Quad> progressBar_;
    bool transitionInCompleted_ = false;
    bool rootReady_ = false;
    std::vector<Event> earlyFailures_;
};

} // namespace client
