#pragma once

#include "client/models/Shared.h"

namespace client {

class BattleFieldView;

/// A unit's health, shown once it has lost some. Its pieces lie in the field view's top layers, over every figure.
class HealthBar : public base::Object {
public:
    struct Options {
        /// 0 for the local side, 1 for the other.
        int side = 0;
        int level = 1;
        double maximum = 1;
    };

    HealthBar(BattleFieldView& fieldView, const Options& options) : fieldView_(fieldView), options_(options) {}

    double value() const { return value_; }
    /// Kept between 0 and the maximum. Place the bar afterwards.
    void setValue(double value);
    /// Of the middle of the bar's top edge.
    virtual void setPosition(Point position);

protected:
    void setUp() override;
    void onDispose() override;
    virtual void showValue();

    bool isDamaged() const { return value_ < options_.maximum; }
    /// Adds a hidden picture of this side's set.
    Ref<Image> addPiece(std::string_view name, std::optional<Rect> grid = {});

    BattleFieldView& fieldView_;
    const Options options_;
    Size size_{48, 15};

private:
    double value_ = 0;
    Ref<Image> back_;
    Ref<Image> fill_;
};

} // namespace client
