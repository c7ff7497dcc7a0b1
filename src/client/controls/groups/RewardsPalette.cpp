/*
 * Lists amounts beside their icons in a layer that fills the panel, and a new map replaces that
 * layer whole instead of updating its rows.
 */
#include "client/controls/groups/RewardsPalette.h"

#include "client/controls/texts/ShadowLabel.h"
#include "core/constants/ResourceType.h"
#include "core/utils/maps/IntIntMap.h"
#include "platform/toolkit/ImageLoader.h"

namespace client {
namespace {

// The code -1 is no resource and has an icon of its own; the others differ by folder or prefix.
std::string iconOf(int code) {
    using namespace core::ResourceType;
    if (code == -1)
        return "settings-22";
    return fmt::format("{}{}", isBook(code) ? "books/" : isCard(code) ? "cards/" : "res-", code);
}

} // namespace

void RewardsPalette::setRewards(const core::IntIntMap& rewards) {
    if (lines_)
        lines_->dispose();
    lines_ = add<LayoutGroup>(Anchor::fill());
    // Rows are 50 units apart and start 20 above the middle, so three entries lie at -20, 30 and
    // 80.
    for (double y = -20; const auto& [code, amount] : rewards) {
        lines_->add<RTLLabel>({.text = StrUtils::getNumber(amount), .color = 0, .fontSize = 0.7},
                              Anchor::center(30, y));
        lines_->add<ImageLoader>(getTexture(iconOf(code)),
                                 Anchor{.centerX = -50, .centerY = y, .width = 50, .height = 50});
        y += 50;
    }
}

Ref<RTLLabel> RewardsPalette::defaultLabelRendererFactory() {
    return add<ShadowLabel>({.color = textColor, .fontSize = 0.75}, Anchor{.top = -40, .centerX = 0});
}

} // namespace client
