#pragma once

#include "client/controls/items/cards/CardItemRenderer.h"
#include "client/controls/segments/Segment.h"
#include "platform/toolkit/ListCollection.h"
#include "platform/toolkit/ScrollContainer.h"

namespace client {

class AbstractPopup;
class DeckEditor;
class DeckHeader;

/// The cards page: the deck over the rest of the collection. Here the deck is edited and cards are upgraded.
class CardsSegment : public Segment {
public:
    void init() override;
    void updateData() override;

private:
    Ref<List> addGrid(const Ref<Collection>& cards, CardItemRenderer::Options options);
    void playTutorialIntro();
    void fadeIn(DisplayObject& part, Seconds duration, std::function<void()> then);
    void finalize();
    void scroller_scrollHandler();
    void refresh();

    void selectCard(const Event& event);
    void showCardDetails(int type);
    void showPopup(const Ref<AbstractPopup>& popup);

    void enterEditMode(int type);
    void pushToDeck(int slot, int type);
    void leaveEditMode();

    void requestUpgrade(int type);
    void upgrade(int type, int confirmedHards);

    /// The types of the cards outside the deck.
    Ref<ListCollection<int>> ownedCards_ = make<ListCollection<int>>();
    Ref<ListCollection<int>> unownedCards_ = make<ListCollection<int>>();
    Ref<DeckHeader> deckHeader_;
    Ref<ScrollContainer> scroller_;
    Ref<List> ownedGrid_;
    /// Null outside edit mode.
    Ref<DeckEditor> editor_;
    Weak<AbstractPopup> detailsPopup_;
    /// The scroll position that the header has followed to.
    double startScrollBarIndicator_ = 0;
};

} // namespace client
