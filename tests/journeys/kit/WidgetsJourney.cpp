/*
 * Builds single kit controls on an otherwise empty screen and checks the sizes, colours and
 * positions that they settle on. A test adds a control, moves the clock on with advance so that
 * layout and frames can run, then reads the control back through its reference or through find,
 * which takes a path of names and shown texts. Several tests change the control afterwards to see
 * what it keeps from its first layout and what it takes anew. The suites built on Bilingual repeat
 * their tests for each language.
 */
#include "client/controls/buttons/CustomButton.h"
#include "client/controls/groups/TileBackground.h"
#include "client/controls/headers/TabsHeader.h"
#include "client/controls/items/AbstractListItemRenderer.h"
#include "client/controls/screens/SimpleScreen.h"
#include "client/controls/texts/OfferCountdown.h"
#include "client/managers/TimeManager.h"
#include "client/themes/MainTheme.h"
#include "journeys/Journey.h"
#include "platform/toolkit/TextInput.h"

namespace tests {
namespace {

class Widgets : public Journey {
protected:
    // The screen's factory has to be registered under its id before pushScreen can name it. The
    // second that follows lets the change of screen end before a test adds anything.
    void SetUp() override {
        start(account().veteran());
        navigator().addScreen("empty", {make<SimpleScreen>});
        navigator().pushScreen("empty");
        advance(1s);
    }

    Screen& screen() { return *navigator().activeScreen(); }
};

TEST_F(Widgets, ACustomButtonSizesItsTextByItsHeightWithinItsBounds) {
    struct Case {
        double height;
        double shownHeight;
        double textSize;
    };
    // The shown height is held between 72 and 128, so 40 becomes 72 and 200 becomes 128. The
    // expected text sizes fit 7/12 of the shown height with a ceiling of 64: 72 gives 42, 96 gives
    // 56, and 120 would give 70 but stops at 64.
    for (const Case& each : {Case{120, 120, 64}, {72, 72, 42}, {96, 96, 56}, {40, 72, 42}, {200, 128, 64}}) {
        const auto button = screen().add<CustomButton>({.label = "OK", .name = "custom"});
        button->setHeight(each.height);
        // A width of 10 is far too small, so the button has to come out at MIN_SIZE whatever its
        // height.
        button->setWidth(10);
        advance(100ms);
        EXPECT_EQ(button->height(), each.shownHeight);
        EXPECT_EQ(button->width(), CustomButton::MIN_SIZE);
        const auto label = std::dynamic_pointer_cast<Label>(find("custom > OK"));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->format().size, each.textSize) << each.height;
        // Each round names its button "custom", so the old one must go before the next find looks
        // for that name.
        button->dispose();
    }
}

TEST_F(Widgets, ACountdownSizesItsDigitsByItsHeightAlone) {
    // This label gets no height from its anchor, and its time is the number of seconds left. The
    // offer countdown below takes the moment of its end instead, hence now() + 75, so both show
    // the same text.
    const auto plain = screen().add<CountdownLabel>(Anchor{.top = 300, .width = 300});
    plain->setName("plain");
    plain->setTime(75);
    screen().add<OfferCountdown>(timeManager().now() + 75, Anchor{.top = 500, .width = 300, .height = 120});
    advance(100ms);
    // The expected text is built with the same helpers that format a time, so the lookup does not
    // depend on how 75 seconds are written. For the offer countdown the size is 120 / 140 × 56 =
    // 48.
    const std::string shown = StrUtils::getNumber(StrUtils::uintToTime(75));
    // The size is the whole part of the height over 140 times the game's 56.
    for (const auto& [name, size] : {std::pair{"plain", 33.0}, {"countdown", 48.0}}) {
        const auto label = std::dynamic_pointer_cast<Label>(find(fmt::format("{} > {}", name, shown)));
        ASSERT_TRUE(label) << name;
        EXPECT_NEAR(label->format().size, size, 0.01) << name;
    }
}

// Puts the renderer's own onScreen check to the bounds that the row has at the moment of the call,
// so a test can ask again after the row has moved.
class ScreenProbe : public AbstractListItemRenderer {
public:
    bool inView() const { return onScreen(boundsOnStage()); }
};

TEST_F(Widgets, ARowKeepsTheBoxOfItsListFromItsFirstCommit) {
    const auto list = screen().add<List>(Anchor{.top = 300, .left = 0, .width = 1080, .height = 400});
    list->setRenderer<ScreenProbe>();
    list->setItems(std::vector<int>{1});
    advance(100ms);
    const auto row = std::dynamic_pointer_cast<ScreenProbe>(list->rendererAt(0));
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->inView());
    // The row goes with its list, past the box that it took at its first commit.
    list->setAnchor(Anchor{.top = 1000, .left = 0, .width = 1080, .height = 400});
    advance(100ms);
    // 700 is the lower edge of the list's first box, 300 + 400. The row now starts below it, so it
    // can only count as out of view if that first box is still the measure, since the list itself
    // has moved along with the row.
    EXPECT_GT(row->boundsOnStage().y, 700);
    EXPECT_FALSE(row->inView());
}

TEST_F(Widgets, ATabKeepsItsWidthAndItsLabelsLookForLaterItems) {
    const auto tabs = screen().add<TabsHeader>(Anchor{.top = 300, .left = 0, .height = 100});
    // The returned collection stays tied to the header: setting an entry in it later updates the
    // tab that is already there.
    const auto items = tabs->setItems<Tab>({{.label = "one", .labelColor = 0xFF0000, .width = 210}});
    advance(100ms);
    EXPECT_EQ(find("tab-0")->width(), 210);
    // The new item leaves out the width and asks for another colour. Only its text may come
    // through; the width of 210 and the red of the first item have to stay.
    items->set(0, {.label = "two", .labelColor = 0x00FF00});
    advance(100ms);
    EXPECT_EQ(find("tab-0")->width(), 210);
    const auto label = std::dynamic_pointer_cast<Label>(find("tab-0 > two"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->format().color, 0xFF0000u);
}

TEST_F(Widgets, AStyledButtonsLabelKeepsTheThemesLookUnlessItWasMadeWithoutAFormat) {
    Ref<Label> plain;
    const auto bare = screen().add<Button>({.label = "Go", .styleName = MainTheme::STYLE_BUTTON_SMALL_NORMAL});
    // The factory keeps a reference to the label it makes, so the test can read that label later.
    // It runs when the button builds its label and not here, which is why plain is checked only
    // after an advance.
    bare->setLabelFactory([&plain] { return plain = make<Label>(); });
    const auto themed = screen().add<Button>({.label = "Go", .styleName = MainTheme::STYLE_BUTTON_SMALL_NORMAL});
    // Finds the label among the button's direct children and gives an empty reference if there is
    // none, which the caller asserts on.
    const auto labelOf = [](const Button& button) {
        for (const auto& child : button.children())
            if (const auto label = std::dynamic_pointer_cast<Label>(child))
                return label;
        return Ref<Label>();
    };
    // Both states run on the same two buttons. The label without a format has to change colour
    // with the state, while the themed one must show PRIMARY_TEXT_COLOR in both.
    for (const bool enabled : {true, false}) {
        for (const auto& button : {bare, themed})
            button->setEnabled(enabled);
        advance(100ms);
        ASSERT_TRUE(plain);
        EXPECT_EQ(plain->format().color, enabled ? MainTheme::DARK_TEXT_COLOR : MainTheme::DARK_DISABLED_TEXT_COLOR);
        EXPECT_TRUE(plain->format().bold);
        EXPECT_EQ(plain->format().size, MainTheme::regularFontSize);
        const auto label = labelOf(*themed);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->format().color, MainTheme::PRIMARY_TEXT_COLOR);
        EXPECT_EQ(label->format().size, MainTheme::gameFontSize);
    }
}

/// The theme's own text formats, which only a label or a prompt made without a format of its own shows.
class ThemeTexts : public Bilingual<Widgets> {};

TEST_P(ThemeTexts, ShowEnabledAndDisabledInAFormatlessLabelPromptAndText) {
    const auto formatless = [] { return make<Label>(); };
    struct Row {
        Ref<Button> button;
        Ref<TextInput> prompted;
        Ref<TextInput> typed;
    };
    std::vector<Row> rows;
    for (const bool enabled : {true, false}) {
        // The typed field starts 150 below the row's top and is 110 high, so the first row ends at
        // 560 and the second, at 600, does not cover it in the picture.
        const double top = enabled ? 300 : 600;
        Row& row = rows.emplace_back();
        row.button = screen().add<Button>({.label = loc("popup_ok_label"), .styleName = MainTheme::STYLE_BUTTON_NORMAL},
                                          Anchor{.top = top, .left = 60, .width = 300, .height = 120});
        row.button->setLabelFactory(formatless);
        row.prompted = screen().add<TextInput>(Anchor{.top = top, .left = 420, .width = 560, .height = 110});
        row.prompted->setPromptFactory(formatless);
        // This field gets a prompt and no text, the one below a text and no prompt, so each shows
        // just one of the two looks.
        row.prompted->setPrompt(loc("popup_select_name_prompt"));
        row.typed = screen().add<TextInput>(Anchor{.top = top + 150, .left = 420, .width = 560, .height = 110});
        row.typed->setText(loc("popup_select_name_prompt"));
        // The button and the inputs are different types; the vector of Ref<Control> gives them the
        // common one that the loop needs.
        for (const Ref<Control>& control : std::vector<Ref<Control>>{row.button, row.prompted, row.typed})
            control->setEnabled(enabled);
    }
    advance(1s);
    picture("kit-theme-texts");

    // Generic because it has to search both a Button and a TextInput. Only direct children count.
    const auto labelIn = [](const auto& parent) {
        for (const auto& child : parent.children())
            if (const auto label = std::dynamic_pointer_cast<Label>(child))
                return label;
        return Ref<Label>();
    };
    for (const Row& row : rows) {
        const bool enabled = row.button->isEnabled();
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        const auto label = labelIn(*row.button);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->format().color, enabled ? MainTheme::DARK_TEXT_COLOR : MainTheme::DARK_DISABLED_TEXT_COLOR);
        EXPECT_TRUE(label->format().bold);
        const auto prompt = labelIn(*row.prompted);
        ASSERT_TRUE(prompt);
        EXPECT_EQ(prompt->format().color, enabled ? MainTheme::LIGHT_TEXT_COLOR : MainTheme::LIGHT_DISABLED_TEXT_COLOR);
        EXPECT_FALSE(prompt->format().bold);
        // Typed text is read through shownFormat rather than from a child label, as the prompt is.
        EXPECT_EQ(row.typed->shownFormat().color,
                  enabled ? MainTheme::LIGHT_TEXT_COLOR : MainTheme::LIGHT_DISABLED_TEXT_COLOR);
        EXPECT_EQ(row.typed->shownFormat().fontFamily, MainTheme::FONT_NAME_STACK);
    }
}

IN_BOTH_LANGUAGES(ThemeTexts);

TEST_F(Widgets, ADriftingPatternStartsAgainAfterEachWholeTile) {
    constexpr double speed = 0.8;
    const auto background = screen().add<TileBackground>(
        TileBackground::Options{.image = "home/tamblete-tile", .movingSpeed = speed, .hasInnerShadow = false},
        Anchor::fill());
    advance(100ms);
    const DisplayObject& pattern = *background->children().front();
    // The pattern is laid out one tile larger than its background each way, so the difference
    // between the two is the size of a tile. That spare tile keeps the background covered while
    // the pattern drifts.
    const Size tile{pattern.width() - background->width(), pattern.height() - background->height()};
    int wraps = 0;
    for (int frame = 0; frame < 1000; ++frame) {
        const Point before = pattern.position();
        advance(25ms);
        const Point after = pattern.position();
        EXPECT_GT(after.x, -tile.width);
        EXPECT_LE(after.x, speed);
        EXPECT_GE(after.y, -tile.height - speed);
        EXPECT_LE(after.y, 0);
        // The x position grows by 0.8 a frame and may pass 0 once. The next frame puts it back by
        // a whole tile and moves it in the same step: after 0.4 comes -tile.width + 0.8, never
        // -tile.width itself.
        if (before.x > 0) {
            EXPECT_DOUBLE_EQ(after.x, -tile.width + speed);
            ++wraps;
        }
        // Vertically the pattern drifts the other way: once it is more than a tile up, it starts
        // again from 0 and moves at once, which gives -0.8.
        if (before.y < -tile.height) {
            EXPECT_DOUBLE_EQ(after.y, -speed);
        }
    }
    // A thousand frames of 0.8 cover 800 units. Without this check, a tile wider than that would
    // let the loop pass with its wrap branch never entered.
    EXPECT_GT(wraps, 0);

    // The pattern keeps the size of its first layout, but one at no size does not count.
    const auto unsized = screen().add<TileBackground>(
        TileBackground::Options{.image = "home/tamblete-tile", .hasInnerShadow = false}, Anchor{.width = 0});
    advance(100ms);
    unsized->setAnchor(Anchor::fill());
    advance(100ms);
    EXPECT_EQ(unsized->children().front()->width(), background->width() + tile.width);
    EXPECT_EQ(unsized->children().front()->height(), background->height() + tile.height);

    const double firstHeight = pattern.height();
    // The background grows by 400 after its first real layout, and the pattern under it must not
    // follow.
    background->setAnchor(Anchor{.top = 0, .left = 0, .width = 1080, .height = stageHeight() + 400});
    advance(100ms);
    EXPECT_EQ(background->height(), stageHeight() + 400);
    EXPECT_EQ(pattern.height(), firstHeight);
}

TEST_F(Widgets, TheTabsOfADisabledHeaderStayDeafWhateverIsSelected) {
    const auto tabs = screen().add<TabsHeader>(Anchor{.top = 300, .left = 0, .height = 100});
    tabs->setItems<Tab>({{.label = "one", .width = 300}, {.label = "two", .width = 300}});
    tabs->setSelectedIndex(0);
    // The point is taken while the header is enabled and serves for both taps.
    const Point first = reach("tab-0");
    tabs->setEnabled(false);
    // Code may still change the selection of a disabled header. The first tab is thereby no longer
    // the selected one, and must not start to answer touches because of it.
    tabs->setSelectedIndex(1);
    advance(100ms);
    tapAt(first);
    advance(100ms);
    EXPECT_EQ(tabs->selectedIndex(), 1);
    // The same tap now selects the first tab, which shows that the earlier one did land on it.
    tabs->setEnabled(true);
    tapAt(first);
    EXPECT_EQ(tabs->selectedIndex(), 0);
}

class Tabs : public Bilingual<Widgets> {};

TEST_P(Tabs, StandInReadingOrderTenApartAndAsHighAsTheirRow) {
    const auto tabs = screen().add<TabsHeader>(Anchor{.top = 300, .left = 0, .height = 100});
    tabs->setItems<Tab>({{.label = "one", .width = 210}, {.label = "two", .width = 300}});
    advance(100ms);
    const auto first = find("tab-0");
    const auto second = find("tab-1");
    // 210 + 10 + 300 = 520. From left to right the second tab starts at 210 + 10 = 220; from right
    // to left the second is at 0 and the first at 300 + 10 = 310.
    EXPECT_EQ(tabs->width(), 520);
    const bool rightToLeft = std::string_view(GetParam()) == "fa_IR";
    EXPECT_EQ(first->x(), rightToLeft ? 310 : 0);
    EXPECT_EQ(second->x(), rightToLeft ? 0 : 220);
    // The items give no height, so the 100 comes from the header.
    EXPECT_EQ(first->height(), 100);
    EXPECT_EQ(second->height(), 100);
}

IN_BOTH_LANGUAGES(Tabs);

} // namespace
} // namespace tests
