/*
 * Keeps the registered font files and makes Pango layouts that draw with these alone. Adding a
 * font only records names and drops the two contexts; the next `newLayout` rebuilds them from all
 * the files, so a series of additions costs one rebuild. Each layout asks for a list of faces:
 * those of its families, then the default, then the fall-backs.
 */
#include "platform/text/FontLibrary.h"

#include "base/Text.h"
#include "platform/text/Fonts.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {

const FcChar8* fontconfigText(const char* text) {
    return reinterpret_cast<const FcChar8*>(text);
}

/// What a system's configuration would say: Pango asks for emoji by a generic family, and a face of fixed-size
/// bitmaps has to be scaled to the size that was asked for.
constexpr char EMOJI_RULES[] = R"(<fontconfig>
    <alias binding="same"><family>emoji</family><prefer><family>%s</family></prefer></alias>
    <match target="font">
        <test name="outline"><bool>false</bool></test>
        <edit name="pixelsize"><name target="pattern">pixelsize</name></edit>
    </match>
</fontconfig>)";

// The face name is escaped as it goes into the XML, so a name with an ampersand or an angle
// bracket still gives a rule that parses.
void preferForEmoji(FcConfig* config, const std::string& face) {
    const Owned<char, g_free> rule(g_markup_printf_escaped(EMOJI_RULES, face.c_str()));
    FcConfigParseAndLoadFromMemory(config, fontconfigText(rule.get()), FcFalse);
}

/// Nothing is hinted or rounded, so a text shaped once in stage units can be rasterised at any density.
PangoContext* newContext(PangoFontMap* fontMap, PangoDirection direction) {
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);

    PangoContext* context = pango_font_map_create_context(fontMap);
    pango_cairo_context_set_font_options(context, options.get());
    pango_context_set_round_glyph_positions(context, FALSE);
    pango_context_set_base_dir(context, direction);
    // Without a fixed language Pango would take that of the process's locale, and the choice of
    // glyphs could differ between machines.
    pango_context_set_language(context, pango_language_from_string("en"));
    return context;
}

} // namespace

void Fonts::add(const std::string& family, const std::filesystem::path& file) {
    FontLibrary::instance().add(family, file);
}

void Fonts::addFallback(const std::filesystem::path& file) {
    FontLibrary::instance().addFallback(file);
}

FontLibrary& FontLibrary::instance() {
    static FontLibrary library;
    return library;
}

// The first face added here becomes the default for good, while `addFallback` never sets one.
// Adding a family again points it to the new face.
void FontLibrary::add(const std::string& family, const std::filesystem::path& file) {
    const std::string& face = load(file);
    faceOfFamily_[family] = face;
    if (defaultFace_.empty())
        defaultFace_ = face;
}

void FontLibrary::addFallback(const std::filesystem::path& file) {
    const std::string& face = load(file);
    if (std::ranges::find(fallbackFaces_, face) == fallbackFaces_.end())
        fallbackFaces_.push_back(face);
}

// The reference returned is to an entry of `faceOfFile_`; a `std::map` does not move its entries,
// so it stays valid when more files are loaded. A known file returns early and leaves the contexts
// as they are.
const std::string& FontLibrary::load(const std::filesystem::path& file) {
    if (const auto known = faceOfFile_.find(file); known != faceOfFile_.end())
        return known->second;

    int faceCount = 0;
    // Index 0 reads only the first face of a file that holds several.
    const Owned<FcPattern, FcPatternDestroy> pattern(
        FcFreeTypeQuery(fontconfigText(file.c_str()), 0, nullptr, &faceCount));
    FcChar8* name = nullptr;
    if (!pattern || FcPatternGetString(pattern.get(), FC_FAMILY, 0, &name) != FcResultMatch)
        throw std::runtime_error("Cannot read the font " + file.string());
    // The name belongs to `pattern`, so it is copied before the pattern is released. A file that
    // cannot be read has thrown by now and leaves no entry.
    const std::string& face = faceOfFile_[file] = reinterpret_cast<const char*>(name);

    FcBool coloured = FcFalse;
    FcPatternGetBool(pattern.get(), FC_COLOR, 0, &coloured);
    // The coloured face loaded last is the one preferred for emoji.
    if (coloured)
        emojiFace_ = face;

    // The old contexts do not know the new file. Layouts made earlier hold their own reference to
    // their context and are not affected.
    leftToRight_.reset();
    rightToLeft_.reset();
    return face;
}

void FontLibrary::buildContexts() {
    // A configuration created this way starts without the system's fonts, so only the files added
    // below can be found.
    const Owned<FcConfig, FcConfigDestroy> config(FcConfigCreate());
    for (const auto& [file, face] : faceOfFile_)
        FcConfigAppFontAddFile(config.get(), fontconfigText(file.c_str()));
    if (!emojiFace_.empty())
        preferForEmoji(config.get(), emojiFace_);

    // The FreeType kind is asked for by name because the cast below needs a Fontconfig font map,
    // which is not Pango's default on every platform.
    const Owned<PangoFontMap, g_object_unref> fontMap(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap.get()), config.get());
    leftToRight_.reset(newContext(fontMap.get(), PANGO_DIRECTION_LTR));
    rightToLeft_.reset(newContext(fontMap.get(), PANGO_DIRECTION_RTL));
}

// Unknown families are left out. If "Title" stands for the face Foo, the default is Bar and the
// one fall-back is Baz, "Title, Other" gives "Foo,Bar,Baz".
std::string FontLibrary::faceList(const std::string& families) const {
    std::string faces;
    for (const std::string& name : base::split(families, ","))
        if (const auto known = faceOfFamily_.find(base::trim(name)); known != faceOfFamily_.end())
            faces += known->second + ',';
    faces += defaultFace_;
    for (const std::string& face : fallbackFaces_)
        faces += ',' + face;
    return faces;
}

PangoLayoutPtr FontLibrary::newLayout(const TextFormat& format) {
    if (defaultFace_.empty())
        throw std::runtime_error("Text needs a font, and none has been added");
    // Both contexts are set and reset together, so testing one is enough.
    if (!leftToRight_)
        buildContexts();

    constexpr double LARGEST_SIZE = 2048;
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), faceList(format.fontFamily).c_str());
    pango_font_description_set_weight(font.get(), format.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // Sizes are kept from 1 to 2048, and NaN fails the comparison and becomes 1. Pango counts in
    // units of 1/1024, so a size of 20 is passed as 20480.
    pango_font_description_set_absolute_size(font.get(), (format.size >= 1 ? std::min(format.size, LARGEST_SIZE) : 1) *
                                                             PANGO_SCALE);

    PangoLayoutPtr layout(
        pango_layout_new((format.direction == TextDirection::Rtl ? rightToLeft_ : leftToRight_).get()));
    pango_layout_set_font_description(layout.get(), font.get());
    // With automatic direction, the context's direction decides only for paragraphs whose
    // characters have none of their own.
    pango_layout_set_auto_dir(layout.get(), format.autoDirection);
    return layout;
}

} // namespace platform
