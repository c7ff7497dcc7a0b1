#pragma once

#include "client/controls/CardView.h"
#include "client/controls/popups/SimpleHeaderPopup.h"

namespace core {
class Card;
}

namespace client {

/// All about one card. It only reports the player's choice, with the card's type: the button "use" sends "select", and
/// "upgrade" sends "update", as does opening a card that the player has not seen yet.
class CardDetailsPopup : public SimpleHeaderPopup {
public:
    explicit CardDetailsPopup(int cardType) : cardType(cardType) {}

    const int cardType;
    /// Whether the popup has room for its buttons; read when it is initialised.
    bool showButton = true;

protected:
    void initialize() override;
    void showElements() override;
    void transitionOutStarted() override;

private:
    void addDescription();
    void addFeatures(bool upgradable);
    void addButtons(const core::Card& card);
    void addUpgradeButton(LayoutGroup& row, const core::Card& card);
    void upgradeButton_triggeredHandler();
    void choose(std::string_view event);

    Ref<CardView> cardView_;
};

} // namespace client
