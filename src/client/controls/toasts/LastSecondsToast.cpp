#include "client/controls/toasts/LastSecondsToast.h"

namespace client {
namespace {

constexpr std::array<Color, LastSecondsToast::SECONDS> COLORS{0xFFFFFF, 0xFFDDDD, 0xFFCCCC, 0xFFBBBB, 0xFFAAAA,
                                                              0xFF8888, 0xFF6666, 0xFF4444, 0xFF2222, 0xFF0000};

} // namespace

LastSecondsToast::LastSecondsToast()
    : ShadowLabel({.align = TextAlign::Center, .direction = TextDirection::Ltr, .fontSize = 3.8, .touchable = false}) {}

void LastSecondsToast::setUp() {
    ShadowLabel::setUp();
    setName("last-seconds");
    setSize(220, 220);
    setVerticalAlign(VAlign::Middle);
    alignPivot(0.5, 1);
    playSound("battle-cd");
    every(1s, [this] { step(); });
    step();
}

void LastSecondsToast::step() {
    if (shown_ == SECONDS)
        return dispose();
    setColor(COLORS.at(static_cast<std::size_t>(shown_)));
    setText(StrUtils::getNumber(SECONDS - shown_++));
    tween(*this, 0.5s, Ease::OutBack).from(Prop::scaleY, 0).to(Prop::scaleY, 1);
}

} // namespace client
