/*
 * Pictures the client's widgets and windows and checks a few of their behaviours. GalleryScreen
 * builds the widgets in rows, and the Gallery fixture registers and pushes that screen before each
 * test. One test works the widgets, one reads the direction of the switcher's arrows from captured
 * pixels, and one opens the windows in turn and pictures them.
 */
#include "OffscreenWindow.h"
#include "client/controls/buttons/CustomButton.h"
#include "client/controls/buttons/IconButton.h"
#include "client/controls/buttons/IndicatorButton.h"
#include "client/controls/groups/GradientHilight.h"
#include "client/controls/groups/IconGroup.h"
#include "client/controls/headers/TabsHeader.h"
#include "client/controls/indicators/CountdownIcon.h"
#include "client/controls/indicators/IndicatorPoint.h"
#include "client/controls/indicators/IndicatorXP.h"
#include "client/controls/items/FeatureItemRenderer.h"
#include "client/controls/overlays/tutorial/RatingMessageOverlay.h"
#include "client/controls/overlays/tutorial/TutorialSwipeOverlay.h"
#include "client/controls/popups/MessagePopup.h"
#include "client/controls/popups/RequirementConfirmPopup.h"
#include "client/controls/popups/SimpleHeaderPopup.h"
#include "client/controls/popups/SimpleListPopup.h"
#include "client/controls/popups/UnderMaintenancePopup.h"
#include "client/controls/screens/SimpleScreen.h"
#include "client/controls/switchers/Switcher.h"
#include "client/controls/texts/CountdownLabel.h"
#include "client/controls/texts/CustomTextInput.h"
#include "client/controls/toasts/ConfirmToast.h"
#include "client/controls/toasts/SimpleToast.h"
#include "client/themes/MainTheme.h"
#include "journeys/Journey.h"

namespace tests {
namespace {

/// Which way the light sign in an area of a picture points, '<' or '>': its middle row lies further that way than its
/// top row.
char pointingOf(const Bitmap& picture, const Rect& area) {
    // The area is clamped to the picture, so a box that reaches over the edge is read only in
    // part. A pixel is light when its darkest channel is above 200.
    std::map<int, std::pair<int, int>> lit; // the first and the last light column of each row
    for (int y = std::max(0, int(area.y)); y < std::min(picture.height(), int(area.bottom())); ++y)
        for (int x = std::max(0, int(area.x)); x < std::min(picture.width(), int(area.right())); ++x)
            if (const Pixel pixel = picture.at(x, y); std::min({pixel.r, pixel.g, pixel.b}) > 200)
                lit.try_emplace(y, x, x).first->second.second = x;
    if (lit.empty())
        return '?';
    // Takes the first lit row at or below halfway. There is one, since the last lit row is never
    // above halfway.
    const auto middle = lit.lower_bound((lit.begin()->first + lit.rbegin()->first) / 2)->second;
    const auto top = lit.begin()->second;
    // Each sum is twice the middle of its row. A top row lit from 8 to 10 gives 18 and a middle
    // row from 2 to 4 gives 6, so the lean is -12 and the sign points to '<'. Equal sums give '?',
    // which matches neither direction.
    const int lean = (middle.first + middle.second) - (top.first + top.second);
    return lean < 0 ? '<' : lean > 0 ? '>' : '?';
}

class PriceRow : public FeatureItemRenderer {
    void commitData() override {
        // The base commits first, so the texts set here are the ones that stay.
        FeatureItemRenderer::commitData();
        keyDisplay_->setText(loc(fmt::format("resource_title_{}", item<int>())));
        valueDisplay_->setText(StrUtils::getNumber(item<int>() * 125));
    }
};

/// Every widget in each of its states, in rows.
class GalleryScreen : public SimpleScreen {
    // rows_ has to exist before the three add methods run, as row() puts each new row into it. The
    // order of the calls is the order of the rows.
    void initialize() override {
        title = loc("resource_title_17");
        SimpleScreen::initialize();
        rows_ = add<LayoutGroup>(Anchor{.top = 130, .left = 0, .right = 0});
        rows_->setLayout<VerticalLayout>({.gap = 26, .hAlign = HAlign::Center});
        addButtons();
        addCounters();
        addFields();
    }

    Ref<LayoutGroup> row(double gap = 14) {
        const auto group = rows_->add<LayoutGroup>();
        group->setLayout<HorizontalLayout>({.gap = gap, .vAlign = VAlign::Middle});
        return group;
    }

    void addButtons() {
        const std::string ok = loc("popup_ok_label");
        const auto large = row();
        for (const char* style :
             {"normal-button", "hiight-button", "danger-button", "neutral-button", "disable-button"})
            large->add<Button>({ok, style, style}, Anchor{.width = 190, .height = 110});
        const auto small = row();
        for (const char* style : {"small-normal-button", "small-hiight-button", "small-danger-button",
                                  "small-neutral-button", "small-dark-button", "small-disable-button"})
            small->add<Button>({ok, style}, Anchor{.width = 156, .height = 90});

        const auto custom = row();
        custom->add<CustomButton>({.label = loc("popup_accept_label"), .style = "neutral"});
        custom->add<CustomButton>({.label = ok, .style = "danger", .icon = getTexture("res-3")});
        custom->add<CustomButton>({.label = ok})->setEnabled(false);
        custom->add<IconButton>({.texture = getTexture("res-17"),
                                 .bgTexture = MainTheme::buttonUpSkinTexture(),
                                 .bgScaleGrid = MainTheme::BUTTON_SCALE9_GRID},
                                Anchor{.width = 128, .height = 128});
        custom->add<IndicatorButton>({.label = "?"}, Anchor{.width = 64, .height = 64});

        const auto prices = row();
        // Three cases of a price: 1500 has its message at the top, 0 has an empty message and the
        // tutorial hint, and -2 has its message at the bottom.
        for (const int count : {1500, 0, -2}) {
            const auto price =
                prices->add<QorinButton>({QorinButton::getLabel(count)}, Anchor{.width = 320, .height = 160});
            price->setIconTexture(QorinButton::getIcon(R4_CURRENCY_HARD, count), QorinButton::DEFAULT_ICON_SIZE);
            price->setMessage(count == 0 ? "" : loc("resource_title_4"));
            price->setMessagePosition(count > 0 ? QorinButton::MessagePosition::Top
                                                : QorinButton::MessagePosition::Bottom);
            if (count == 0)
                price->showTutorHint();
        }
    }

    void addCounters() {
        const auto currencies = row(170);
        for (const int type : {R3_CURRENCY_SOFT, R4_CURRENCY_HARD, R6_TICKET})
            currencies->add<Indicator>(
                {.type = type, .direction = type == R6_TICKET ? TextDirection::Ltr : TextDirection::Rtl});
        const auto progress = row(76);
        progress->add<Control>();
        progress->add<IndicatorXP>();
        progress->add<IndicatorPoint>();
        progress->add<CountdownLabel>(Anchor{.width = 240})->setTime(3725);

        const auto panels = row(60);
        panels->add<CountdownIcon>();
        const auto range = panels->add<IconGroup>(getTexture("res-cards"), "12 - 18", Anchor{.width = 340});
        range->backgroundColor = MainTheme::STYLE_BLUE;
        const auto caption = panels->add<ColorGroup>(Anchor{.width = 300});
        caption->backgroundColor = MainTheme::STYLE_ORANGE;
        caption->setLabel(loc("free_label"));
        caption->add<GradientHilight>({.direction = GradientHilight::Direction::Right, .alpha = 0.5}, Anchor::fill());
    }

    void addFields() {
        const auto form = row();
        // Starts at 9 so that the test meets the upper end, 10, with its first tap on "more" and
        // can try to pass it with the second.
        form->add<Switcher>({.value = 9}, Anchor{.width = 340, .height = 100});
        // Only this field has a name, because the test types into it. The other stays empty and so
        // is pictured without typed text.
        form->add<CustomTextInput>({.prompt = loc("resource_title_1"), .name = "input", .textColor = WHITE},
                                   Anchor{.width = 330});
        form->add<CustomTextInput>({.prompt = loc("resource_title_2"), .textColor = WHITE}, Anchor{.width = 330});

        const auto tabs = rows_->add<TabsHeader>(Anchor{.height = 100});
        // Two tabs carry a text; the third has an icon and a width of its own.
        tabs->setItems<Tab>(
            {{loc("resource_title_3")}, {loc("resource_title_4")}, {.icon = "search-icon", .width = 110}});
        // The index refers to the tabs, so it is chosen after they are set.
        tabs->setSelectedIndex(0);

        const auto table = rows_->add<List>(Anchor{.width = 800, .height = 128});
        table->setRenderer<PriceRow>();
        // The items must be of type int, because PriceRow reads them with item<int>().
        table->setItems<int>({R3_CURRENCY_SOFT, R4_CURRENCY_HARD});
    }

    Ref<LayoutGroup> rows_;
};

class Gallery : public Bilingual<> {
protected:
    void SetUp() override {
        start(account().veteran().xp(35).coins(12345));
        // The screen is registered under its name first, since pushScreen() asks for it by that
        // name.
        navigator().addScreen("gallery", {make<GalleryScreen>});
        navigator().pushScreen("gallery");
    }

    void show(const Ref<AbstractPopup>& popup, std::string_view name) {
        // A second passes before the picture so that the window has time to open. All popups are
        // removed afterwards, so that one does not lie over the next.
        navigator().addPopup(popup);
        advance(1s);
        picture(name);
        navigator().removeAllPopups();
    }
};

TEST_P(Gallery, ShowsEveryWidget) {
    // Mixes Latin letters, Arabic letters and a digit, so that the picture shows text of both
    // directions in one field.
    type("input", "Aسلام 7");
    for (int i = 0; i < 2; ++i)
        tap("more");
    EXPECT_TRUE(shows(StrUtils::getNumber(10))) << "the switcher stops at its end";
    tap("indicator-1");
    // The touch begins and is not ended, so the button is still held down when the picture is
    // taken.
    touch(TouchPhase::Began, reach("danger-button"), 1);
    advance(1s);
    picture("kit-widgets");
}

TEST_P(Gallery, TheSwitchersArrowsPointOutwards) {
    advance(1s);
    const Bitmap shot = offscreenWindow().capture(stage);
    // Bounds come in stage units but pixels are read from the capture, so the box is scaled first.
    // With a capture twice as wide as the stage, x = 100 is read from column 200.
    const double scale = shot.width() / stage.stageWidth();
    for (const auto& [button, way] : {std::pair{"less", '<'}, {"more", '>'}}) {
        const auto& children = std::dynamic_pointer_cast<Sprite>(waitFor(button))->children();
        const auto label =
            std::ranges::find_if(children, [](const auto& child) { return dynamic_cast<Label*>(child.get()); });
        // An assertion that stops the test, because the iterator is dereferenced right after it.
        ASSERT_NE(label, children.end()) << button;
        const Rect box = (*label)->boundsIn(stage);
        EXPECT_EQ(pointingOf(shot, {box.x * scale, box.y * scale, box.width * scale, box.height * scale}), way)
            << button;
    }
}

TEST_P(Gallery, ShowsEveryWindow) {
    show(make<MessagePopup>(loc("popup_offer_33") + " " + loc("tooltip_indicator_3")), "kit-message");
    show(make<RequirementConfirmPopup>(loc("popup_offer_31"), core::IntIntMap{{R3_CURRENCY_SOFT, 20'000}}),
         "kit-requirement");
    show(make<UnderMaintenancePopup>(3725, false), "kit-maintenance");
    const auto menu = make<SimpleListPopup>(std::vector<std::string>{"open_label", "free_label"});
    menu->buttonsWidth = 320;
    menu->buttonHeight = 120;
    show(menu, "kit-menu");
    show(make<SimpleToast>(loc("popup_offer_30_error")), "kit-toast");
    // The log line and the map animation are started just before the toast, so the second that
    // show() waits brings all three into one picture.
    navigator().addLog(loc("log_not_enough", {loc("resource_title_6")}));
    navigator().addMapAnimation(540, 1400, {{R3_CURRENCY_SOFT, 250}, {R4_CURRENCY_HARD, 5}});
    show(make<ConfirmToast>(loc("popup_offer_30_error")), "kit-confirm-toast");

    const auto headed = make<SimpleHeaderPopup>();
    headed->title = loc("resource_title_4");
    show(headed, "kit-header");

    // Overlays do not go through show(), so each is closed with the back button before the next
    // one is added.
    navigator().addOverlay(make<RatingMessageOverlay>(TutorialTask{.message = "popup_offer_30"}));
    tap("mark-4");
    advance(1s);
    picture("kit-rating");
    pressBack();
    navigator().addOverlay(make<TutorialMessageOverlay>(
        TutorialTask{.type = TutorialTask::TYPE_CONFIRM, .message = "popup_offer_33", .data = 1}));
    reach("decline");
    picture("kit-guide");
    pressBack();
    navigator().addOverlay(make<TutorialSwipeOverlay>(TutorialTask{.points = {{400, 1700}, {700, 900}}}));
    advance(2.2s);
    picture("kit-swipe");
}

// The parameterized tests above do not run until the suite is instantiated, here once for each
// language.
IN_BOTH_LANGUAGES(Gallery);

} // namespace
} // namespace tests
