#pragma once

#include "platform/toolkit/Scroller.h"

namespace platform {

/// A group whose children scroll. Add to it as to any group; to walk or remove its children, go through `content`.
class ScrollContainer : public Scroller {
public:
    Sprite& content() const { return viewport(); }
    void addChildAt(Ref<DisplayObject> child, int index) override { content().addChildAt(std::move(child), index); }
};

} // namespace platform
