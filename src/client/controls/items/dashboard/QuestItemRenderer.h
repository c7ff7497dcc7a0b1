#pragma once

#include "client/controls/items/AbstractTouchableListItemRenderer.h"
#include "core/others/Quest.h"
#include "platform/toolkit/ImageLoader.h"

namespace client {

class LabeledProgressBar;
class RewardsPalette;
class RTLLabel;

/// One quest with its progress and rewards, named "quest-<id>". A tap sends "select" on the list; the data of that
/// event, and of "update", is a pointer to the row.
class QuestItemRenderer : public AbstractTouchableListItemRenderer {
public:
    static constexpr double HEIGHT = 400;

    const core::Quest& quest() const { return item<core::Quest>(); }
    /// Fades and shrinks the row, and then sends "update" on the list.
    void hide();
    void setCurrentState(std::string_view state) override;

protected:
    void initialize() override;
    void commitData() override;
    void setSelection(bool selected) override;

private:
    void showIcon();

    Ref<ImageLoader> background_;
    Ref<ImageLoader> icon_;
    Ref<RTLLabel> title_;
    Ref<RTLLabel> message_;
    Ref<RewardsPalette> rewards_;
    Ref<LabeledProgressBar> progress_;
};

} // namespace client
