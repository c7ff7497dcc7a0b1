#pragma once

#include "client/controls/items/AbstractListItemRenderer.h"

namespace client {

/// A row of the shop, as high as its panel. Its item is a `ShopLine`. The shop keeps a row for each line, so a panel is
/// built once and goes with its page.
class ExCategoryItemRenderer : public AbstractListItemRenderer {
public:
    /// The colour of a category's price buttons, which also names its tile's texture; and that of its titles.
    static Color GET_COLOR(int category);
    static Color GET_TEXT_COLORS(int category);

protected:
    void initialize() override;
};

} // namespace client
