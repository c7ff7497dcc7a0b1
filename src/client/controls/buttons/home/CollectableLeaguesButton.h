#pragma once

#include "client/controls/buttons/home/CollectableButton.h"

namespace client {

/// The badge of the player's league, which leads to the trophy road; ready while a reward waits there.
class CollectableLeaguesButton : public CollectableButton {
public:
    CollectableLeaguesButton() { setSize(180, 198); }

    void update() override;

protected:
    void initialize() override;
    void backgroundFactory() override;
    void trigger() override;

private:
    void check();
    Ref<ImageLoader> addCentered(Texture texture, Size size);
    void punch(DisplayObject& part);

    int leagueIndex_ = 0;
};

} // namespace client
