#pragma once

#include "client/controls/VornsLayout.h"

namespace client {

class RTLLabel;

/// A stopwatch and the time that is left. It does not count by itself.
class CountdownLabel : public VornsLayout {
public:
    CountdownLabel() { setHeight(84); }

    /// `Left` or `Right`; read when the label is initialised.
    HAlign iconPosition = HAlign::Left;

    int time() const { return time_; }
    /// In seconds; a time that has passed shows as 0.
    void setTime(int time) { update(time_, std::max(0, time)); }

protected:
    void initialize() override;
    void draw() override;

private:
    int time_ = 0;
    Ref<RTLLabel> label_;
};

} // namespace client
