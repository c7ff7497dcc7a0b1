/*
 * Drives labels, buttons and text inputs on a stage by keys, typed text and touches, then looks at
 * their text, focus, formats and recorded drawing. The fixture loads the fonts and holds one group
 * of 1000 by 1000 units, to which the tests add their controls. Styles and layout take effect when
 * the stage is validated, so tests validate, directly or through picture(), before they look at
 * either.
 */
#include "platform/ScrollTest.h"
#include "platform/TestFonts.h"
#include "platform/display/DrawList.h"
#include "platform/text/TextLayout.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/LayoutGroup.h"
#include "platform/toolkit/TextInput.h"
#include "platform/toolkit/Theme.h"

namespace platform {
namespace {

class TextControlsTest : public tests::ScrollTest {
protected:
    TextControlsTest() {
        tests::addTestFonts();
        group->setSize(1000, 1000);
    }

    Ref<TextInput> addInput(double top = 0, TextFormat format = {.size = 50}) {
        auto input = group->add<TextInput>(Anchor{.top = top, .left = 0, .width = 400, .height = 200});
        input->setFormat(std::move(format));
        return input;
    }

    void press(Key key, int times = 1, bool shift = false) {
        while (times-- > 0)
            stage.pressKey({.key = key, .shift = shift});
    }
    void control(Key key) { stage.pressKey({.key = key, .control = true}); }

    // Validates first, so that the list shows the layout after the latest changes.
    DrawList picture() {
        DrawList list;
        stage.validate();
        stage.record(list);
        return list;
    }

    Ref<LayoutGroup> group = stage.add<LayoutGroup>();
};

TEST_F(TextControlsTest, AnUnchangedLabelIsNeverShapedAgain) {
    const auto label = group->add<Label>("Battle", TextFormat{.size = 50, .align = TextAlign::Right, .wordWrap = true});
    const float left = picture().vertices.at(0).x;
    const double textWidth = label->width();
    // The count is shared by all layouts, so the test compares it with this starting value and not
    // with zero.
    const std::size_t shaped = TextLayout::shapedCount();

    label->setText("Battle");
    label->setFormat(TextFormat(label->format()));
    label->setAlpha(0.5);
    // The label is aligned right, so 300 more units of width move its picture by 300 without new
    // shaping.
    label->setWidth(textWidth + 300);
    EXPECT_EQ(picture().vertices.at(0).x, left + 300);
    stage.setViewSize(540, 960);
    // Draws at the new view size before counting, as shaping would otherwise have had no occasion
    // to happen.
    picture();
    EXPECT_EQ(TextLayout::shapedCount(), shaped);
}

TEST_F(TextControlsTest, AWrappedLabelGrowsItsGroupAndNeighboursAreOneDraw) {
    // Drops the height that the fixture set, so that the group takes it from its content.
    group->clearHeight();
    group->add<Label>("Title", TextFormat{.size = 30});
    // Edges at 0 and 700 leave 300 of the group's 1000 units, in which the text wraps to two
    // lines.
    const auto body = group->add<Label>("one two three four five six", TextFormat{.size = 50, .wordWrap = true},
                                        Anchor{.top = 40, .left = 0, .right = 700});
    const DrawList list = picture();
    EXPECT_EQ(body->height(), 2 * TextLayout::lineHeight(body->format()));
    EXPECT_EQ(group->height(), 40 + body->height());
    // One batch of two quads: each label is a single quad, and both are drawn together.
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_EQ(list.batches[0].quadCount, 2);
}

TEST_F(TextControlsTest, OnlyTheFocusedInputTakesKeys) {
    const auto name = addInput();
    const auto bio = addInput(300);
    // The counters are references and go on counting, so they are read again after each step.
    const int& changes = count(*name, Event::CHANGE);
    const int& entered = count(*name, TextInput::ENTER);
    const int& left = count(*name, TextInput::FOCUS_OUT);
    const int& unhandled = count(stage, KeyEvent::KEY_UNHANDLED);

    stage.typeText("lost");
    tap({100, 100});
    stage.composeText("n");
    // Enter during a composition belongs to the composition and raises no ENTER. Composing raises
    // no CHANGE either, so both counts are 1 after the second Enter.
    press(Key::Enter);
    stage.typeText("Ana");
    press(Key::Enter);
    EXPECT_EQ(std::pair(changes, entered), std::pair(1, 1));

    press(Key::Tab);
    stage.typeText("hi");
    EXPECT_EQ(name->text() + "/" + bio->text(), "Ana/hi");
    EXPECT_EQ(left, 1);
    EXPECT_EQ(stage.textInputArea, bio->boundsOnStage());

    // Three ways to lose focus. The removal has to come last, since the input is no longer in the
    // group after it.
    const std::function<void()> endings[] = {[&] { press(Key::Back); },
                                             [&] {
                                                 tap({900, 900});
                                             },
                                             [&] { bio->removeFromParent(); }};
    for (const auto& end : endings) {
        bio->setFocus();
        end();
        EXPECT_FALSE(bio->hasFocus());
        EXPECT_FALSE(stage.textInputArea);
    }
    // Only the back key goes on, to the windows and the screen.
    EXPECT_EQ(unhandled, 1);

    // The same point gave this input focus earlier, so only its being disabled can make the
    // difference.
    name->setEnabled(false);
    tap({100, 100});
    EXPECT_FALSE(name->hasFocus());
}

TEST_F(TextControlsTest, ADisabledInputTakesTheStylesDisabledFormatUnlessItsOwnerGaveItOne) {
    struct TestTheme : Theme {
        TestTheme() {
            setStyle<TextInput>("", [](TextInput& input) {
                input.setFormat({.size = 50, .color = 0xE5E5E5});
                input.setDisabledFormat({.size = 50, .color = 0x8A8A8A});
            });
        }
    } theme;
    // Nothing hands the theme to the controls; that it exists is enough for its styles to apply.
    const auto styled = group->add<TextInput>(Anchor{.top = 0, .left = 0, .width = 400, .height = 100});
    const auto own = group->add<TextInput>(Anchor{.top = 200, .left = 0, .width = 400, .height = 100});
    // Set before the first validation, and still the style replaces neither this format nor its
    // look when disabled.
    own->setFormat({.size = 50, .color = 0x123456});
    stage.validate();
    for (const auto& input : {styled, own})
        input->setEnabled(false);
    stage.validate();
    EXPECT_EQ(styled->shownFormat().color, 0x8A8A8A);
    EXPECT_EQ(own->shownFormat().color, 0x123456);
    styled->setEnabled(true);
    EXPECT_EQ(styled->shownFormat().color, 0xE5E5E5);
}

TEST_F(TextControlsTest, AStylesLabelFormatsShowOnlyInLabelsMadeWithoutAFormatOfTheirOwn) {
    struct TestTheme : Theme {
        TestTheme() {
            setStyle<Button>("", [](Button& button) {
                button.setLabelFormat({.size = 50, .color = 0x1A1816});
                button.setDisabledLabelFormat({.size = 50, .color = 0x383430});
            });
            setStyle<TextInput>("", [](TextInput& input) {
                input.setPromptFormat({.size = 50, .color = 0xE5E5E5});
                input.setDisabledPromptFormat({.size = 50, .color = 0x8A8A8A});
            });
        }
    } theme;
    // A button and an input whose labels have no format of their own, and twins whose labels have one.
    std::array<Ref<Label>, 4> labels;
    std::vector<Ref<Control>> controls;
    for (const bool hasOwn : {false, true}) {
        // Takes a slot and returns the label factory for it, which also notes the made label in
        // labels. hasOwn is captured by value because the factories run after the loop has ended.
        // Slots 0 and 1 are the button and the input without a format of their own, 2 and 3 their
        // twins.
        const auto factory = [&labels, hasOwn](std::size_t slot) {
            return [&labels, hasOwn, slot] {
                return labels[slot] =
                           hasOwn ? make<Label>("", TextFormat{.size = 50, .color = 0x123456}) : make<Label>();
            };
        };
        const auto button = group->add<Button>({.label = "Go"});
        button->setLabelFactory(factory(hasOwn ? 2 : 0));
        const auto input = group->add<TextInput>(Anchor{.top = 300, .left = 0, .width = 400, .height = 100});
        input->setPrompt("Name");
        input->setPromptFactory(factory(hasOwn ? 3 : 1));
        controls.insert(controls.end(), {button, input});
    }
    // A label that has not been made yet counts as colour 0.
    const auto colors = [&labels] {
        std::vector<Color> shown;
        for (const auto& label : labels)
            shown.push_back(label ? label->format().color : 0);
        return shown;
    };
    stage.validate();
    EXPECT_EQ(colors(), (std::vector<Color>{0x1A1816, 0xE5E5E5, 0x123456, 0x123456}));
    for (const auto& control : controls)
        control->setEnabled(false);
    stage.validate();
    EXPECT_EQ(colors(), (std::vector<Color>{0x383430, 0x8A8A8A, 0x123456, 0x123456}));
    // A format that the owner then gives the label holds over the style's.
    labels[0]->setColor(0xABCDEF);
    // Enabling the button brings back the style's enabled format, which must not cover the owner's
    // colour.
    controls[0]->setEnabled(true);
    stage.validate();
    EXPECT_EQ(labels[0]->format().color, 0xABCDEFu);
}

TEST_F(TextControlsTest, ASmallInputTakesTouchesOverItsLeastTouchArea) {
    const auto input = group->add<TextInput>(Anchor{.top = 500, .left = 500, .width = 20, .height = 10});
    // The touch area grows evenly to 44 units: (44 - 20) / 2 = 12 more on each side, so it ends at
    // x 532. A tap at 530 is inside, one at 533 outside.
    input->setMinTouchSize(44);
    tap({520 + 10, 505});
    EXPECT_TRUE(input->hasFocus());
    input->clearFocus();
    tap({520 + 13, 505});
    EXPECT_FALSE(input->hasFocus());
}

TEST_F(TextControlsTest, SelectsWithKeysAndFingerAndUsesTheClipboard) {
    const auto input = addInput();
    input->setText("red fox");
    input->setFocus();
    // Selects "fox" backwards from the end. Cut and pasted at the start, it gives "foxred ".
    press(Key::Left, 3, true);
    control(Key::X);
    press(Key::Home);
    control(Key::V);
    EXPECT_EQ(input->text(), "foxred ");

    // Two quick taps select the word under the finger but not the space after it.
    tap({30, 100});
    tap({30, 100});
    stage.typeText("owl");
    EXPECT_EQ(input->text(), "owl ");

    // Lets time pass, so that the drag doesn't count as a further tap.
    advance(1s);
    dragBy({390, 100}, {-390, 0});
    letGo();
    input->setMasked(true);
    // Copying from a masked input leaves the clipboard as the earlier cut filled it. Backspace
    // then empties the input, which shows that the drag had selected everything.
    control(Key::C);
    EXPECT_EQ(application.clipboard().text(), "fox");
    press(Key::Backspace);
    EXPECT_EQ(input->text(), "");
}

TEST_F(TextControlsTest, ArrowsGoWhereTheyPointInPersianAndOverSeveralLines) {
    const auto input = addInput(0, {.size = 50, .align = TextAlign::Right, .direction = TextDirection::Rtl});
    input->setMultiline(true);
    input->setFocus();
    stage.typeText("سام");
    // In right-to-left text the right arrow leads back towards the start: two steps put the caret
    // after the first letter, where the missing second one is typed.
    press(Key::Right, 2);
    stage.typeText("ل");
    press(Key::End);
    press(Key::Enter);
    // The caret of the empty second line is at the right edge. Straight above it is the start of
    // the first line, so the sign goes in front of the word.
    press(Key::Up);
    stage.typeText("!");
    EXPECT_EQ(input->text(), "!سلام\n");
}

TEST_F(TextControlsTest, ALongLineScrollsToKeepTheCaretInView) {
    const auto input = addInput();
    input->setFocus();
    stage.typeText(std::string(60, 'w'));
    // The caret is drawn last, so the last vertex tells where it is: at the right edge of the 400
    // units, and after Home at the left.
    EXPECT_NEAR(picture().vertices.back().x, 400, 3);
    press(Key::Home);
    EXPECT_NEAR(picture().vertices.back().x, 0, 3);
}

} // namespace
} // namespace platform
