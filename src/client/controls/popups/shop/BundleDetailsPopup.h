#pragma once

#include "client/controls/popups/SimplePopup.h"
#include "core/exchanges/ExchangeItem.h"

namespace client {

class QorinButton;

/// Presents a bundle offer. Only its two buttons close it: "accept", which buys the bundle, and "close".
/// The shop's bundle tile is made of the same pieces.
class BundleDetailsPopup : public SimplePopup {
public:
    explicit BundleDetailsPopup(std::shared_ptr<core::ExchangeItem> exchange);

    /// The name of the picture of a kind of reward.
    static std::string getTexturURL(int type);
    /// In whole percent; 0 for something that is worth nothing.
    static int discountOf(int price, int worth);

    static Ref<LayoutGroup> createBadge(int discount);
    static Ref<LayoutGroup> createOutcome(int type, int count, double colW, bool hasShine = true);
    /// The widest that a column of `count` outcomes may be in `room`, with plus signs of that width between them.
    static double columnWidth(double room, int count, double plusSize);
    /// The outcomes side by side, each `colW` wide, with plus signs of that width between them.
    static Ref<LayoutGroup> createContents(const core::IntIntMap& outcomes, double colW, double plusSize,
                                           double padding, double gap);
    /// Crosses out the button's message line, which shows what the bundle would be worth, if given, above the price.
    static void showOldPrice(QorinButton& button, std::optional<int> worth);

protected:
    void initialize() override;

private:
    void addButtons(int worth);

    std::shared_ptr<core::ExchangeItem> exchange_;
};

} // namespace client
