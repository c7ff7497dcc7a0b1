#pragma once

#include "client/controls/items/FeatureItemRenderer.h"
#include "platform/toolkit/ImageLoader.h"

namespace client {

/// One feature of a card with its icon, its value and what the next level adds, named "feature-" and its code. Its
/// item is that code.
class CardFeatureItemRenderer : public FeatureItemRenderer {
public:
    static constexpr double HEIGHT = 86;

    struct Options {
        int cardType = 0;
        /// Off, the card has just been upgraded, and the row shows the level that it came from.
        bool inDetails = true;
        /// Whether the gain of the next level is shown.
        bool upgradable = false;
    };

    explicit CardFeatureItemRenderer(const Options& options) : options_(options) {}

    struct Grid {
        double width = 0;
        double gap = 0;
        /// Of a row; by default the two columns fill the width.
        std::optional<double> itemWidth;
        HAlign hAlign = HAlign::Left;
    };

    /// A fixed grid of such rows in two columns.
    static Ref<List> makeGrid(const Options& options, std::vector<int> features, const Grid& grid);

protected:
    void initialize() override;
    void commitData() override;
    Ref<DisplayObject> backgroundFactory() override;
    Ref<Label> keyLabelFactory() override;
    Ref<Label> valueLabelFactory() override;

private:
    void highlight();

    const Options options_;
    Ref<Image> background_;
    Ref<ImageLoader> iconDisplay_;
};

} // namespace client
