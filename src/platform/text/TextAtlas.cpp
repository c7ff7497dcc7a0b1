#include "platform/text/TextAtlas.h"

#include "platform/display/TexturePage.h"

#include <algorithm>
#include <map>
#include <optional>

namespace platform {
namespace {

constexpr int PAGE_SIDE = 1024;
constexpr int TALLEST_SHARED = PAGE_SIDE / 4;
/// Shelves come in steps of this height, so that texts of about one size share them.
constexpr int SHELF_STEP = 8;

/// The taken stretches of a line as long as a page's side.
class Stretches {
public:
    /// Takes the first gap that is long enough and returns its start.
    std::optional<int> take(int length) {
        int gap = 0;
        for (const auto& [start, end] : taken_) {
            if (start - gap >= length)
                break;
            gap = end;
        }
        if (gap + length > PAGE_SIDE)
            return std::nullopt;
        taken_[gap] = gap + length;
        return gap;
    }
    void release(int start) { taken_.erase(start); }
    bool empty() const { return taken_.empty(); }

private:
    std::map<int, int> taken_;
};

struct Place {
    int x;
    int y;
};

} // namespace

/// Rows of texts of one height. A shelf that has emptied gives its room back to shelves of any height.
class TextAtlas::Page : public TexturePage {
public:
    Page() : TexturePage(PAGE_SIDE, PAGE_SIDE) {}

    std::optional<Place> take(int width, int height) {
        const int shelfHeight = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
        for (auto& [y, shelf] : shelves_)
            if (shelf.height == shelfHeight)
                if (const auto x = shelf.columns.take(width))
                    return Place{*x, y};

        const auto y = rows_.take(shelfHeight);
        if (!y)
            return std::nullopt;
        Shelf& shelf = shelves_[*y] = {.height = shelfHeight};
        return Place{shelf.columns.take(width).value(), *y};
    }

    void release(Place place) {
        Stretches& columns = shelves_[place.y].columns;
        columns.release(place.x);
        if (columns.empty()) {
            shelves_.erase(place.y);
            rows_.release(place.y);
        }
    }

private:
    struct Shelf {
        int height = 0;
        Stretches columns;
    };

    Stretches rows_;
    std::map<int, Shelf> shelves_;
};

/// What a texture holds in place of its page.
struct TextAtlas::Slot {
    ~Slot() { page->release(place); }

    std::shared_ptr<Page> page;
    Place place;
};

TextAtlas& TextAtlas::shared() {
    static TextAtlas atlas;
    return atlas;
}

Texture TextAtlas::place(Bitmap pixels, double density) {
    const int width = pixels.width();
    const int height = pixels.height();
    if (width == 0 || height == 0)
        return {};
    if (width > PAGE_SIDE || height > TALLEST_SHARED)
        return Texture(std::move(pixels), density);

    std::erase_if(pages_, [](const auto& page) { return page.expired(); });
    std::shared_ptr<Page> page;
    std::optional<Place> place;
    for (std::size_t next = 0; !place; ++next) {
        page = next < pages_.size() ? pages_[next].lock() : std::make_shared<Page>();
        if (next == pages_.size())
            pages_.push_back(page);
        place = page->take(width, height);
    }

    page->write(place->x, place->y, std::move(pixels));
    const std::shared_ptr<TexturePage> held(std::make_shared<Slot>(page, *place), page.get());
    // The outermost pixels are clear; leaving them out keeps the filter from reading the neighbours.
    return Texture(held, Rect(place->x, place->y, width, height).inflated(-1, -1), density)
        .framed({1 / density, 1 / density}, {width / density, height / density});
}

int TextAtlas::pageCount() const {
    return static_cast<int>(std::ranges::count_if(pages_, [](const auto& page) { return !page.expired(); }));
}

} // namespace platform
