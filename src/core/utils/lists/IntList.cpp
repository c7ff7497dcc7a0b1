/*
 * Turns lists into text and back and changes entries by position. `toString` joins with commas, so
 * its text reads back only with the default separator of `parse`.
 */
#include "core/utils/lists/IntList.h"

#include "base/Text.h"
#include "core/utils/TextForm.h"

#include <algorithm>

#include <fmt/format.h>

namespace core {

IntList IntList::parse(std::string_view text, std::string_view separator) {
    IntList list;
    // A piece that is no number is kept as 0, so "3,x" gives 3 and 0.
    if (!text.empty())
        for (const std::string& piece : base::split(text, separator))
            list.push(TextForm::readInt(piece));
    return list;
}

std::string IntList::toString() const {
    return fmt::to_string(fmt::join(_list, ","));
}

void IntList::set(int index, int value) {
    if (index == size())
        push(value);
    else
        _list.at(index) = value;
}

int IntList::pop() {
    // On an empty list this reads index -1, which `get` answers with 0.
    const int last = get(size() - 1);
    if (!_list.empty())
        _list.pop_back();
    return last;
}

int IntList::indexOf(int value) const {
    const auto found = std::ranges::find(_list, value);
    return found == _list.end() ? -1 : static_cast<int>(found - _list.begin());
}

} // namespace core
