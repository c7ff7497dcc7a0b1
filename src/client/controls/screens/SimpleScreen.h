#pragma once

#include "client/controls/buttons/QorinButton.h"
#include "client/controls/screens/BaseCustomScreen.h"
#include "client/controls/texts/ShadowLabel.h"

namespace client {

/// The frame of the secondary screens: a tiled background, a title, and a button named "back" at the bottom left.
/// Its fields are read when it is initialised.
class SimpleScreen : public BaseCustomScreen {
public:
    std::string title;
    bool showGradientShadow = true;
    bool showTileAnimationn = true;

protected:
    void initialize() override;

    double headerSize_ = 150;
    double footerSize_ = 150;
    Ref<QorinButton> closeButton_;
    Ref<ShadowLabel> titleDisplay_;
};

} // namespace client
