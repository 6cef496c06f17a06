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
    explicit Checker(const Package& package)
        : font_(package.get("font")),
          backgrounds_(timeline(package, "StoryBackground")),
          narrowerBox_(timeline(package, "BattleTalkBox")) {}

    /// What is wrong with a line, if anything.
    std::optional<std::string> fault(const ScriptLine& line) const {
        using namespace script;
        if (const auto* speech = std::get_if<Speech>(&line)) return misfit(boxText(*speech), "t");
        if (const auto* told = std::get_if<Narration>(&line)) return misfit(boxText(*told), "t");
        if (const auto* marks = std::get_if<DrawQu>(&line)) {
            return misfit(boxText(Narration{marks->caption}), "t");
        }
        if (const auto* select = std::get_if<Select>(&line)) {
            for (const std::string& choice : select->choices) {
                if (auto why = misfit(choice, "s1")) return why;
            }
        }
        if (const auto* picture = std::get_if<Background>(&line); picture && !knows(*picture)) {
            return cat("unknown background ", picture->label);
        }
        return std::nullopt;
    }

private:
    bool knows(const script::Background& picture) const {
        return std::any_of(backgrounds_.labels.begin(), backgrounds_.labels.end(),
                           [&](const Timeline::Cue& label) { return label.name == picture.label; });
    }

    std::optional<std::string> misfit(std::string_view text, std::string_view fieldName) const {
        for (const Placement& field : narrowerBox_.placements) {
            if (field.name != fieldName) continue;
            if (font_.layOut(text, *field.size, field.style).fontSize == field.style.fontSize) {
                return std::nullopt;
            }
            return "the line is too long for the talk box";
        }
        return cat("the talk box has no field ", fieldName);
    }

    Font font_;
    Timeline backgrounds_;
    Timeline narrowerBox_;
};

}  // namespace

void checkStory(std::string_view source, const Package& package) {
    const Checker checker(package);
    Story::parse(source, [&checker](const ScriptLine& line, int number) {
        if (const auto why = checker.fault(line)) throw SourceError(number, *why);
    });
}

}  // namespace bake
