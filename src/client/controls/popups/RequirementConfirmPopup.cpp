/*
 * Works out the price when it is made and shows it as the accept label, but looks at the player's
 * gems only when the button is pressed.
 */
#include "client/controls/popups/RequirementConfirmPopup.h"

#include "core/Game.h"

namespace client {

RequirementConfirmPopup::RequirementConfirmPopup(std::string message, const core::IntIntMap& requirements)
    : ConfirmPopup(std::move(message)), numHards(core::Exchanger::toHard(player().deductions(requirements))) {
    acceptLabel = StrUtils::getNumber(numHards);
}

void RequirementConfirmPopup::initialize() {
    ConfirmPopup::initialize();
    acceptButton_->setIconTexture(getTexture(fmt::format("res-{}", core::ResourceType::R4_CURRENCY_HARD)),
                                  QorinButton::DEFAULT_ICON_SIZE);
}

void RequirementConfirmPopup::acceptButton_triggeredHandler() {
    // Holding exactly the price is enough: 50 gems for a price of 50 send "select".
    dispatch(numHards > player().get_hards() ? Event::ERROR : Event::SELECT);
    close();
}

} // namespace client
