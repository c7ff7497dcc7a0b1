/*
 * Queues pixel writes until a renderer takes them, and can drop them for a picture file that is
 * decoded at the next taking.
 */
#include "platform/display/TexturePage.h"

#include "base/Trace.h"
#include "platform/runtime/Files.h"

#include <stdexcept>
#include <utility>

namespace platform {

TexturePage::TexturePage(Bitmap pixels) : TexturePage(pixels.width(), pixels.height()) {
    fixed_ = true;
    write(0, 0, std::move(pixels));
}

void TexturePage::write(int x, int y, Bitmap pixels) {
    const int right = x + pixels.width();
    const int bottom = y + pixels.height();
    if (x < 0 || y < 0 || right > width_ || bottom > height_)
        throw std::out_of_range("The pixels do not fit the texture page");
    // A page that is rewritten again and again but never drawn must not grow without end.
    std::erase_if(patches_, [&](const Patch& old) {
        // Only patches that the new one covers entirely go; a partly covered one stays and is
        // overwritten, because the new one comes after it.
        return old.x >= x && old.y >= y && old.x + old.pixels.width() <= right && old.y + old.pixels.height() <= bottom;
    });
    patches_.push_back({x, y, std::move(pixels)});
}

void TexturePage::setAside(std::filesystem::path picture) {
    storage.reset();
    patches_.clear();
    awaitedPicture_ = std::move(picture);
}

std::vector<TexturePage::Patch> TexturePage::takePatches() {
    // The path is cleared before the file is read, so a failed read is not repeated at the next
    // call.
    if (!awaitedPicture_.empty())
        base::guarded(
            [this] { write(0, 0, Bitmap::decode(readFile(std::exchange(awaitedPicture_, {})).value_or(""))); });
    return std::exchange(patches_, {});
}

} // namespace platform
