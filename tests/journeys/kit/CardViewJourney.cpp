/*
 * Checks which texts a card view shows for its options, its availability and the player's
 * resources. Each test sets the resources, adds views to a shared sheet and compares their labels,
 * read in layer order by textsOf(). The last test follows a won card through time, so its steps
 * depend on the order of the advances.
 */
#include "client/controls/CardView.h"
#include "client/controls/groups/Devider.h"
#include "journeys/Journey.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/TiledRowsLayout.h"

namespace tests {
namespace {

using namespace core::CardTypes;

class CardViews : public Bilingual<> {
protected:
    void SetUp() override {
        start();
        sheet = stage.add<Devider>(0x2A4A80);
        sheet->fillStage();
        sheet->setLayout<TiledRowsLayout>({.columns = 4, .gap = 28, .padding = {.top = 60}});
    }
    void TearDown() override {
        sheet->dispose();
        sheet = nullptr;
    }

    Ref<CardView> show(const CardView::Options& options) { return sheet->add<CardView>(options, Anchor{.width = 230}); }

    /// Everything that the view spells out, from the bottom layer up.
    std::vector<std::string> textsOf(const Sprite& view) {
        // Brings the labels up to date before they are read. Visibility is not looked at, so an
        // empty list means that the view holds no label at all, not even a hidden one.
        stage.validate();
        std::vector<std::string> texts;
        for (const auto& child : view.children()) {
            if (const auto* label = dynamic_cast<Label*>(child.get()))
                texts.push_back(label->text());
            else if (const auto* group = dynamic_cast<Sprite*>(child.get()))
                std::ranges::copy(textsOf(*group), std::back_inserter(texts));
        }
        return texts;
    }

    static std::string number(int value) { return StrUtils::getNumber(value); }

    Ref<LayoutGroup> sheet;
};

TEST_P(CardViews, ShowWhatTheirAvailabilityAllows) {
    using testing::ElementsAre;
    // One card owned is what makes the bar read "1/2" below.
    player().resources.set(C102, 1);
    const auto with = [this](int availablity) {
        const auto view = show({.type = C102, .level = 12, .showSlider = true, .showElixir = true});
        view->setAvailablity(availablity);
        return view;
    };
    const auto owned = with(AVAILABLITY_EXISTS);
    const std::string count = StrUtils::getNumber("1/2"), cost = number(owned->elixir());
    EXPECT_THAT(textsOf(*owned), ElementsAre(count, number(12), cost));
    // Waiting drops the level but keeps the count and the cost; the next state drops all three.
    EXPECT_THAT(textsOf(*with(AVAILABLITY_WAIT)), ElementsAre(count, cost));
    EXPECT_THAT(textsOf(*with(AVAILABLITY_NOT)), ElementsAre());
    EXPECT_THAT(textsOf(*show({.type = C102})), ElementsAre());
    // A card's quantity is written as "x12", a currency's as "+50", and the currency's level is
    // not written.
    EXPECT_THAT(textsOf(*show({.type = C102, .quantity = 12})), ElementsAre("x" + number(12)));
    EXPECT_THAT(textsOf(*show({.type = R3_CURRENCY_SOFT, .level = 2, .quantity = 50})), ElementsAre("+" + number(50)));
    EXPECT_DOUBLE_EQ(owned->height(), 230 * CardView::VERICAL_SCALE);

    player().resources.set(C101, 9);
    show({.type = C101, .level = 3, .showSlider = true, .showElixir = true});
    for (const int type : {C105, C110, C117, C119, C152})
        show({.type = type, .level = 4, .showElixir = true})->setAvailablity(AVAILABLITY_EXISTS);
    picture("card-views");

    // Level 0 takes away the level's label and the switch takes away the bar, so only the cost
    // remains of the three texts.
    owned->setLevel(0);
    owned->setShowSlider(false);
    EXPECT_THAT(textsOf(*owned), ElementsAre(cost));
}

TEST_P(CardViews, TheBarFollowsThePlayerAndTheType) {
    player().resources.set(C101, 0);
    player().resources.set(C102, 1);
    const auto view = show({.type = C102, .showSlider = true});
    // The view is validated with a count of 1 first, so that the change to 5 has to reach a view
    // that already exists.
    stage.validate();
    player().resources.set(C102, 5);
    EXPECT_EQ(textsOf(*view).at(0), loc("upgrade_label"));

    // A new type must bring its own count with it: C101 stands at 0, hence "0/2".
    view->setType(C101);
    EXPECT_THAT(textsOf(*view), testing::ElementsAre(StrUtils::getNumber("0/2")));
    EXPECT_EQ(CardView::colorOf(3), CardView::RARITY_COLORS[0]);
}

TEST_P(CardViews, AWonCountFallsBackFliesInAndCountsUp) {
    // Beneath the pictures that fly.
    navigator().parent()->addChild(sheet);
    player().resources.set(C102, 1);
    show({.type = C102, .showSlider = true});
    stage.validate();
    // The player already owns 2 before the flight begins, so the view shows the upgrade label at
    // once. The achievement then has to set it back to "1/2".
    player().resources.increase(C102, 1);
    const std::string before = StrUtils::getNumber("1/2"), after = loc("upgrade_label");
    EXPECT_TRUE(shows(after));

    navigator().dispatch(StackNavigator::ACHIEVE_RESOURCE, Achievement{{540, 1200}, C102, 1, 0s});
    EXPECT_TRUE(shows(before));
    advance(1.8s);
    picture("card-count-flying-in");
    EXPECT_TRUE(shows(before));
    // That makes 2.5 seconds since the dispatch. The upgrade label may return only later, and is
    // expected by 3.5 seconds.
    advance(0.7s);
    EXPECT_FALSE(shows(after)) << "it counts up once it has arrived";
    advance(1s);
    EXPECT_TRUE(shows(after));
}

IN_BOTH_LANGUAGES(CardViews);

} // namespace
} // namespace tests
