#pragma once

#include "client/models/Shared.h"
#include "platform/display/Image.h"

namespace client {

/// The hand that keeps tapping at a point of its parent.
class HandPoint : public Image {
public:
    HandPoint(double x, double y);

protected:
    void onAddedToStage() override;

private:
    void tap(Seconds delay);
};

} // namespace client
