/*
 * Reads the command line and runs one of two commands: baking the content folder, which is what
 * happens without a subcommand, or drawing a contact sheet from an atlas that is already baked.
 * The options are bound to the fields of the two command structs, whose initial values serve as
 * defaults. Parsing fills the fields, and the chosen run method then works from them and gives the
 * exit code.
 */
#include "Bakers.h"
#include "ContactSheet.h"
#include "common/Files.h"
#include "common/Oven.h"
#include "common/Png.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

namespace fs = std::filesystem;

struct BakeCommand {
    fs::path content = "content";
    fs::path output = "build/assets";
    fs::path cache = "build/bake-cache";

    int run() const {
        const bake::BakeReport report = bake::Oven(output, cache).bake(bake::allJobs(content));
        for (const std::string& name : report.baked) {
            std::cout << "baked " << name << '\n';
        }
        for (const std::string& error : report.errors) {
            std::cerr << "error: " << error << '\n';
        }
        // Jobs that succeeded are still listed above, but a single error is enough for a failing
        // exit code.
        return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    }
};

struct SheetCommand {
    fs::path atlas = "build/assets/app/assets/gui-0.xml";
    fs::path output = "build/sheet.png";
    std::vector<std::string> prefixes{""};
    bake::SheetOptions options;

    int run() const {
        // The page lies next to the XML file under the same name, so gui-0.xml leads to gui-0.atf,
        // whose bytes are decoded as PNG.
        const bake::Image page = bake::decodePng(bake::readFile(fs::path(atlas).replace_extension(".atf")));
        std::vector<bake::Frame> frames = bake::unpackAtlas({page, bake::readFile(atlas)});
        std::erase_if(frames, [this](const bake::Frame& frame) {
            return std::ranges::none_of(prefixes, [&](const auto& prefix) { return frame.name.starts_with(prefix); });
        });
        bake::writeFile(output, bake::encodePng(bake::contactSheet(frames, options)));
        std::cout << frames.size() << " pictures on " << output.string() << '\n';
        return EXIT_SUCCESS;
    }
};

} // namespace

int main(int argc, char** argv) try {
    CLI::App app("Turns the content folder into the files that the game loads.");
    // Has to come before the options are added, since they take over these defaults when they are
    // created.
    app.option_defaults()->always_capture_default();

    BakeCommand bake;
    app.add_option("--content", bake.content, "The sources")->check(CLI::ExistingDirectory);
    app.add_option("--output", bake.output, "Where app/ and served/ go");
    app.add_option("--cache", bake.cache, "Results of earlier bakes")->envname("QORIN_BAKE_CACHE");

    SheetCommand sheet;
    CLI::App* sheetApp = app.add_subcommand("sheet", "Draws a contact sheet of a baked atlas");
    sheetApp->add_option("prefixes", sheet.prefixes, "Shows only the pictures whose names begin so");
    sheetApp->add_option("--atlas", sheet.atlas, "The atlas's XML file");
    sheetApp->add_option("-o,--output", sheet.output, "The PNG file to write");
    sheetApp->add_option("--width", sheet.options.width, "The sheet's width")->check(CLI::Range(1, 16384));
    sheetApp->add_option("--shrink", sheet.options.shrink, "2 shows half size")->check(CLI::Range(1, 8));

    CLI11_PARSE(app, argc, argv);
    // The subcommand converts to true when it was given on the command line.
    return *sheetApp ? sheet.run() : bake.run();
} catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return EXIT_FAILURE;
}
