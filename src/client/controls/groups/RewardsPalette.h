#pragma once

#include "client/controls/groups/ColorGroup.h"

namespace core {
class IntIntMap;
}

namespace client {

/// A panel that lists amounts with their icons, under a caption.
class RewardsPalette : public ColorGroup {
public:
    void setRewards(const core::IntIntMap& rewards);

protected:
    Ref<RTLLabel> defaultLabelRendererFactory() override;

private:
    Ref<LayoutGroup> lines_;
};

} // namespace client
