#pragma once

#include "client/controls/toasts/BaseToast.h"

namespace client {

/// Announces the last minute with its double elixir, or the extra time.
class BattleExtraTimeToast : public BaseToast {
public:
    enum Mode { MODE_ELIXIR_2X, MODE_EXTRA_TIME };

    /// When the toast goes while a battle is on screen, its "2x" stays behind as a badge in the battle's HUD.
    explicit BattleExtraTimeToast(Mode mode) : mode_(mode) {}

protected:
    void initialize() override;
    void onDispose() override;

private:
    /// A row that pops up in the middle of the toast.
    Ref<LayoutGroup> addLine(double offsetY, Seconds delay);

    Mode mode_;
    Ref<LayoutGroup> elixirLine_;
};

} // namespace client
