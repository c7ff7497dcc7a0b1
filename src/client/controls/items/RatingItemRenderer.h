#pragma once

#include "client/controls/items/AbstractTouchableListItemRenderer.h"

namespace client {

struct RatingMark {
    bool lit = false;
};

/// One mark of the rating prompt, named "mark-1" to "mark-5"; it pops whenever it is shown lit.
class RatingItemRenderer : public AbstractTouchableListItemRenderer {
protected:
    void initialize() override;
    void commitData() override;

private:
    Ref<Image> image_;
};

} // namespace client
