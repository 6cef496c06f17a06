/*
 * Lays story and prologue texts out with the baked font in the baked clips' fields, and throws
 * when one does not fit. For stories, a Checker judges each line that Story::parse hands over, and
 * checkStory adds the line's number to the complaint. The package must already hold the font and
 * the clips named here.
 */
#include "bake/StoryCheck.h"

#include <algorithm>

#include "game/plots/Script.h"
#include "platform/Archive.h"
#include "platform/Font.h"
#include "platform/SourceError.h"
#include "platform/Strings.h"
#include "platform/Timeline.h"

namespace bake {

namespace {

using namespace platform;

Timeline timeline(const Package& package, std::string_view name) {
    return unpack<Timeline>(package.get(cat(Timeline::kFolder, name)));
}

class Checker {
public:
    // Unpacks the font and both clips once, so that checking a line needs no further reading of
    // the package.
    explicit Checker(const Package& package)
        : font_(package.get("font")),
          backgrounds_(timeline(package, "StoryBackground")),
          narrowerBox_(timeline(package, "BattleTalkBox")) {}

    /// What is wrong with a line, if anything.
    std::optional<std::string> fault(const ScriptLine& line) const {
        using namespace script;
        if (const auto* speech = std::get_if<Speech>(&line)) return misfit(boxText(*speech), "t");
        if (const auto* told = std::get_if<Narration>(&line)) return misfit(boxText(*told), "t");
        // A caption is turned into a narration first, so it is measured as told text would be.
        if (const auto* marks = std::get_if<DrawQu>(&line)) {
            return misfit(boxText(Narration{marks->caption}), "t");
        }
        if (const auto* select = std::get_if<Select>(&line)) {
            for (const std::string& choice : select->choices) {
                // Each choice has to fit by itself; the first that does not is reported.
                if (auto why = misfit(choice, "s1")) return why;
            }
        }
        if (const auto* picture = std::get_if<Background>(&line); picture && !knows(*picture)) {
            return cat("unknown background ", picture->label);
        }
        return std::nullopt;
    }

private:
    // The clip's labels are the list of backgrounds that a story may name.
    bool knows(const script::Background& picture) const {
        return std::any_of(backgrounds_.labels.begin(), backgrounds_.labels.end(),
                           [&](const Timeline::Cue& label) { return label.name == picture.label; });
    }

    // Returns nothing when the text fits. The first field of the given name decides.
    std::optional<std::string> misfit(std::string_view text, std::string_view fieldName) const {
        for (const Placement& field : narrowerBox_.placements) {
            if (field.name != fieldName) continue;
            // The layout lowers the font size for a text that does not fit, so an unchanged size
            // means that it does.
            if (font_.layOut(text, *field.size, field.style).fontSize == field.style.fontSize) {
                return std::nullopt;
            }
            return "the line is too long for the talk box";
        }
        // Reached when the clip has lost or renamed the field, so that the check does not pass
        // without measuring.
        return cat("the talk box has no field ", fieldName);
    }

    Font font_;
    Timeline backgrounds_;
    Timeline narrowerBox_;
};

/// The field `t` of the clip that `QianYan` holds in place as `mc`.
std::optional<Placement> prologueField(const Package& package) {
    // Looks two levels deep: for the clip placed as mc, then for a field t in that clip's own
    // timeline. A field without a size is passed over, so callers may read the size.
    for (const Placement& holder : timeline(package, "QianYan").placements) {
        if (holder.name != "mc" || holder.kind != Placement::Kind::Clip) continue;
        for (const Placement& placed : timeline(package, holder.source).placements) {
            if (placed.name == "t" && placed.size) return placed;
        }
    }
    return std::nullopt;
}

}  // namespace

void checkPrologue(std::string_view source, const Package& package) {
    const Font font(package.get("font"));
    const std::optional<Placement> field = prologueField(package);
    // The field's full width, but four font sizes high: at size 20 that is 80. A line that wraps
    // has room to do so and shows up in the line count.
    if (!field) throw SourceError(1, "the prologue's clip has no field mc.t");
    // Each line is set on a line of its own, centred; one that wrapped would break its stanza.
    const Point oneLine{field->size->x, field->style.fontSize * 4};
    int number = 0;
    // The <= lets the empty line after a final line break count too. For "ab\n" begin is 0, then
    // 3, then 4, which ends the loop after two lines.
    for (size_t begin = 0; begin <= source.size();) {
        const size_t end = std::min(source.find('\n', begin), source.size());
        ++number;
        const TextLayout laid =
            font.layOut(source.substr(begin, end - begin), oneLine, field->style);
        if (laid.lines > 1 || laid.fontSize < field->style.fontSize) {
            throw SourceError(number, "the line is too long for the prologue");
        }
        begin = end + 1;
    }
    // Lines that fit one by one may still be too many for the field's height, so the whole text is
    // laid out as well. number is the last line by now.
    if (font.layOut(source, *field->size, field->style).fontSize < field->style.fontSize) {
        throw SourceError(number, "the prologue is too long for its field");
    }
}

void checkStory(std::string_view source, const Package& package) {
    const Checker checker(package);
    Story::parse(source, [&checker](const ScriptLine& line, int number) {
        // The exception leaves through Story::parse, so the first bad line ends the check.
        if (const auto why = checker.fault(line)) throw SourceError(number, *why);
    });
}

}  // namespace bake
