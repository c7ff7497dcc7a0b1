/*
 * Builds recipes from the statements of a text. read hands the statements in order to apply, which
 * chooses a handler by keyword and treats an unknown keyword as a layer. The order matters:
 * openInstrument_ decides where a layer goes, and score_ holds the tempo, swing and chords of the
 * latest sound for the parts below it. Parts become notes as soon as they are read, so the
 * instruments, phrases and chords they use must come first.
 */
#include "sound/RecipeReader.h"

#include <stdexcept>
#include <utility>

namespace bake::sound {
namespace {

// Four beats of 60 seconds: at a tempo of 120 a bar lasts 240 / 120 = 2 seconds.
constexpr double SECONDS_PER_BAR_AT_ONE_BPM = 4 * 60;

// Throws on an unknown name, where the map's operator[] would quietly add an empty entry.
template <class Value>
const Value& lookUp(const std::map<std::string, Value>& known, const std::string& name, const std::string& kind) {
    const auto found = known.find(name);
    if (found == known.end()) {
        throw std::runtime_error("unknown " + kind + " '" + name + "'");
    }
    return found->second;
}

const std::string& nameOf(const Statement& statement) {
    if (statement.words.empty()) {
        throw std::runtime_error(statement.keyword + " needs a name");
    }
    return statement.words.front();
}

// Takes its options out of the statement, so that read can tell which ones were not understood.
Layer readLayer(Statement& statement) {
    static const std::map<std::string, Wave> waves{{"sine", Wave::Sine},   {"triangle", Wave::Triangle},
                                                   {"saw", Wave::Saw},     {"square", Wave::Square},
                                                   {"pluck", Wave::Pluck}, {"noise", Wave::Noise}};
    // Option names mapped to pointers to members, so one loop fills all fields of a type. A new
    // option needs an entry here or in the table below.
    static const std::map<std::string, Glide Layer::*> glides{
        {"pitch", &Layer::pitch}, {"low", &Layer::low}, {"band", &Layer::band}};
    static const std::map<std::string, double Layer::*> numbers{{"glide", &Layer::glide},
                                                                {"at", &Layer::at},
                                                                {"attack", &Layer::attack},
                                                                {"decay", &Layer::decay},
                                                                {"release", &Layer::release},
                                                                {"gain", &Layer::gain},
                                                                {"q", &Layer::q},
                                                                {"fm", &Layer::fm},
                                                                {"fmDepth", &Layer::fmDepth},
                                                                {"vibrato", &Layer::vibrato},
                                                                {"tremolo", &Layer::tremolo},
                                                                {"vibratoDepth", &Layer::vibratoDepth},
                                                                {"every", &Layer::every},
                                                                {"jitter", &Layer::jitter}};

    Layer layer;
    layer.wave = lookUp(waves, statement.keyword, "keyword");
    layer.repeat = static_cast<int>(statement.take("repeat", 1));
    for (const auto& [option, field] : glides) {
        // The field's present value is the fallback, so the defaults stay where Layer declares
        // them. Leaving out "low" or "band" keeps 0, no filter, whereas a written 0 is refused by
        // take.
        layer.*field = statement.take(option, layer.*field);
    }
    for (const auto& [option, field] : numbers) {
        layer.*field = statement.take(option, layer.*field);
        if (layer.*field < 0) {
            throw std::runtime_error(option + " must not be negative");
        }
    }
    if (layer.attack == 0 || layer.release == 0 || layer.q == 0) {
        throw std::runtime_error("attack, release and q must be above 0");
    }
    return layer;
}

} // namespace

std::vector<Recipe> RecipeReader::read(const std::string& text) {
    for (Statement& statement : readStatements(text)) {
        try {
            apply(statement);
            // The handlers remove the options they know, so whatever is left is misspelt or does
            // not belong to this keyword.
            if (!statement.options.empty()) {
                throw std::runtime_error("unknown option '" + statement.options.begin()->first + "'");
            }
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("line " + std::to_string(statement.line) + ": " + error.what());
        }
    }
    // Instruments and phrases are kept for the next text, but its first layer must not fall into
    // an instrument opened here.
    openInstrument_.clear();
    // Leaves the list empty, so the next call returns its own recipes alone.
    return std::exchange(recipes_, {});
}

void RecipeReader::apply(Statement& statement) {
    if (statement.keyword == "instrument") {
        openInstrument_ = nameOf(statement);
        // Creates the entry, or empties it if the name is defined again. Parts read earlier hold
        // their own copy and do not change.
        instruments_[openInstrument_].clear();
    } else if (statement.keyword == "sound") {
        beginRecipe(statement);
    } else if (statement.keyword == "phrase") {
        // The bars are resolved now, so a phrase can use phrases defined above it, and a later
        // change to those does not reach it.
        phrases_.insert_or_assign(nameOf(statement), barsOf(statement));
    } else if (statement.keyword == "chords") {
        setChords(statement);
    } else if (statement.keyword == "part") {
        addPart(statement);
    } else {
        addLayer(statement);
    }
}

void RecipeReader::beginRecipe(Statement& statement) {
    // The fallback makes a bar last one second, so the steps of a sound without a tempo divide a
    // second.
    const double tempo = statement.take("tempo", SECONDS_PER_BAR_AT_ONE_BPM);
    if (tempo <= 0 || statement.words.empty()) {
        throw std::runtime_error(statement.keyword + " needs a name and a tempo above 0");
    }
    openInstrument_.clear();
    // Replaces the whole score, so neither swing nor chords carry over from the previous sound.
    score_ = {.barLength = SECONDS_PER_BAR_AT_ONE_BPM / tempo, .swing = statement.take("swing", 0), .chords = {}};
    Recipe& recipe = recipes_.emplace_back();
    recipe.names = statement.words;
    recipe.level = statement.take("level", recipe.level);
    recipe.reverb = statement.take("reverb", recipe.reverb);
}

void RecipeReader::setChords(const Statement& statement) {
    score_.chords = barsOf(statement);
    // A length above 0 is what makes the recipe a tune: 8 bars at a tempo of 120 loop after 16
    // seconds.
    currentRecipe().loopLength = score_.barLength * static_cast<double>(score_.chords.size());
}

void RecipeReader::addPart(Statement& statement) {
    const auto bars = barsOf(statement);
    // With chords, a part fills the tune by default, so a phrase of 2 bars over 8 bars of chords
    // plays four times. Without them it plays its own bars once.
    const auto wholeLength = static_cast<double>(score_.chords.empty() ? bars.size() : score_.chords.size());
    const double first = statement.take("from", 1);
    const double last = statement.take("to", wholeLength);
    if (first < 1 || last < first || last > wholeLength) {
        throw std::runtime_error("from and to must name bars of the tune");
    }
    // Bars are counted from 1 in the text and both ends are included: from=3 to=4 gives firstBar 2
    // and barCount 2.
    const Placement placement{.firstBar = static_cast<int>(first) - 1,
                              .barCount = static_cast<int>(last - first) + 1,
                              .lowestRoot = keyOf(statement.take("root", "C3")),
                              .transpose = static_cast<int>(statement.take("transpose", 0))};
    currentRecipe().tracks.push_back({.instrument = lookUp(instruments_, nameOf(statement), "instrument"),
                                      .notes = playBars(bars, score_, placement),
                                      .gain = statement.take("gain", 1),
                                      .pan = statement.take("pan", 0)});
}

void RecipeReader::addLayer(Statement& statement) {
    const Layer layer = readLayer(statement);
    if (!openInstrument_.empty()) {
        instruments_[openInstrument_].push_back(layer);
    } else if (layer.decay > 0) {
        // The default note starts at 0 with a frequency of 1 and a length of 0. It cannot hold a
        // layer open, which is why a decay is demanded here.
        currentRecipe().tracks.push_back({.instrument = {layer}, .notes = {Note{}}});
    } else {
        throw std::runtime_error("a layer outside an instrument needs a decay");
    }
}

// A bar is opened by its first step, not by "|", so doubled or trailing bar lines add no empty
// bars. "| a b | @p c |", with p of two bars, gives four: a b, the two of p, and c.
std::vector<Bar> RecipeReader::barsOf(const Statement& statement) const {
    std::vector<Bar> bars;
    bool barIsOpen = false;
    for (const std::string& step : statement.steps) {
        if (step == "|") {
            barIsOpen = false;
        } else if (step.starts_with('@')) {
            const auto& phrase = lookUp(phrases_, step.substr(1), "phrase");
            bars.insert(bars.end(), phrase.begin(), phrase.end());
            // A phrase brings whole bars, so a step after it starts a new one.
            barIsOpen = false;
        } else if (std::exchange(barIsOpen, true)) {
            bars.back().push_back(step);
        } else {
            bars.push_back({step});
        }
    }
    if (bars.empty()) {
        throw std::runtime_error(statement.keyword + " needs at least one bar");
    }
    return bars;
}

Recipe& RecipeReader::currentRecipe() {
    // An open instrument hides the sounds above it: after an "instrument" line, parts and chords
    // need a new "sound" first.
    if (recipes_.empty() || !openInstrument_.empty()) {
        throw std::runtime_error("this belongs under a sound");
    }
    return recipes_.back();
}

} // namespace bake::sound
