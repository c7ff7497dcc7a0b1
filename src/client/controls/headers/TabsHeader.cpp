#include "client/controls/headers/TabsHeader.h"

namespace client {

void TabsHeader::setUp() {
    List::setUp();
    // The first tab stands where reading starts.
    setLayout<HorizontalLayout>({.gap = 10, .vAlign = VAlign::Justify, .followsReading = true});
    setVirtualLayout(false);
    setScrollEnabled(false);
    setScrollBarVisible(false);
    setRenderer<TabsHeaderItemRenderer>();
}

} // namespace client
