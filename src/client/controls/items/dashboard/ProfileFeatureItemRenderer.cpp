/*
 * Fills a key and value row with a resource's title and its formatted count.
 */
#include "client/controls/items/dashboard/ProfileFeatureItemRenderer.h"

#include "client/models/vo/ProfileData.h"
#include "client/utils/ResourceTexts.h"

namespace client {

void ProfileFeatureItemRenderer::commitData() {
    // The base class commits first, so the height and texts set here are the ones that remain.
    FeatureItemRenderer::commitData();
    setHeight(44);
    const auto& resource = item<ProfileData::Resource>();
    keyDisplay_->setText(resourceTitle(resource.type));
    valueDisplay_->setText(StrUtils::getNumber(resource.count));
}

Ref<Label> ProfileFeatureItemRenderer::valueLabelFactory() {
    return add<RTLLabel>({.color = 0, .align = TextAlign::Left, .fontSize = 0.7}, Anchor{.end = 12, .centerY = 0});
}

} // namespace client
