#include "client/controls/groups/IconGroup.h"

#include "platform/toolkit/ImageLoader.h"

namespace client {

IconGroup::IconGroup(Texture icon, const std::string& label) : icon_(std::move(icon)) {
    setLabel(StrUtils::getNumber(label));
}

void IconGroup::initialize() {
    ColorGroup::initialize();
    add<ImageLoader>(icon_, Anchor{.top = -32, .bottom = -32, .left = -32});
}

Ref<RTLLabel> IconGroup::defaultLabelRendererFactory() {
    const auto caption = ColorGroup::defaultLabelRendererFactory();
    caption->setAnchor(Anchor::center(60));
    return caption;
}

} // namespace client
