/*
 * Lays out a report as a message, a date line and a bottom row of four buttons, which act only by
 * events. initialize builds the fixed parts, with addButton tying each button to one event name;
 * commitData then sets the texts and picks the skin. A button reads the row's item when it is
 * tapped, so the event carries the record held at that moment, even after the row has been given
 * another.
 */
#include "client/controls/items/admin/InfractionItemRenderer.h"

#include "client/controls/buttons/IndicatorButton.h"
#include "client/controls/texts/ShadowLabel.h"
#include "client/managers/TimeManager.h"
#include "client/models/vo/AdminRecords.h"
#include "client/themes/MainTheme.h"
#include "core/utils/ChatText.h"
#include "platform/toolkit/ImageSkin.h"
#include "platform/toolkit/List.h"

namespace client {

void InfractionItemRenderer::initialize() {
    AbstractTouchableListItemRenderer::initialize();
    setHeight(height_);
    setSkin(make<ImageSkin>(MainTheme::itemRendererBulgyUpSkinTexture(), MainTheme::ITEM_RENDERER_BULGY_SCALE9_GRID));
    messageDisplay_ = add<ShadowLabel>({.truncate = true}, Anchor{.top = 28, .left = 32, .right = 32});
    dateDisplay_ = add<RTLLabel>({}, Anchor{.top = 104, .left = 32, .right = 32});
    dateDisplay_->setAlpha(0.8);

    // Measured from the right, the offender's button covers 28 to 498 and the reporter's 514 to
    // 734: a gap of 16, as between the two on the left.
    offenderButton_ = addButton({.name = "offender"}, {.right = 28, .width = 470}, Event::READY);
    reporterButton_ = addButton({.name = "reporter"}, {.right = 514, .width = 220}, Event::OPEN);
    // Neither carries a label: the danger colour bans, the highlight one deletes.
    addButton({.styleName = MainTheme::STYLE_BUTTON_SMALL_DANGER, .name = "ban"}, {.left = 28, .width = 100},
              Event::SELECT);
    addButton({.styleName = MainTheme::STYLE_BUTTON_SMALL_HILIGHT, .name = "delete"}, {.left = 144, .width = 100},
              Event::CANCEL);
}

// The handler captures event as a view, not a copy, so its characters must outlive the button.
Ref<Button> InfractionItemRenderer::addButton(const Button::Options& options, Anchor anchor, std::string_view event) {
    anchor.bottom = 40;
    anchor.height = 100;
    const auto button = add<IndicatorButton>(options, anchor);
    button->on(Event::TRIGGERED, this, [this, event] { owner()->dispatch(event, item<Infraction>()); });
    return button;
}

void InfractionItemRenderer::commitData() {
    const Infraction& infraction = item<Infraction>();
    skin_->setDefaultTexture(infraction.proceed ? MainTheme::itemRendererBulgyDangerSkinTexture()
                                                : MainTheme::itemRendererBulgyUpSkinTexture());
    messageDisplay_->setText(core::ChatText::joinLines(infraction.content, " "));
    // offendAt is divided down to the unit of now(): 90,000 becomes 90, which against a now() of
    // 150 gives an elapsed 60.
    dateDisplay_->setText(StrUtils::toElapsed(timeManager().now() - infraction.offendAt / 1000) + "   -   " +
                          infraction.lobby);
    offenderButton_->setLabel(fmt::format("{}   {}", infraction.name, infraction.offender));
    reporterButton_->setLabel(std::to_string(infraction.reporter));
}

} // namespace client
