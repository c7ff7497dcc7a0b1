#pragma once

#include "client/controls/items/AbstractTouchableListItemRenderer.h"
#include "platform/toolkit/ImageLoader.h"

namespace client {

/// A tile named "emblem-" and its item, the emblem's number.
class EmblemItemRenderer : public AbstractTouchableListItemRenderer {
protected:
    void initialize() override;
    void commitData() override;

private:
    Ref<ImageLoader> iconDisplay_;
};

} // namespace client
