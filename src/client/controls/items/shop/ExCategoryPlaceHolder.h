#pragma once

#include "client/controls/VornsLayout.h"
#include "client/models/vo/ShopLine.h"

namespace platform {
class List;
}

namespace client {

/// The panel of one line of the shop, named "line-<category>": a title over the line's tiles. It needs a width.
/// A tap on a tile makes `owner` send "select" with a copy of the item, which is disabled until the exchange has ended.
class ExCategoryPlaceHolder : public VornsLayout {
public:
    static constexpr double HEADER_SIZE = 110;
    static constexpr Rect BACKGROUND_SCALEGRID{16, 104, 1, 1};

    /// `owner` must outlive the panel.
    ExCategoryPlaceHolder(ShopLine line, EventDispatcher& owner) : line_(std::move(line)), owner_(owner) {}

    static std::string_view GET_BG(int category);
    /// Of one tile.
    static double GET_HEIGHT(int category);
    /// Of the whole panel, with its head.
    static double heightOf(const ShopLine& line);

protected:
    void initialize() override;

private:
    void addTiles();
    void addHeader();
    void list_changeHandler();
    void exchangeManager_endInteractionHandler(const Event& event);

    ShopLine line_;
    EventDispatcher& owner_;
    Ref<List> list_;
};

} // namespace client
