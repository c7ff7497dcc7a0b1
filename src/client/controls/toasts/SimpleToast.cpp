#include "client/controls/toasts/SimpleToast.h"

#include "client/controls/buttons/SimpleLayoutButton.h"
#include "client/controls/texts/RTLLabel.h"

namespace client {

void SimpleToast::initialize() {
    toastHeight_ = 112;
    closeAfter = 4s;
    BaseToast::initialize();

    const auto band = add<SimpleLayoutButton>(Anchor::fill());
    band->setName("toast");
    band->setBackgroundSkin(make<Quad>(1, 1, 0));
    band->setAlpha(0.8);
    band->on(Event::TRIGGERED, this, [this] { dispatch(Event::SELECT); });

    add<RTLLabel>({.text = message_, .align = TextAlign::Center, .wordWrap = true, .fontSize = 0.8, .touchable = false},
                  Anchor{.left = 16, .right = 16, .centerY = 0});
}

} // namespace client
