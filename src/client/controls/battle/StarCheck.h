#pragma once

#include "client/models/Shared.h"

namespace client {

/// A star of a score, placed by its middle. It lights up with a burst.
class StarCheck : public Image {
public:
    explicit StarCheck(bool actived = false, double size = 200);

    /// Adds the three stars of a score in the order in which they light: a large one raised above `middle`, then one
    /// to its right and one to its left.
    static std::array<Ref<StarCheck>, 3> addThree(Sprite& parent, Point middle, int lit = 0);

    bool actived() const { return actived_; }
    void active();
    void deactive();

private:
    /// Takes the picture of its state, and springs back from `factor` times its size.
    void bounceFrom(double factor);

    bool actived_;
    double size_;
};

} // namespace client
