#pragma once

#include "platform/display/Image.h"

namespace platform {

/// Shows textures one after another once `play` is called. Sends "complete" each time its last frame has been shown.
class MovieClip : public Image {
public:
    explicit MovieClip(std::vector<Texture> frames, double fps = 12);

    /// Rewinds and takes the first frame's size; goes on playing if it was. Without frames the clip shows nothing.
    void setFrames(std::vector<Texture> frames);
    int numFrames() const { return static_cast<int>(frames_.size()); }
    int currentFrame() const { return frame_; }
    /// A frame beyond the ends means that end.
    void setCurrentFrame(int frame);
    /// A clip loops unless told otherwise; one that does not stays on its last frame until it is rewound.
    void setLoop(bool loop) { loop_ = loop; }

    bool isPlaying() const { return playing_.isActive(); }
    void play();
    void pause() { playing_.cancel(); }
    /// Pauses and rewinds.
    void stop();

private:
    void advance(double seconds);
    void show(int frame);

    std::vector<Texture> frames_;
    double fps_;
    /// In frames.
    double position_ = 0;
    int frame_ = 0;
    bool loop_ = true;
    Handle playing_;
};

} // namespace platform
