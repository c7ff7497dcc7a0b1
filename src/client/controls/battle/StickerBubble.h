#pragma once

#include "client/controls/VornsLayout.h"

namespace client {

class RTLLabel;

/// A speech bubble that is hidden except while it says a sticker. Sends "complete" when it has gone again.
class StickerBubble : public VornsLayout {
public:
    /// An inverse bubble is the opponent's, and points to the top left.
    explicit StickerBubble(bool inverse) : inverse_(inverse) {}

    /// Pops up for a few seconds, counted from the latest sticker.
    void say(int type);

protected:
    void setUp() override;

private:
    bool inverse_;
    Ref<RTLLabel> label_;
};

} // namespace client
