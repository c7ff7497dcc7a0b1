#pragma once

#include "client/controls/items/FeatureItemRenderer.h"

namespace client {

/// One `ProfileData::Resource` in the table of a profile.
class ProfileFeatureItemRenderer : public FeatureItemRenderer {
protected:
    void commitData() override;
    Ref<Label> keyLabelFactory() override { return addKeyLabel(0.7, 0); }
    Ref<Label> valueLabelFactory() override;
};

} // namespace client
