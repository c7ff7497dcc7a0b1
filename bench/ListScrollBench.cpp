#include "platform/TestFonts.h"
#include "platform/display/DrawList.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"

#include <benchmark/benchmark.h>

#include <numeric>

namespace {

using namespace platform;

/// A chat-like row of one to three lines.
class MessageRow : public ItemRenderer {
    void initialize() override {
        setBackgroundSkin(make<Quad>(1, 1, 0x3F6FB2));
        text_ = add<Label>("", TextFormat{.size = 44, .glow = {.blur = 1.3, .strength = 4}}, Anchor::fill(24));
    }

    void commitData() override {
        std::string text = "Player " + std::to_string(10'000 + item<int>());
        for (int line = 0; line < item<int>() % 3; ++line)
            text += "\nGood game, well played!";
        text_->setText(text);
    }

    Ref<Label> text_;
};

/// One frame of steady scrolling to and fro: layout, shaping and rasterising the new rows, and the draw list.
/// Handing that list to OpenGL costs the same for any number of rows and would only hide the difference.
void ListScroll(benchmark::State& state) {
    constexpr double STEP = 60;
    tests::addTestFonts();
    const auto stage = make<Stage>();
    const auto list = stage->add<List>();
    list->fillStage();
    list->setLayout<VerticalLayout>({.gap = 12, .hAlign = HAlign::Justify});
    list->setRenderer<MessageRow>();
    std::vector<int> numbers(state.range());
    std::iota(numbers.begin(), numbers.end(), 0);
    list->setItems(numbers);
    list->scrollToIndex(list->itemCount() / 2);
    stage->validate();

    DrawList picture;
    double step = STEP;
    for (auto _ : state) {
        if (const double next = list->scrollPosition() + step; next < 0 || next > list->maxScrollPosition())
            step = -step;
        list->scrollToPosition(list->scrollPosition() + step);
        stage->advance(0.025);
        stage->record(picture);
    }
}

BENCHMARK(ListScroll)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

} // namespace
