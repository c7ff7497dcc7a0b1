#pragma once

#include "client/controls/buttons/QorinButton.h"
#include "client/controls/popups/AbstractPopup.h"

namespace client {

/// Grows out of a tapped card of the player's and offers what can be done with it. Its button "details" sends "open",
/// and "use", which a card in the deck has not, sends "select". The page around it stays touchable.
class CardSelectPopup : public AbstractPopup {
public:
    /// The box is the card's on the stage, and the popup keeps inside `area`.
    CardSelectPopup(int cardType, const Rect& cardBox, const Rect& area);

    const int cardType;

protected:
    void initialize() override;
    void transitionInCompleted() override;
    void transitionOutStarted() override;
    void stage_touchHandler(const TouchEvent& event) override;

private:
    template <class T>
    Ref<T> addButton(const Button::Options& options, double bottom, std::string_view event);

    const bool inDeck_;
    Ref<LayoutGroup> buttons_;
    Ref<QorinButton> details_;
};

} // namespace client
