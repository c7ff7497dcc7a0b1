#include "client/controls/headers/TabsHeader.h"

namespace client {

void TabsHeader::setUp() {
    List::setUp();
    setLayout<HorizontalLayout>({.gap = 10, .vAlign = VAlign::Justify});
    setVirtualLayout(false);
    setScrollEnabled(false);
    setScrollBarVisible(false);
    setRenderer<TabsHeaderItemRenderer>();
}

} // namespace client
