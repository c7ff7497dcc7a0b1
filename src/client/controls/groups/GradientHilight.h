#pragma once

#include "client/controls/VornsLayout.h"
#include "platform/display/MovieClip.h"

namespace client {

/// A light that sweeps across whatever lies beneath.
class GradientHilight : public VornsLayout {
public:
    enum LoopMode { LOOP_MODE_ONE, LOOP_MODE_DIRECTIONAL, LOOP_MODE_BIDIRECTIONAL };
    enum class Direction { Top, Bottom, Left, Right };

    struct Options {
        Color color = WHITE;
        Direction direction = Direction::Top;
        LoopMode loopMode = LOOP_MODE_BIDIRECTIONAL;
        /// Between two sweeps.
        Seconds loopDelay = 1s;
        double alpha = 1;
        /// Whether it plays whenever it reaches the stage.
        bool autoplay = true;
    };

    GradientHilight() : GradientHilight(Options{}) {}
    explicit GradientHilight(const Options& options) : options_(options) {}

    void play();
    void stop();

protected:
    void setUp() override;
    void layoutChildren() override;
    void onAddedToStage() override;
    void onRemovedFromStage() override { stop(); }

private:
    void clip_completeHandler();

    Options options_;
    bool mirrored_ = false;
    Ref<MovieClip> clip_;
    Handle replay_;
};

} // namespace client
