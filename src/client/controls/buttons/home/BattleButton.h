#pragma once

#include "client/controls/buttons/SimpleLayoutButton.h"

namespace client {

/// The large button that starts the chosen challenge, with that challenge's cost. It ignores taps until the tutorial
/// has had a card upgraded.
class BattleButton : public SimpleLayoutButton {
public:
    struct Options {
        /// A texture under "home/".
        std::string background;
        std::string label;
        std::optional<Rect> scale9Grid;
        /// How far the background reaches beyond the button.
        Insets shadowRect;
    };

    explicit BattleButton(const Options& options) : options_(options) {}

protected:
    void initialize() override;
    void trigger() override;

private:
    void addCost(int type, int amount);

    Options options_;
};

} // namespace client
