/*
 * Decides whether a nickname may be used. `allowsName` first asks `isShowable`, then looks for the
 * forbidden words in the lowered and simplified name, and at last compares look-alike skeletons of
 * both. The character classes, the folding and the skeletons come from ICU, and a failure in
 * folding or in making a skeleton throws instead of letting the name pass.
 */
#include "core/utils/WordFilter.h"

#include "base/Text.h"

#include <algorithm>
#include <stdexcept>

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>
#include <unicode/uspoof.h>

namespace core::WordFilter {

namespace {

// `getSimpleString` drops these, so a mark put between two letters does not hide a word.
constexpr std::u32string_view VOWEL_MARKS = U"\u064E\u0650\u064F\u0652\u0651\u0670\u0653\u06E2\u06ED\u06DA"
                                            U"\u06D6\u06D7\u06E6\u06D9\u06D8\u06DC\u064B\u064D\u064C\u06E5";

// Each entry is matched anywhere in a name, so "bot" also refuses "robot", and the first entry
// refuses two blanks in a row. The first search uses the entries as written, so a new one has to
// be in lower case and in the form that `getSimpleString` gives.
constexpr std::string_view FORBIDDEN[] = {"  ",   "admin", "super-", "root",    "manager", "bot",  "sex",   "vesk",
                                          "esk",  "ves",   "ve ",    "tamblet", "vex",     "holm", "ادمین", "سازنده",
                                          "مدیر", "بات",   "کیر",    "کون",     "جنده",    "وسک",  "تمبلت"};

/// A symbol that draws as an empty cell, though no property of the character says so.
constexpr char32_t BRAILLE_BLANK = U'\u2800';

// Several Arabic letters map to one Persian letter, so a word typed on either keyboard compares
// equal.
char32_t persianForm(char32_t letter) {
    switch (letter) {
    case U'\u0625':
    case U'\u0623':
    case U'\u0671':
    case U'\u0622': return U'\u0627'; // alef
    case U'\u0629': return U'\u0647'; // heh
    case U'\u0624': return U'\u0648'; // waw
    case U'\u064A':
    case U'\u0649': return U'\u06CC'; // yeh
    case U'\u0643': return U'\u06A9'; // keheh
    default: return letter;
    }
}

// Format characters include the zero-width and text-direction ones, which would alter how the text
// around the name is drawn.
bool breaksTheLine(char32_t character) {
    switch (u_charType(static_cast<UChar32>(character))) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR: return true;
    default: return false;
    }
}

/// Persian writing needs the zero-width non-joiner between two letters of a word, as in a compound name.
constexpr char32_t NON_JOINER = U'\u200C';

bool isArabicLetter(char32_t character) {
    const auto code = static_cast<UChar32>(character);
    UErrorCode status = U_ZERO_ERROR;
    return u_isalpha(code) && uscript_getScript(code, &status) == USCRIPT_ARABIC && U_SUCCESS(status);
}

bool isVisible(char32_t character) {
    const auto code = static_cast<UChar32>(character);
    const auto mask = U_GET_GC_MASK(code);
    // Marks draw only on another character, and fillers and blanks draw nothing.
    return (mask & (U_GC_L_MASK | U_GC_N_MASK | U_GC_P_MASK | U_GC_S_MASK)) != 0 &&
           !u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) &&
           !u_hasBinaryProperty(code, UCHAR_WHITE_SPACE) && character != BRAILLE_BLANK;
}

/// The checker holds the confusable data and is only read once made, so threads may share it.
const USpoofChecker& spoofChecker() {
    // The static is made once, on the first call, even when threads race for it. If opening
    // throws, the next call tries again.
    static const USpoofChecker* const checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        USpoofChecker* opened = uspoof_open(&status);
        if (U_FAILURE(status))
            throw std::runtime_error(std::string("No confusable data: ") + u_errorName(status));
        return opened;
    }();
    return *checker;
}

/// Folds case and compatibility forms, such as full-width letters, away.
icu::UnicodeString folded(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* folding = icu::Normalizer2::getNFKCCasefoldInstance(status);
    icu::UnicodeString result = U_SUCCESS(status) ? folding->normalize(text, status) : text;
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("No folding: ") + u_errorName(status));
    return result;
}

/// The text in the form that every text looking like it shares, case aside.
std::string skeletonOf(std::string_view text) {
    icu::UnicodeString skeleton;
    UErrorCode status = U_ZERO_ERROR;
    // Folding comes first because the skeleton mapping heeds case, and again afterwards because
    // the mapping can yield capitals: the digit in "b0t" becomes "O", and only the second folding
    // makes that "bot".
    uspoof_getSkeletonUnicodeString(
        &spoofChecker(), 0, folded(icu::UnicodeString::fromUTF8({text.data(), static_cast<std::int32_t>(text.size())})),
        skeleton, &status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("No skeleton: ") + u_errorName(status));
    std::string result;
    folded(skeleton).toUTF8String(result);
    return result;
}

} // namespace

std::string getSimpleString(std::string_view text) {
    std::string simple;
    for (std::size_t position = 0; position < text.size();)
        if (const char32_t letter = base::nextCodePoint(text, position); VOWEL_MARKS.find(letter) == VOWEL_MARKS.npos)
            base::appendCodePoint(simple, persianForm(letter));
    return simple;
}

bool isShowable(std::string_view name) {
    // A name that `validUtf8` would have to change is refused, not repaired.
    if (base::validUtf8(name) != name)
        return false;
    bool visible = false;
    // Zero is no Arabic letter, so a name that begins with the non-joiner is refused.
    char32_t previous = 0;
    for (std::size_t position = 0; position < name.size();) {
        const char32_t character = base::nextCodePoint(name, position);
        if (character == NON_JOINER) {
            // Peeks at the following letter through a copy of the position, so that the loop still
            // visits that letter itself.
            std::size_t next = position;
            if (!isArabicLetter(previous) || next == name.size() || !isArabicLetter(base::nextCodePoint(name, next)))
                return false;
        } else if (breaksTheLine(character)) {
            return false;
        }
        // One visible character anywhere is enough; the walk goes on, since a later character may
        // still refuse the name.
        visible = visible || isVisible(character);
        previous = character;
    }
    return visible;
}

bool allowsName(std::string_view name) {
    if (!isShowable(name))
        return false;
    const std::string simple = getSimpleString(base::toLower(name));
    const auto contains = [&](std::string_view piece) { return simple.find(piece) != std::string::npos; };
    // A showable name can still be empty here: U+06E5 is a letter to ICU but counts as a vowel
    // mark in this code.
    if (simple.empty() || simple.starts_with(' ') || simple.ends_with(' ') || std::ranges::any_of(FORBIDDEN, contains))
        return false;

    // The words need the same mapping as the name because it changes even plain letters: "m"
    // becomes "rn", so "admin" would not be found in a skeleton as written. They are computed
    // once, on first use.
    static const std::vector<std::string> forbiddenSkeletons = [] {
        std::vector<std::string> skeletons;
        for (const std::string_view word : FORBIDDEN)
            skeletons.push_back(skeletonOf(word));
        return skeletons;
    }();
    // The folding also removes invisible characters such as the non-joiner, so a forbidden word
    // split by one, which the first search misses, is found here.
    const std::string skeleton = skeletonOf(simple);
    return std::ranges::none_of(forbiddenSkeletons,
                                [&](const std::string& word) { return skeleton.find(word) != std::string::npos; });
}

} // namespace core::WordFilter
