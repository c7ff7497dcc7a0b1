#pragma once

#include "client/controls/VornsLayout.h"

namespace core {
class BattleField;
}

namespace client {

class ShadowLabel;

/// The local side's elixir in whole units. Between two amounts a paler fill creeps towards the next unit, as fast as
/// the field earns it.
class ElixirBar : public VornsLayout {
public:
    explicit ElixirBar(Ref<core::BattleField> field) : field_(std::move(field)) {}

    int value() const { return value_; }
    /// Rounded down, and held between empty and full.
    void setValue(double value);

protected:
    void initialize() override;
    void layoutChildren() override;

private:
    void placeSeparators();
    void showValue();
    double endOf(int units) const;

    Ref<core::BattleField> field_;
    int value_ = 0;
    /// What the moving parts are on their way to.
    std::optional<int> shownValue_;
    double shownWidth_ = 0;

    Ref<Image> fill_;
    Ref<Image> realtimeFill_;
    Ref<Sprite> separators_;
    Ref<LayoutGroup> drop_;
    Ref<ShadowLabel> count_;
};

} // namespace client
