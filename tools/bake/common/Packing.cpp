/*
 * Packs rectangles tallest first, dropping each where it comes to rest at the smallest y above
 * what is already placed. The whole packing is repeated for a range of page widths, and the
 * smallest page within the side limit wins. Cells are stored by input index, so the placing order
 * does not show in the result.
 */
#include "common/Packing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <string>

namespace bake {
namespace {

/// The filled height of every column of the page.
class Skyline {
public:
    explicit Skyline(int width) : heights_(static_cast<std::size_t>(width)) {}

    /// Drops the rectangle at the step of the skyline where it comes to rest soonest.
    Rect place(Size size) {
        Rect best{0, std::numeric_limits<int>::max(), size.width, size.height};
        // Only the starts of level runs are tried, as long as enough columns remain to the right;
        // the page must therefore be at least as wide as the rectangle. For heights 5 5 2 2 2 and
        // a width of 2, columns 0 and 2 are tried, resting at 5 and 2, so x becomes 2.
        for (auto step = heights_.begin(); heights_.end() - step >= size.width;) {
            const int y = *std::max_element(step, step + size.width);
            // The strict comparison keeps the leftmost of equal places.
            if (y < best.y) {
                best.x = static_cast<int>(step - heights_.begin());
                best.y = y;
            }
            step = std::find_if(step, heights_.end(), [level = *step](int height) { return height != level; });
        }
        // Lower columns under the rectangle are raised as well, so a gap beneath it is not filled
        // later.
        std::fill_n(heights_.begin() + best.x, size.width, best.y + size.height);
        return best;
    }

    int height() const { return std::ranges::max(heights_); }

private:
    std::vector<int> heights_;
};

/// Widths from half to twice a square page's. Which of them wastes least depends on how the pictures happen to fit.
std::vector<int> widthsToTry(const std::vector<Size>& sizes, int maxSide) {
    constexpr double step = 1.02;
    // Starting at 1 yields a width even for an empty list; choosing the best packing needs at
    // least one.
    double area = 1;
    int widest = 1;
    for (const Size size : sizes) {
        area += size.width * size.height;
        widest = std::max(widest, size.width);
    }
    std::vector<int> widths;
    for (double width = std::sqrt(area) / 2; width < std::sqrt(area) * 2; width *= step) {
        // The widest picture overrides the limit so that it can be placed at all; packRectangles
        // then rejects the page.
        widths.push_back(std::max(widest, std::min(maxSide, static_cast<int>(width))));
    }
    // Rounding and the two bounds repeat widths, but they never decrease, so equal ones are
    // neighbours.
    widths.erase(std::unique(widths.begin(), widths.end()), widths.end());
    return widths;
}

Packing packAtWidth(const std::vector<Size>& sizes, const std::vector<std::size_t>& order, int width) {
    Skyline skyline(width);
    std::vector<Rect> cells(sizes.size());
    int used = 1;
    for (const std::size_t i : order) {
        cells[i] = skyline.place(sizes[i]);
        used = std::max(used, cells[i].x + cells[i].width);
    }
    return {{used, std::max(1, skyline.height())}, std::move(cells)};
}

} // namespace

Packing packRectangles(const std::vector<Size>& sizes, int maxSide) {
    std::vector<std::size_t> tallestFirst(sizes.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    // Equal sizes keep their input order, which makes the result repeatable.
    std::ranges::stable_sort(tallestFirst, std::greater{}, [&](std::size_t i) {
        return std::pair{sizes[i].height, sizes[i].width};
    });

    std::vector<Packing> packings;
    for (const int width : widthsToTry(sizes, maxSide)) {
        packings.push_back(packAtWidth(sizes, tallestFirst, width));
    }
    // Taking maxSide into the maximum makes all pages within the limit tie, so that area decides
    // between them, while a larger page loses to any of these. With a limit of 2048, 1100 by 800
    // beats 1000 by 900, as 880000 is less than 900000.
    Packing best = std::ranges::min(packings, {}, [maxSide](const Packing& packing) {
        const auto [width, height] = packing.page;
        return std::pair{std::max({width, height, maxSide}), double(width) * height};
    });

    const auto [width, height] = best.page;
    if (std::max(width, height) > maxSide) {
        throw std::runtime_error("the pictures need " + std::to_string(width) + " by " + std::to_string(height) +
                                 " pixels, and a side of a page is at most " + std::to_string(maxSide));
    }
    return best;
}

} // namespace bake
