/*
 * Turns one SVG document into encoded pictures by editing its text and letting librsvg draw each
 * edited copy. bakeSvg reads the settings and the root tag into a recipe, then makes one picture
 * for each symbol and each pose, or a single one of the whole document if there are neither. Tags
 * are found by plain text search, not by an XML parser, so the helpers depend on how attributes
 * are written. Mistakes surface as SourceError with a line number.
 */
#include "bake/pictures/SvgBaker.h"

#include <librsvg/rsvg.h>

#include <sstream>

#include "bake/pictures/Encoding.h"

namespace bake {

namespace {

using platform::cat;
using platform::PictureData;
using platform::Rect;
using platform::SourceError;

constexpr size_t kNowhere = std::string::npos;
constexpr int kMostDensity = 8;

/// An opening tag within a document.
class Tag {
public:
    // The tag's text stops at the first '>', so an attribute value must not contain one. Only
    // views are kept, and the document has to outlive the tag.
    Tag(std::string_view document, size_t start)
        : document_(document),
          start_(start),
          text_(document.substr(start, document.find('>', start) - start)) {}

    // The space in front keeps `id` from matching the end of `data-id`. Values must stand in
    // double quotes right after the equals sign.
    std::optional<std::string> attribute(std::string_view name) const {
        const std::string opening = cat(" ", name, "=\"");
        const size_t found = text_.find(opening);
        if (found == kNowhere) return std::nullopt;
        const std::string_view value = text_.substr(found + opening.size());
        return std::string(value.substr(0, value.find('"')));
    }

    template <class Four>
    std::optional<Four> fourNumbers(std::string_view name) const {
        // A missing attribute is no mistake and gives nothing, while one with fewer than four
        // numbers is refused. Spaces separate the numbers; a comma stops the reading.
        const auto value = attribute(name);
        if (!value) return std::nullopt;
        double a, b, c, d;
        if (!(std::istringstream(*value) >> a >> b >> c >> d))
            refuse(cat(name, " needs 4 numbers"));
        return Four{a, b, c, d};
    }

    [[noreturn]] void refuse(const std::string& why) const {
        throw SourceError(lineAt(document_, start_), why);
    }

private:
    std::string_view document_;
    size_t start_;
    std::string_view text_;
};

std::optional<double> densityOf(const Tag& tag) {
    const auto value = tag.attribute("data-scale");
    if (!value) return std::nullopt;
    std::istringstream words(*value);
    double density = 0;
    // The stream is at its end only if the number reaches the last character, so "2" passes and
    // "2x" is refused.
    if (!(words >> density) || !words.eof() || density <= 0 || density > kMostDensity) {
        tag.refuse(cat("data-scale needs a number above 0, up to ", kMostDensity));
    }
    return density;
}

/// The root of a sheet is no picture itself, and may do without a box.
PictureRecipe recipeFor(const Tag& tag, PictureRecipe recipe, bool isSheet = false) {
    recipe.box = tag.fourNumbers<Rect>("viewBox").value_or(Rect());
    if (recipe.box.empty() && !isSheet) tag.refuse("a picture needs a viewBox");
    // Box and slices come from this tag alone, so a symbol does not take over those of its root.
    // Bleed and density stay as passed in, unless the tag sets a density.
    recipe.slices = tag.fourNumbers<PictureData::Slices>("data-slice");
    recipe.density = densityOf(tag).value_or(recipe.density);
    return recipe;
}

std::string withViewBox(std::string svg, const Rect& box) {
    const size_t root = svg.find("<svg");
    const size_t old = svg.find("viewBox=", root);
    // XML allows an attribute only once in a tag, so the old box is renamed before the new one
    // goes in. A viewBox beyond the root's '>' belongs to another element and is left alone.
    if (old < svg.find('>', root)) svg.replace(old, 7, "data-box");
    std::ostringstream attribute;
    attribute << " viewBox=\"" << box.x << ' ' << box.y << ' ' << box.width << ' ' << box.height
              << '"';
    return svg.insert(root + 4, attribute.str());
}

/// Makes a sheet show one of its symbols, in the symbol's own coordinates.
std::string showingSymbol(std::string svg, const std::string& id, const Rect& box) {
    // Placing the symbol at its own box, in its own size, keeps it at scale 1. The insertion needs
    // a closing tag, which bakeSvg has checked for.
    std::ostringstream use;
    use << "<use href=\"#" << id << "\" x=\"" << box.x << "\" y=\"" << box.y << "\" width=\""
        << box.width << "\" height=\"" << box.height << "\"/>";
    return svg.insert(svg.rfind("</svg>"), use.str());
}

std::string posed(std::string svg, const Json& pose) {
    for (const auto& [group, value] : pose.items()) {
        const std::string id = cat(" id=\"", group, "\"");
        const size_t tag = svg.find(id);
        if (tag == kNowhere) continue;  // Not every body has every limb.
        if (value.is_string()) {
            // The new attribute goes right behind the id, so the element must not have a transform
            // already.
            svg.insert(tag + id.size(), cat(" transform=\"", value.get<std::string>(), "\""));
        } else if (const size_t pivot = svg.find("rotate(0 ", tag); pivot < svg.find('>', tag)) {
            // Only the angle is replaced and the pivot stays: 30 turns `rotate(0 50 80)` into
            // `rotate(30 50 80)`. The rotation must follow the id within the same tag, or the pose
            // leaves this element as it is.
            svg.replace(pivot, 8, cat("rotate(", value.dump()));
        }
    }
    return svg;
}

std::string render(const std::string& document, const PictureRecipe& recipe) {
    const Rect area = recipe.box.grown(recipe.bleed);
    const std::string svg = withViewBox(document, area);
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    // Copies the message before g_clear_error frees it. The line number is read from behind "line
    // " in the message, and withViewBox adds no line breaks that would shift it.
    const auto check = [&error] {
        if (!error) return;
        const std::string message = error->message;
        g_clear_error(&error);
        const size_t line = message.find("line ");
        throw SourceError(line == kNowhere ? 1 : std::atoi(message.c_str() + line + 5), message);
    };
    // A failed parse leaves no handle to draw with, so this comes before the drawing.
    check();
    return encodePicture(recipe, [&](cairo_t* cr) {
        const RsvgRectangle viewport{area.x, area.y, area.width, area.height};
        rsvg_handle_render_document(handle.get(), cr, &viewport, &error);
        check();
    });
}

}  // namespace

Entries bakeSvg(const std::string& name, const std::string& svg, const Json& settings) {
    if (svg.find("<svg") == kNowhere || svg.rfind("</svg>") == kNowhere) {
        throw SourceError(1, "this is not an SVG document");
    }
    if (const size_t text = svg.find("<text"); text != kNowhere) {
        throw SourceError(lineAt(svg, text), "words belong to clips, not to pictures");
    }
    const Tag root(svg, svg.find("<svg"));
    // Later sources win: the recipe's defaults, the folder's settings, the root tag, then a
    // symbol's own tag. With a scale of 2 in the settings and data-scale="3" on the root, symbols
    // without a data-scale get 3.
    PictureRecipe recipe;
    recipe.bleed = settings.value("bleed", recipe.bleed);
    recipe.density = settings.value("scale", recipe.density);
    recipe = recipeFor(root, recipe, svg.find("<symbol") != kNowhere);

    Entries pictures;
    const std::string entry = cat(PictureData::kFolder, name);
    for (size_t at = svg.find("<symbol"); at != kNowhere; at = svg.find("<symbol", at + 1)) {
        const Tag symbol(svg, at);
        const std::string id = symbol.attribute("id").value_or("");
        if (id.empty()) symbol.refuse("a symbol needs an id");
        const std::string ownEntry = cat(entry, "/", id);
        if (pictures.contains(ownEntry)) symbol.refuse(cat("the symbol ", id, " is defined twice"));
        const PictureRecipe own = recipeFor(symbol, recipe);
        pictures[ownEntry] = render(showingSymbol(svg, id, own.box), own);
    }
    if (settings.contains("poses")) {
        for (const auto& [pose, angles] : settings["poses"].items()) {
            // Each pose edits a fresh copy of the document, so poses do not add up.
            pictures[cat(entry, "@", pose)] = render(posed(svg, angles), recipe);
        }
    }
    if (pictures.empty()) pictures[entry] = render(svg, recipe);
    return pictures;
}

}  // namespace bake
