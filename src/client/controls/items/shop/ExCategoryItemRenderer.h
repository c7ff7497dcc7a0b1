#pragma once

#include "client/Run.h"
#include "client/controls/items/AbstractListItemRenderer.h"

#include <map>

namespace client {

class ExCategoryPlaceHolder;

/// A row of the shop, as high as its panel. Its item is a `ShopLine`. Rows are recycled as the list scrolls, and the
/// panels are kept apart from them, one for each category, so that a row coming back into view shows the panel built
/// for it before instead of building it anew.
class ExCategoryItemRenderer : public AbstractListItemRenderer {
public:
    /// The colour of a category's price buttons, which also names its tile's texture; and that of its titles.
    static Color GET_COLOR(int category);
    static Color GET_TEXT_COLORS(int category);

    /// Disposes the panels kept for that list, the shop page's, which is going.
    static void dropPlaceholders(const platform::List& list);

protected:
    void commitData() override;

private:
    /// A panel sends its taps to the list of the page that built it: the panels are kept for one list at a time, and
    /// a new shop page starts with none.
    struct Placeholders {
        Weak<base::Object> list;
        std::map<int, Ref<ExCategoryPlaceHolder>> panels;
    };
    static inline ClassWide<Placeholders> placeholders{{}, Until::NextLoad};

    static void disposePanels();
    static std::map<int, Ref<ExCategoryPlaceHolder>>& panelsOf(platform::List& list);
};

} // namespace client
