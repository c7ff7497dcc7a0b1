#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "rigs/Geometry.h"

namespace bake::rigs {

/// One line of a rig source with the lines indented under it: `keyword word word option=1,2,3  # comment`.
/// Whatever is wrong with it is thrown as an error that names its file and line.
struct Statement {
    std::string place;
    std::string keyword;
    std::vector<std::string> words;
    std::map<std::string, std::string> options;
    std::vector<Statement> children;

    static std::vector<Statement> parse(const std::string& text, const std::string& fileName);

    [[noreturn]] void fail(const std::string& reason) const;
    /// Fails on any option but these, so that a slip of the pen does not go unnoticed.
    void allowOnly(const std::vector<std::string_view>& names) const;
    /// Removes a word that stands as a switch, and tells whether it was there.
    bool takeFlag(std::string_view flag);

    const std::string& word(size_t index) const;
    /// The numbers of a text such as "1,2.5,-3", which must be `count` many.
    std::vector<float> numbers(const std::string& text, size_t count) const;
    /// Three numbers, or one that stands for all three.
    Vec3 vector(const std::string& text) const;

    float numberOption(const std::string& name, float fallback) const;
    int countOption(const std::string& name, int fallback) const;
    Vec3 vectorOption(const std::string& name, Vec3 fallback) const;

    struct Range {
        float low = 0;
        float high = 0;
    };
    /// Two numbers, or one that stands for both.
    Range rangeOption(const std::string& name, Range fallback) const;
};

} // namespace bake::rigs
