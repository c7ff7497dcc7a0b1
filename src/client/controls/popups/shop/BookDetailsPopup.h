#pragma once

#include "client/controls/popups/SimpleHeaderPopup.h"
#include "core/exchanges/ExchangeItem.h"

namespace client {

class CountdownLabel;
class QorinButton;

/// What a book holds, and the one thing that can be done with it now. The button, named "accept", sends "select" with a
/// copy of the item; the popup then stays for as long as the book is opening.
class BookDetailsPopup : public SimpleHeaderPopup {
public:
    explicit BookDetailsPopup(std::shared_ptr<core::ExchangeItem> item, bool showButton = true);

    /// The bounds between which a book's cards or coins lie, such as "7 - 9".
    static std::string rangeAround(int amount);

protected:
    void initialize() override;
    void transitionInCompleted() override;

private:
    int state() const;
    void addContents();
    void addBook();
    void footerFactory();
    void offerSkip();
    void offerStart();
    /// A button in the middle of the footer, or at its right end when the footer has more to say.
    void addButton(std::string_view style, bool centered);
    void showPrice(int gems);
    void timeManager_changeHandler();
    void button_triggeredHandler();

    std::shared_ptr<core::ExchangeItem> item_;
    /// Kept, since opening a slot's book empties the item.
    int book_;
    bool showButton_;
    Ref<LayoutGroup> footer_;
    Ref<QorinButton> button_;
    Ref<CountdownLabel> countdownDisplay_;
};

} // namespace client
