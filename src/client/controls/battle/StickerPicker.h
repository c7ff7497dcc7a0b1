#pragma once

#include "client/controls/VornsLayout.h"

namespace platform {
class List;
}

namespace client {

/// The stickers, which slide up over the hand. Sends "select" with the chosen type, or "cancel" for a tap beside them,
/// and slides away either way.
class StickerPicker : public VornsLayout {
public:
    explicit StickerPicker(std::vector<int> stickers) : stickers_(std::move(stickers)) {}

    void open();

protected:
    void setUp() override;

private:
    void stickerList_changeHandler();
    void hide();
    Tween& slide(double fromBottom, double toBottom, Ease ease);

    std::vector<int> stickers_;
    Ref<DisplayObject> stickerCloserOveraly_;
    Ref<List> stickerList_;
};

} // namespace client
