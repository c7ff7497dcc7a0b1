#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace core {

/// A sequence of ints with a text form. An entry that is not there reads as 0.
class IntList {
public:
    IntList() = default;
    IntList(std::initializer_list<int> values) : _list(values) {}

    static IntList parse(std::string_view text, std::string_view separator = ",");
    std::string toString() const;

    int size() const { return static_cast<int>(_list.size()); }
    int get(int index) const { return index >= 0 && index < size() ? _list[index] : 0; }
    /// An index equal to the size appends; any other that is not there throws `std::out_of_range`.
    void set(int index, int value);
    void push(int value) { _list.push_back(value); }
    int pop();
    /// The first position of the value, or -1.
    int indexOf(int value) const;
    void clear() { _list.clear(); }

    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }

    std::vector<int> _list;
};

} // namespace core
