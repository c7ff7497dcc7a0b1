/*
 * Keeps the existing themes linked through `previous_`, newest first, with `currentTheme` as the
 * head. Styling asks only the head: it takes the first registered kind that fits the control,
 * picks a function by style name and runs it with `styling` raised, which is how `Styled` tells a
 * style's writes from an owner's.
 */
#include "platform/toolkit/Theme.h"

#include "base/Trace.h"
#include "platform/toolkit/Label.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

Theme* currentTheme = nullptr;
bool styling = false;

} // namespace

Theme::Theme() : previous_(std::exchange(currentTheme, this)) {}

Theme::~Theme() {
    // Themes may go in any order, so the walk finds whichever pointer leads here, the head
    // included, and bypasses this theme.
    Theme** link = &currentTheme;
    while (*link != this)
        link = &(*link)->previous_;
    *link = previous_;
}

void Theme::style(Control& control) {
    if (!currentTheme)
        return;
    const auto& kinds = currentTheme->kinds_;
    const auto kind = std::ranges::find_if(kinds, [&](const KindStyles& entry) { return entry.fits(control); });
    if (kind == kinds.end())
        return;
    const auto style = kind->styles.find(kind->styles.contains(control.styleName()) ? control.styleName() : "");
    if (style == kind->styles.end())
        return;
    // Restoring the outer value, not false, keeps the flag up when one style function sets off the
    // styling of another control.
    const bool outer = std::exchange(styling, true);
    base::guarded([&] { style->second(control); });
    styling = outer;
}

bool Theme::isStyling() {
    return styling;
}

Ref<Label> Theme::makeLabel() {
    return currentTheme && currentTheme->labelFactory_ ? currentTheme->labelFactory_() : make<Label>();
}

Theme::Styles& Theme::stylesOf(std::type_index type, bool (*fits)(Control&)) {
    const auto kind = std::ranges::find(kinds_, type, &KindStyles::type);
    // The reference holds only until another kind is added, which may reallocate `kinds_`.
    return kind != kinds_.end() ? kind->styles : kinds_.emplace_back(KindStyles{type, fits}).styles;
}

} // namespace platform
