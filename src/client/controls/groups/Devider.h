#pragma once

#include "client/controls/VornsLayout.h"

namespace client {

/// A solid rectangle: a backdrop, a band or a thin line.
class Devider : public LayoutGroup {
public:
    explicit Devider(Color color = 0, double alpha = 1) : color_(color) { setAlpha(alpha); }

    void setColor(Color color);

protected:
    void setUp() override { setColor(color_); }

private:
    Color color_;
};

} // namespace client
