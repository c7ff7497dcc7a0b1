#pragma once

#include "client/Run.h"
#include "client/controls/segments/Segment.h"
#include "client/models/vo/ShopLine.h"

namespace platform {
class List;
}

namespace client {

/// The shop: one panel of tiles for each line. Its lines stay as they are for as long as the page lives.
class ExchangeSegment : public Segment {
public:
    enum Line { LINE_TOP = 0, LINE_TICKETS = 2, LINE_GEMS = 3, LINE_COINS = 4 };
    /// The `Line` that the shop scrolls to when it next comes into view.
    static inline ClassWide<int> SELECTED_CATEGORY{LINE_TOP};

    void init() override;
    void updateData() override;
    void focus() override;

protected:
    void onDispose() override;

private:
    void showNotice();
    /// Where the list stands to show that `Line` at its top.
    double positionOf(int line) const;

    std::vector<ShopLine> lines_;
    Ref<List> list_;
};

} // namespace client
