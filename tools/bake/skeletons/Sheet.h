#pragma once

#include "common/Job.h"
#include "common/SvgLibrary.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>

namespace bake {

/// An area in the units of a source.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// Some SVG elements that become one region of an atlas.
struct Sketch {
    std::string svg;
    /// Pixels to the source's unit.
    double density = 1;
    /// How many units of the stage one of the source makes.
    double scale = 1;
    /// Left out, it is fitted around what the elements draw.
    std::optional<Box> box;
};

/// The pictures of one skeleton, gathered from its sources and then drawn onto one page.
class Sheet {
public:
    struct Region {
        std::string name;
        Box box;
    };

    explicit Sheet(const SvgLibrary& library) : library_(library) {}

    /// Without a name the region gets a number, and sketches that are alike share it. Throws if it cannot be drawn.
    Region add(const Sketch& sketch, const std::string& name = {});
    bool has(const std::string& name) const;

    /// Writes `name`.atf and `name`.json.
    void write(JobContext& job, const std::string& name) const;

private:
    struct Picture {
        Region region;
        std::string elements;
        std::string document;
        double density = 1;
        double scale = 1;
    };

    std::string documentOf(const std::string& elements, const Box& box) const;
    Box measure(const std::string& elements) const;

    const SvgLibrary& library_;
    std::vector<Picture> pictures_;
};

} // namespace bake
