#pragma once

#include "client/controls/items/AbstractTouchableListItemRenderer.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"

namespace client {

/// An `Infraction`, in red once its offender has been banned for it. Its list sends the record with an event for each
/// button: "select" to ban, "cancel" to delete, "ready" for the offender and "open" for the reporter.
class InfractionItemRenderer : public AbstractTouchableListItemRenderer {
public:
    explicit InfractionItemRenderer(double height = 320) : height_(height) {}

protected:
    void initialize() override;
    void commitData() override;

private:
    Ref<Button> addButton(const Button::Options& options, Anchor anchor, std::string_view event);

    const double height_;
    Ref<Label> messageDisplay_;
    Ref<Label> dateDisplay_;
    Ref<Button> offenderButton_;
    Ref<Button> reporterButton_;
};

} // namespace client
