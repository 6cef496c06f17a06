#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "bake/maps/Canvas.h"

namespace bake::maps {

/// The drawings of assets/maps/props, each rendered once for every size in which a map uses it.
class Props {
public:
    Props(Canvas& canvas, std::filesystem::path folder);

    bool exists(const std::string& name) const;
    /// The cells that a prop takes up if its top left one is `corner`.
    Box footprint(const std::string& name, Cell corner);
    /// `foot` is where the middle of the drawing's bottom edge goes. Throws platform::SourceError.
    void stamp(const std::string& name, Point foot, double scale = 1);

private:
    using Image = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

    std::filesystem::path fileOf(const std::string& name) const { return folder / (name + ".svg"); }
    cairo_surface_t* imageOf(const std::string& name, double scale);
    Image render(const std::string& name, double scale) const;

    Canvas& canvas;
    std::filesystem::path folder;
    std::map<std::pair<std::string, double>, Image> rendered;
};

}  // namespace bake::maps
