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
        for (auto step = heights_.begin(); heights_.end() - step >= size.width;) {
            const int y = *std::max_element(step, step + size.width);
            if (y < best.y) {
                best.x = static_cast<int>(step - heights_.begin());
                best.y = y;
            }
            step = std::find_if(step, heights_.end(), [level = *step](int height) { return height != level; });
        }
        std::fill_n(heights_.begin() + best.x, size.width, best.y + size.height);
        return best;
    }

    int height() const { return std::ranges::max(heights_); }

private:
    std::vector<int> heights_;
};

int pageWidth(const std::vector<Size>& sizes, int maxSide) {
    constexpr double expectedWaste = 1.2;
    double area = 0;
    int widest = 1;
    int tallest = 1;
    for (const Size size : sizes) {
        area += size.width * size.height;
        widest = std::max(widest, size.width);
        tallest = std::max(tallest, size.height);
    }
    // Square, unless one tall picture leaves room enough beside it.
    const double width = std::min(std::sqrt(area * expectedWaste), area * expectedWaste / tallest);
    return std::max(widest, std::min(maxSide, static_cast<int>(width)));
}

} // namespace

Packing packRectangles(const std::vector<Size>& sizes, int maxSide) {
    std::vector<std::size_t> tallestFirst(sizes.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    std::ranges::stable_sort(tallestFirst, std::greater{}, [&](std::size_t i) {
        return std::pair{sizes[i].height, sizes[i].width};
    });

    const int width = pageWidth(sizes, maxSide);
    Skyline skyline(width);
    std::vector<Rect> cells(sizes.size());
    for (const std::size_t i : tallestFirst) {
        cells[i] = skyline.place(sizes[i]);
    }

    const int height = std::max(1, skyline.height());
    if (std::max(width, height) > maxSide) {
        throw std::runtime_error("the pictures need " + std::to_string(width) + " by " + std::to_string(height) +
                                 " pixels, and a side of a page is at most " + std::to_string(maxSide));
    }
    return {{width, height}, std::move(cells)};
}

} // namespace bake
