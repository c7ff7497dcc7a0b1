#pragma once

#include "client/models/Shared.h"
#include "platform/toolkit/ItemRenderer.h"

namespace client {

/// The base of every row. A row with costly content can put that off until the list comes to rest.
class AbstractListItemRenderer : public ItemRenderer {
public:
    static constexpr Seconds SLOW_COMMIT_TIMEOUT = 400ms;

    /// Whether each commit is followed by the two hooks below.
    bool deleyCommit = false;

protected:
    void commitData() override;
    /// The row is in view, and the list has slowed down; and then has all but stopped.
    virtual void commitBeforeStopScrolling() {}
    virtual void commitAfterStopScrolling() {}
    /// Whether the top left or the bottom right corner of a box on the stage lies in the list.
    bool onScreen(const Rect& bounds) const;
    void onRemovedFromStage() override { poll_.cancel(); }

    /// What `onScreen` tests against: the list's box on the stage at the first commit that had a list, kept from then
    /// on. A row may put another box in its place, such as that of a scroller around the list.
    std::optional<Rect> ownerBounds_;

private:
    void pollScrolling();

    Handle poll_;
    std::optional<double> previousY_;
    bool slowedDown_ = false;
};

} // namespace client
