#pragma once

#include "client/controls/groups/ColorGroup.h"

namespace client {

/// A panel with a number, and an icon that juts out at its left.
class IconGroup : public ColorGroup {
public:
    IconGroup(Texture icon, const std::string& label);

protected:
    void initialize() override;
    Ref<RTLLabel> defaultLabelRendererFactory() override;

private:
    Texture icon_;
};

} // namespace client
