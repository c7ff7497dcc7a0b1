#pragma once

#include "client/controls/overlays/rewards/RevealOverlay.h"
#include "core/utils/maps/IntIntMap.h"

namespace platform {
class Armature;
class ServerArray;
} // namespace platform

namespace client {

/// The base of the overlays that reveal rewards. Add one before the command is sent, and give it the outcomes from the
/// reply; an overlay that has closed meanwhile ignores them.
class EarnOverlay : public RevealOverlay {
public:
    explicit EarnOverlay(int type) : type(type) {}

    /// From records of "t" and "c"; only cards, books, coins, gems and tickets are kept.
    static core::IntIntMap getOutcomse(const ServerArray& rewards);

    const std::optional<core::IntIntMap>& outcomes() const { return outcomes_; }
    /// Starts the reveal.
    void setOutcomes(const core::IntIntMap& outcomes);
    /// Ends a reveal whose rewards will never come.
    virtual void abandon();

    /// A book, or for a single reward its card or resource.
    const int type;

protected:
    /// The outcomes have come.
    virtual void reveal() = 0;

    /// Puts a reward's picture, back and frame on the card of a book or of "collect".
    static void dressCard(Armature& armature, int reward);
    /// Covers the overlay with a button named "reveal".
    Ref<DisplayObject> addTapArea(std::function<void()> onTap);

private:
    std::optional<core::IntIntMap> outcomes_;
};

} // namespace client
