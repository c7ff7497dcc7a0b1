#pragma once

#include "client/controls/buttons/SimpleLayoutButton.h"
#include "client/controls/sliders/LabeledProgressBar.h"
#include "platform/toolkit/ImageLoader.h"

namespace client {

struct Achievement;

/// The counter of one resource: an icon, a number on a bar and a button named "increase" that leads to the shop.
/// It follows the player, and won amounts fly into it. A tap explains the resource, or else sends "select".
class Indicator : public SimpleLayoutButton {
public:
    /// For `setData`: the amount that the player has.
    static constexpr double CURRENT = -1;
    static constexpr double UNLIMITED = std::numeric_limits<double>::max();

    struct Options {
        int type = 0;
        /// `Ltr` has the icon at the left.
        TextDirection direction = TextDirection::Ltr;
        bool hasProgressbar = false;
        bool hasIncreaseButton = true;
        /// Off, the indicator shows only what `setData` is given.
        bool autoApdate = true;
    };

    explicit Indicator(const Options& options) : options_(options) {}

    int type() const { return options_.type; }
    double value() const { return value_; }
    double minimum() const { return progressBar_->minimum(); }
    double maximum() const { return progressBar_->maximum(); }
    /// For its format, its clamping and its skins.
    LabeledProgressBar& progressBar() const { return *progressBar_; }
    ImageLoader& iconDisplay() const { return *iconDisplay_; }

    /// With a duration the number counts towards the value.
    virtual void setData(double minimum, double value, double maximum, Seconds changeDuration = {});
    /// Flies a won amount in, if it is of this type; the coin indicator also sends cards towards their tab.
    void addResourceAnimation(const Achievement& won);
    /// The arrival of a won amount.
    void punch();

protected:
    void setUp() override;
    void initialize() override;
    void trigger() override;
    /// Flies in what the latest battle has left of this resource.
    void onAddedToStage() override;
    int currentAmount() const;

private:
    void follow();
    void flyIn(Point from, int count);
    void increaseButton_triggeredHandler();

    Options options_;
    double value_ = 0;
    Ref<LabeledProgressBar> progressBar_;
    Ref<ImageLoader> iconDisplay_;
};

} // namespace client
