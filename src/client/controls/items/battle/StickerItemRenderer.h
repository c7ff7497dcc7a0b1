#pragma once

#include "client/controls/items/AbstractTouchableListItemRenderer.h"

namespace client {

class RTLLabel;

/// One sticker of the picker; its item is the type, an `int`.
class StickerItemRenderer : public AbstractTouchableListItemRenderer {
protected:
    void initialize() override;
    void commitData() override;

private:
    Ref<RTLLabel> label_;
};

} // namespace client
