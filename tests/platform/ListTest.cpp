/*
 * Fills a List with numbers whose rows all find their size from the number, and checks where rows
 * lie, which ones are reused and how selection and position follow the collection. The fixture's
 * factory counts the rows it makes, and row() validates the stage before it looks one up, so tests
 * can change the collection and ask for bounds straight away. Rows are recycled: a reference to
 * one is tied to the renderer, not to the item.
 */
#include "platform/toolkit/List.h"

#include "platform/ScrollTest.h"

#include <numeric>

namespace platform {
namespace {

using testing::ElementsAre;

/// Its item is a number, which also decides its size.
class NumberRow : public ItemRenderer {
public:
    // Gives 60 to 199, uneven from row to row, so a layout that assumes equal rows fails. For 70:
    // 2590 % 140 = 70, hence 130.
    static double lengthOf(int number) { return 60 + number * 37 % 140; }

    int shown = -1;
    int commits = 0;

private:
    // Sets both sides, so that the same row serves vertical, horizontal and tiled layouts. The
    // counter shows whether a row was filled again without need.
    void commitData() override {
        shown = item<int>();
        ++commits;
        setSize(lengthOf(shown), lengthOf(shown));
    }
};

class ListTest : public tests::ScrollTest {
protected:
    ListTest() {
        list->setSize(1000, 1000);
        list->setRendererFactory([this] {
            ++rowsMade;
            return make<NumberRow>();
        });
    }
    // The reading direction outlives the fixture, so it is put back for the tests that follow.
    ~ListTest() override { setRightToLeft(false); }

    // Item and index are equal at first, and the returned collection is the one the list follows.
    Ref<ListCollection<int>> fill(int count) {
        std::vector<int> numbers(count);
        std::iota(numbers.begin(), numbers.end(), 0);
        return list->setItems(numbers);
    }

    // Throws for an index that has no row at the moment, which in a virtual list includes those
    // far out of view. The cast holds because the factory makes nothing but NumberRow.
    NumberRow& row(int index) {
        stage.validate();
        const auto renderer = list->rendererAt(index);
        if (!renderer)
            throw std::out_of_range("no row " + std::to_string(index));
        return static_cast<NumberRow&>(*renderer);
    }
    Rect boundsOf(int index) { return row(index).boundsOnStage(); }

    Ref<List> list = stage.add<List>();
    int rowsMade = 0;
};

// Lays out the same rows twice, once recycled and once all of them, and expects equal bounds.
// Three rows leave the view partly empty; 200 are tried at the start, in the middle and at the
// end.
TEST_F(ListTest, RecycledRowsLieWhereAFullLayoutPutsThem) {
    const Insets padding{10, 20, 30, 40};
    const std::function<void()> layouts[] = {
        [&] { list->setLayout<VerticalLayout>({.gap = 12, .padding = padding, .hAlign = HAlign::Justify}); },
        [&] { list->setLayout<VerticalLayout>({.gap = 5, .hAlign = HAlign::End, .vAlign = VAlign::Bottom}); },
        [&] { list->setLayout<HorizontalLayout>({.gap = 8, .padding = padding, .vAlign = VAlign::Middle}); },
        [&] {
            // A guess of 30 is below the length of every row, so the estimate must be corrected as
            // rows are measured.
            list->setLayout<HorizontalLayout>({.padding = padding, .followsReading = true, .typicalItemWidth = 30});
        },
        [&] {
            list->setLayout<TiledRowsLayout>(
                {.columns = 3, .gap = 9, .typicalItemWidth = 200, .typicalItemHeight = 200});
        },
    };
    setRightToLeft(true);
    for (const auto& setLayout : layouts) {
        for (const auto& [count, index] : {std::pair{3, 1}, {200, 0}, {200, 120}, {200, 199}}) {
            SCOPED_TRACE(testing::Message() << "layout " << &setLayout - layouts << ", row " << index);
            const auto placeOfRow = [&](bool virtualLayout) {
                setLayout();
                list->setVirtualLayout(virtualLayout);
                fill(count);
                list->scrollToIndex(index);
                return boundsOf(index);
            };
            const Rect recycled = placeOfRow(true);
            EXPECT_EQ(recycled, placeOfRow(false));
            EXPECT_TRUE(list->localBounds().encloses(recycled));
        }
    }
}

TEST_F(ListTest, ALongListReusesAFewRowsAndReachesAnyOfThem) {
    fill(10'000);
    list->scrollToIndex(7000, 0.5s);
    advance(0.6s);
    EXPECT_EQ(row(7000).shown, 7000);
    // Scrolling to an index brings the row to the middle of the list, 1000 high.
    EXPECT_EQ(boundsOf(7000).center().y, 500);
    EXPECT_FALSE(list->isScrolling());

    list->scrollToEnd();
    EXPECT_EQ(boundsOf(9999).bottom(), 1000);
    // At the smallest length of 60 about 17 rows fill the view, so the limit leaves some room but
    // fails if rows were made along the way.
    EXPECT_LT(rowsMade, 25);

    fill(10'000);
    EXPECT_EQ(boundsOf(0).y, 0);
}

TEST_F(ListTest, RowsFollowTheFingerWhileThoseAboveAreMeasuredForTheFirstTime) {
    fill(1000);
    // Jumps there, so the rows above have only estimated sizes until the drag brings them in.
    list->scrollToIndex(500);
    const double before = boundsOf(498).y;
    dragBy({500, 100}, {0, 500});
    advance(25ms);
    // The drag takes ten steps of 50, and the first is used up in recognising it: 450 remain.
    // Correcting the estimates must not add to that.
    EXPECT_DOUBLE_EQ(boundsOf(498).y, before + 450);
    EXPECT_EQ(boundsOf(497).bottom(), boundsOf(498).y);
}

TEST_F(ListTest, FollowsItsCollectionAndRefillsOnlyWhatChanged) {
    // The steps give 50 0 1 2 3, then 50 0 2 3, then 50 0 2 70, then 50 0 2 70 80. Item 2 ends at
    // index 2 again and must keep its renderer, filled only once.
    const auto numbers = fill(4);
    NumberRow& kept = row(2);
    numbers->insert(0, 50);
    numbers->removeAt(2);
    numbers->set(3, 70);
    numbers->add(80);

    std::vector<int> shown;
    for (int index = 0; index < numbers->size(); ++index)
        shown.push_back(row(index).shown);
    EXPECT_THAT(shown, ElementsAre(50, 0, 2, 70, 80));
    EXPECT_EQ(&row(2), &kept);
    EXPECT_EQ(kept.commits, 1);
    EXPECT_EQ(boundsOf(4).y, boundsOf(3).y + NumberRow::lengthOf(70));

    // A row that changes its own size pushes the later ones along.
    kept.setHeight(400);
    EXPECT_EQ(boundsOf(3).y, kept.y() + 400);

    numbers->sort(std::greater<>());
    EXPECT_EQ(row(0).shown, 80);
    numbers->clear();
    stage.validate();
    EXPECT_FALSE(list->rendererAt(0));
    EXPECT_THROW(numbers->removeAt(0), std::out_of_range);
}

TEST_F(ListTest, ChangesAboveTheViewLeaveItAlone) {
    const auto numbers = fill(100);
    list->scrollToIndex(50);
    const Rect before = boundsOf(50);
    numbers->removeAt(0);
    numbers->removeAt(0);
    numbers->insert(3, 7);
    // Two removed and one inserted above: item 50 is now at index 49 and must not have moved on
    // the screen.
    EXPECT_EQ(boundsOf(49), before);
}

TEST_F(ListTest, TheSelectionStaysWithItsItem) {
    const auto numbers = fill(100);
    const int& changes = count(*list, Event::CHANGE);
    row(1).setSelected(true);
    row(2).setSelected(true);
    // Selecting what is selected already raises no event, so the count stays at 2.
    row(2).setSelected(true);
    EXPECT_FALSE(row(1).isSelected());
    EXPECT_EQ(changes, 2);

    numbers->insert(0, 500);
    // Rows that are reused at the end must not bring the selected look with them.
    list->scrollToEnd();
    for (int index = 96; index <= 100; ++index)
        EXPECT_FALSE(row(index).isSelected());
    list->scrollToPosition(0);
    EXPECT_TRUE(row(3).isSelected());
    EXPECT_EQ(*list->selectedItem<int>(), 2);
    EXPECT_EQ(changes, 2);

    numbers->removeAt(3);
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_EQ(changes, 3);

    list->setAllowMultipleSelection(true);
    // Toggles 1 twice, which leaves 0 and 4.
    for (const int index : {0, 1, 4, 1})
        row(index).setSelected(!row(index).isSelected());
    EXPECT_THAT(list->selectedIndices(), ElementsAre(0, 4));
}

TEST_F(ListTest, AListWithoutAHeightMeasuresAsAllItsRows) {
    list->clearHeight();
    // Disabled before there are rows, so rows made later must take the state over too.
    list->setEnabled(false);
    fill(30);
    EXPECT_EQ(list->maxScrollPosition(), 0);
    EXPECT_FALSE(row(29).isEnabled());
    EXPECT_EQ(boundsOf(29).bottom(), list->height());
    list->setEnabled(true);
    EXPECT_TRUE(row(29).isEnabled());
    EXPECT_THROW(row(0).item<std::string>(), std::logic_error);
}

TEST_F(ListTest, AHandlerMayDisposeTheListAndNothingIsLeftBehind) {
    const int objects = DisplayObject::liveCount();
    const auto numbers = fill(100);
    list->scrollToIndex(50, 1s);
    advance(0.2s);
    // Clears the fixture's reference before disposing, in the middle of the scroll that raised the
    // event. The collection outlives the list, and adding to it afterwards must not reach the
    // disposed one.
    list->on(Event::SCROLL, &stage, [this] { std::exchange(list, nullptr)->dispose(); });
    advance(0.2s);
    numbers->add(1);
    EXPECT_EQ(DisplayObject::liveCount(), objects - 2) << "the list and its viewport";
}

} // namespace
} // namespace platform
