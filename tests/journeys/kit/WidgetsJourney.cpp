#include "client/controls/buttons/CustomButton.h"
#include "client/controls/headers/TabsHeader.h"
#include "client/controls/screens/SimpleScreen.h"
#include "journeys/Journey.h"

namespace tests {
namespace {

class Widgets : public Journey {
protected:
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
    for (const Case& each : {Case{120, 120, 64}, {72, 72, 42}, {96, 96, 56}, {40, 72, 42}, {200, 128, 64}}) {
        const auto button = screen().add<CustomButton>({.label = "OK", .name = "custom"});
        button->setHeight(each.height);
        button->setWidth(10);
        advance(100ms);
        EXPECT_EQ(button->height(), each.shownHeight);
        EXPECT_EQ(button->width(), CustomButton::MIN_SIZE);
        const auto label = std::dynamic_pointer_cast<Label>(find("custom > OK"));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->format().size, each.textSize) << each.height;
        button->dispose();
    }
}

TEST_F(Widgets, ATabKeepsItsWidthAndItsLabelsLookForLaterItems) {
    const auto tabs = screen().add<TabsHeader>(Anchor{.top = 300, .left = 0, .height = 100});
    const auto items = tabs->setItems<Tab>({{.label = "one", .labelColor = 0xFF0000, .width = 210}});
    advance(100ms);
    EXPECT_EQ(find("tab-0")->width(), 210);
    items->set(0, {.label = "two", .labelColor = 0x00FF00});
    advance(100ms);
    EXPECT_EQ(find("tab-0")->width(), 210);
    const auto label = std::dynamic_pointer_cast<Label>(find("tab-0 > two"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->format().color, 0xFF0000u);
}

} // namespace
} // namespace tests
