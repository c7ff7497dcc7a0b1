#include "client/controls/items/dashboard/ProfileFeatureItemRenderer.h"

#include "client/models/vo/ProfileData.h"

namespace client {

void ProfileFeatureItemRenderer::commitData() {
    FeatureItemRenderer::commitData();
    setHeight(44);
    const auto& resource = item<ProfileData::Resource>();
    keyDisplay_->setText(loc(fmt::format("resource_title_{}", resource.type)));
    valueDisplay_->setText(StrUtils::getNumber(resource.count));
}

Ref<Label> ProfileFeatureItemRenderer::valueLabelFactory() {
    return add<RTLLabel>({.color = 0, .align = TextAlign::Left, .fontSize = 0.7}, Anchor{.end = 12, .centerY = 0});
}

} // namespace client
