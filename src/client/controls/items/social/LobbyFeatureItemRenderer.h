#pragma once

#include "client/controls/items/FeatureItemRenderer.h"

namespace client {

/// One fact about a clan, under its name on the wire.
struct LobbyFeature {
    std::string key;
    int value = 0;

    std::string title() const;
    std::string valueText() const;
};

class LobbyFeatureItemRenderer : public FeatureItemRenderer {
public:
    static constexpr double HEIGHT = 44;

protected:
    void initialize() override;
    void commitData() override;
    Ref<Label> keyLabelFactory() override { return addKeyLabel(0.65, 0); }
    Ref<Label> valueLabelFactory() override { return addValueLabel(0.6, 0); }
};

} // namespace client
