/*
 * Compiles JSON clip definitions into packed timelines, one set for the game and one for
 * debugging. bakeClips first collects the definitions of all files in a Library and then compiles
 * the named ones in turn, so a clip may refer to one in a later file. A ClipCompiler builds one
 * timeline; a clip written in place gets a compiler of its own, and templates and repeats are
 * written out on the way. Frames called "last" stay open until the clip has been read. Mistakes
 * travel as ClipError with a token, by which errorIn finds the line.
 */
#include "bake/clips/ClipBaker.h"

#include <algorithm>

#include "bake/clips/Motion.h"
#include "bake/clips/Templates.h"
#include "game/clips/FrameScripts.h"
#include "platform/Archive.h"

namespace bake {

namespace {

using platform::cat;
using platform::Placement;
using platform::Timeline;
using Kind = Placement::Kind;
using Names = std::set<std::string>;

const Names kClipKeys{"children", "frames", "labels", "scripts", "pics", "hold"};
// A new key has to be listed here before a child may use it, since refuseUnknownKeys throws on
// anything else.
const Names kChildKeys{
    "pic",   "text",  "input", "fill",    "area",         "clip",    "name",  "on",   "at",
    "x",     "y",     "scale", "rot",     "alpha",        "flash",   "keys",  "size", "color",
    "font",  "align", "wrap",  "leading", "spacing",      "outline", "plate", "lit",  "window",
    "light", "ghost", "stop",  "debug",   "outlineWidth", "shadow"};
constexpr platform::Color kCream = 0xFFF6E4;
/// Stands for a clip's last frame until its length is known.
constexpr int kLastFrame = 0;
/// A template may be handed children that use it again, but not more often than this.
constexpr int kMostNesting = 8;

void refuseUnknownKeys(const Json& object, const Names& known, const Names& alsoKnown = {}) {
    for (const auto& [key, value] : object.items()) {
        if (!known.contains(key) && !alsoKnown.contains(key)) {
            throw ClipError{"unknown key " + key, key};
        }
    }
}

// Lets a number stand where a word is expected: 5 and "5" both give 5, without quotes.
std::string wordsFrom(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// Takes exactly six hex digits, with no prefix: FFF6E4 passes, #FFF6E4 and FFF do not.
platform::Color colorFrom(const std::string& hex) {
    if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != hex.npos) {
        throw ClipError{hex + " is not a colour", hex};
    }
    return std::stoul(hex, nullptr, 16);
}

platform::TextStyle styleOf(const Json& child) {
    static const std::map<std::string, platform::Align> kAligns{{"left", platform::Align::Left},
                                                                {"center", platform::Align::Center},
                                                                {"right", platform::Align::Right}};
    platform::TextStyle style;
    const std::string align = child.value("align", "left");
    if (!kAligns.contains(align)) throw ClipError{"unknown alignment " + align, align};
    style.align = kAligns.at(align);
    style.fontSize = child.value("font", style.fontSize);
    style.wraps = child.value("wrap", style.wraps);
    style.leading = child.value("leading", style.leading);
    style.spacing = child.value("spacing", style.spacing);
    if (child.contains("outline")) style.outline = colorFrom(child["outline"]);
    style.outlineWidth = child.value("outlineWidth", style.outlineWidth);
    // The width is a share of the font size: 0.5 at size 20 is an outline of 10.
    if (style.outlineWidth <= 0 || style.outlineWidth > 0.5) {
        throw ClipError{"an outline must be wider than 0 and at most half a font size",
                        "outlineWidth"};
    }
    if (child.contains("shadow")) style.shadow = colorFrom(child["shadow"]);
    return style;
}

/// All clips and templates, and what has been made of them.
struct Library {
    struct Definition {
        // Points into the list given to bakeClips, which has to stay unchanged while the library
        // is in use.
        const ClipFile* file;
        Json source;
    };

    const Names& pictures;
    std::map<std::string, Definition> definitions;
    BakedClips baked;
    std::vector<std::string> expanding;  ///< The templates being written out, outermost first.
    Names placed;                        ///< The named clips that the clip in hand holds.

    const Json& source(const std::string& name) const {
        if (!definitions.contains(name)) throw ClipError{"there is no clip " + name, name};
        return definitions.at(name).source;
    }

    /// Calls `work` with what `user` comes to once its template is written out.
    void expand(const Json& user, const std::function<void(const Json&)>& work) {
        const std::string name = user["use"];
        // Counts how often this template is already open. Eight levels pass and the ninth throws,
        // which stops a template that would use itself without end.
        if (std::count(expanding.begin(), expanding.end(), name) == kMostNesting) {
            throw ClipError{name + " contains itself", name};
        }
        expanding.push_back(name);
        // The template stays on the list while work runs, so uses met inside it are counted as
        // nested.
        work(applyTemplate(user, source(name)));
        expanding.pop_back();
    }

    std::string picture(const std::string& name) const {
        if (!pictures.contains(name)) throw ClipError{"there is no picture " + name, name};
        return name;
    }

    std::vector<std::string> picturesMatching(const std::string& pattern) const {
        const size_t star = pattern.find('*');
        // An empty pattern is allowed and gives one empty name, which readFlipBook takes as a
        // pause.
        if (star == pattern.npos) return {pattern.empty() ? pattern : picture(pattern)};
        std::vector<std::string> matches;
        // The set is sorted, so the matches come in the order of their characters: walk10 comes
        // before walk2.
        for (const std::string& name : pictures) {
            if (name.starts_with(pattern.substr(0, star)) &&
                name.ends_with(pattern.substr(star + 1))) {
                matches.push_back(name);
            }
        }
        if (matches.empty()) throw ClipError{"no picture matches " + pattern, pattern};
        return matches;
    }
};

// Builds one timeline from one clip. Use a new compiler for each clip, since the frames, labels
// and debug children gathered here are not reset.
class ClipCompiler {
public:
    ClipCompiler(Library& library, std::string name, bool debugOnly)
        : library_(library), debugOnly_(debugOnly) {
        timeline_.name = std::move(name);
    }

    /// Returns the name under which it is baked.
    std::string compile(const Json& clip) {
        // The order of these steps matters. "last" can be answered at once if the stated length is
        // known, children and scripts look labels up by name, and settleLength needs every frame
        // to have been mentioned.
        if (clip.contains("frames")) statedFrames_ = clip["frames"].get<int>();
        readLabels(clip.value("labels", Json::object()));
        readFlipBook(clip.value("pics", Json::array()), clip.value("hold", 1));
        for (const Json& child : clip.value("children", Json::array())) addChild(child, {});
        readScripts(clip.value("scripts", Json::object()));
        settleLength();
        // A clip written in place is named by its content, so that its many copies are stored once.
        if (timeline_.name.empty()) {
            // The checksum is taken while the name is still empty, so equal contents get equal
            // names.
            timeline_.name = cat("#", platform::checksum(platform::pack(timeline_)));
        }
        emit();
        return timeline_.name;
    }

private:
    // Makes the clip at least this long. kLastFrame is 0 and so changes nothing.
    int mention(int frame) {
        timeline_.frames = std::max(timeline_.frames, frame);
        return frame;
    }

    // Tries "last", then the labels, then a number, so a label called 5 wins over frame 5. Frames
    // count from 1; 0 is refused, as it stands for the open last frame.
    int frameNamed(const Json& value) {
        const std::string name = wordsFrom(value);
        if (name == "last") return statedFrames_.value_or(kLastFrame);
        for (const auto& label : timeline_.labels) {
            if (label.name == name) return label.frame;
        }
        if (const int frame = std::atoi(name.c_str()); frame > 0) return mention(frame);
        throw ClipError{name + " is no frame or label", name};
    }

    void readLabels(const Json& labels) {
        for (const auto& [key, value] : labels.items()) {
            // In a list the position gives the frame: ["a", "b"] labels frames 1 and 2, because
            // the keys of a JSON array count from 0. In an object the name is the key and the
            // frame its value.
            const int frame = mention(labels.is_array() ? std::stoi(key) + 1 : value.get<int>());
            timeline_.labels.push_back({frame, labels.is_array() ? value.get<std::string>() : key});
        }
    }

    // Shows the pictures one after another for `hold` frames each. With a hold of 2, the pages a,
    // "" and b give a on frames 1 to 2, nothing on 3 to 4 and b on 5 to 6.
    void readFlipBook(const Json& patterns, int hold) {
        int frame = 1;
        for (const Json& pattern : patterns) {
            for (const std::string& name : library_.picturesMatching(pattern)) {
                Placement page;
                page.kind = Kind::Picture;
                page.source = name;
                page.first = frame;
                // Done for an empty page too, so a pause at the end still lengthens the clip.
                page.last = mention(frame + hold - 1);
                if (!name.empty()) timeline_.placements.push_back(page);
                frame += hold;
            }
        }
    }

    void readScripts(const Json& scripts) {
        for (const auto& [frame, names] : scripts.items()) {
            const std::string list = names.get<std::string>();
            std::istringstream words(list);
            for (std::string name; words >> name;) {
                if (std::find(std::begin(kFrameScripts), std::end(kFrameScripts), name) ==
                    std::end(kFrameScripts)) {
                    // The token is the whole list, because that is what stands in quotes in the
                    // file.
                    throw ClipError{"no frame script is named " + name, list};
                }
                timeline_.scripts.push_back({frameNamed(frame), name});
            }
        }
    }

    // Turns one child into one or more placements. Repeats are resolved before templates, so that
    // each copy can hand its own values to the template. What comes out goes through here again,
    // since a template may itself hold a repeat or another use.
    void addChild(const Json& child, const std::vector<CopyOffset>& offsets) {
        if (child.contains("repeat")) return addCopies(child, offsets);
        if (child.contains("use")) {
            return library_.expand(child, [&](const Json& full) { addChild(full, offsets); });
        }
        // Clip keys are allowed as well, because a child with children or pics is itself a clip.
        refuseUnknownKeys(child, kChildKeys, kClipKeys);
        const bool debug = child.value("debug", false);
        Placement placement = placementOf(child, debug);
        // The offset of the innermost repeat stands first and is applied first.
        for (const CopyOffset& offset : offsets) applyOffset(offset, placement);
        mention(std::max(placement.first, placement.last));
        // Keys can lie beyond the child's last frame, and the clip has to reach them. The last key
        // is taken as the latest.
        for (const auto& track : placement.tracks) mention(track.keys.back().frame);
        // Taken before the push, so the size is the index that this placement is about to get.
        if (debug) debugPlacements_.push_back(timeline_.placements.size());
        timeline_.placements.push_back(std::move(placement));
    }

    void addCopies(Json child, std::vector<CopyOffset> offsets) {
        const Json repeat = child["repeat"];
        refuseUnknownKeys(repeat, {"count", "first", "step", "columns", "turn", "delay", "scatter",
                                   "as", "each"});
        // Without this addChild would come straight back here.
        child.erase("repeat");
        const Json each = repeat.value("each", Json::array());
        // Makes room at the front for this repeat's offset, ahead of those of the repeats around
        // it.
        offsets.emplace(offsets.begin());
        // Without a count there is one copy for each entry of "each", and none if that is missing
        // too.
        for (int i = 0; i < repeat.value("count", static_cast<int>(each.size())); ++i) {
            // Starts over when the entries run out: with three entries and a count of five, the
            // copies take entries 0, 1, 2, 0 and 1.
            Json values = each.empty() ? Json::object() : each[i % each.size()];
            // The running number, under the name "i" unless "as" gives another. With "first" at 10
            // the copies get 10, 11, 12.
            values[repeat.value("as", "i")] = repeat.value("first", 0) + i;
            Json copy = substitute(child, values);
            if (copy.contains("use")) {
                // The copy's own "with" wins over the repeat's values of the same name.
                values.update(copy.value("with", Json::object()));
                copy["with"] = values;
            }
            offsets.front() = offsetOf(repeat, i);
            addChild(copy, offsets);
        }
    }

    Placement placementOf(const Json& child, bool debug) {
        Placement placement;
        placement.name = wordsFrom(child.value("name", Json("")));
        // A single frame instead of a pair means that the child shows on that frame alone.
        const Json on = child.value("on", Json{1, "last"});
        placement.first = frameNamed(on.is_array() ? on.at(0) : on);
        placement.last = frameNamed(on.is_array() ? on.at(1) : on);
        placement.tracks = tracksOf(child, placement.first, [this](const Json& name) {
            const int frame = frameNamed(name);
            // settleLength fills in placements and scripts but not tracks, so a key's frame has to
            // be known now.
            if (frame == kLastFrame) throw ClipError{"a key on \"last\" needs \"frames\"", "last"};
            return frame;
        });
        if (child.contains("size")) placement.size = pointFrom(child["size"]);
        if (child.contains("window")) {
            const Json& box = child["window"];
            placement.window = platform::Rect{box.at(0), box.at(1), box.at(2), box.at(3)};
        }
        if (child.contains("plate")) placement.plate = library_.picture(child["plate"]);
        if (child.contains("lit")) placement.lit = library_.picture(child["lit"]);
        placement.additive = child.value("light", false);
        placement.ignoresPointer = child.value("ghost", false);
        placement.stopped = child.value("stop", false);
        readContent(child, debug, placement);
        // Comes after readContent, which sets a colour of its own for texts and fills and would
        // overwrite this one.
        if (child.contains("color")) placement.color = colorFrom(child["color"]);
        // Compares by the order of Kind, so the place of a new kind in that enum decides whether
        // it needs a size.
        if (placement.kind > Kind::Picture && !placement.size) {
            throw ClipError{"a text, fill or area needs a size", placement.name};
        }
        return placement;
    }

    // The first match decides the kind, so the order of the tests is an order of precedence: a
    // child with both "pic" and "text" is a picture.
    void readContent(const Json& child, bool debug, Placement& placement) {
        if (child.contains("children") || child.contains("pics")) {
            placement.kind = Kind::Clip;
            // The inner clip has its own frames and labels, so "last" in it means its own last
            // frame. Inside a debug child it goes to the debug set alone.
            placement.source = ClipCompiler(library_, "", debugOnly_ || debug).compile(child);
        } else if (child.contains("clip")) {
            placement.kind = Kind::Clip;
            placement.source = child["clip"];
            if (placement.source.starts_with('_')) {
                throw ClipError{"a template is taken with \"use\"", placement.source};
            }
            // Called for its exception when no such clip exists; the source itself is not needed.
            library_.source(placement.source);
            // Clips written in place share the library, so what they hold is counted for the named
            // clip around them.
            library_.placed.insert(placement.source);
        } else if (child.contains("pic")) {
            placement.kind = Kind::Picture;
            placement.source = library_.picture(child["pic"]);
        } else if (child.contains("text") || child.contains("input")) {
            placement.kind = child.contains("text") ? Kind::Text : Kind::Input;
            placement.source = wordsFrom(child[child.contains("text") ? "text" : "input"]);
            placement.style = styleOf(child);
            placement.color = kCream;
        } else if (child.contains("fill")) {
            placement.kind = Kind::Fill;
            placement.color = colorFrom(child["fill"]);
        } else if (child.contains("area")) {
            placement.kind = Kind::Area;
        } else {
            throw ClipError{"a child shows nothing", placement.name};
        }
    }

    void settleLength() {
        // A stated length wins over the frames mentioned, whether it is longer or shorter.
        timeline_.frames = statedFrames_.value_or(timeline_.frames);
        const auto settle = [this](int& frame) {
            if (frame == kLastFrame) frame = timeline_.frames;
        };
        for (auto& script : timeline_.scripts) settle(script.frame);
        for (auto& placement : timeline_.placements) {
            settle(placement.first);
            settle(placement.last);
        }
    }

    // A clip with debug children is stored twice under one name: complete in the debug set and
    // without them in the shipped set. Both keep the same length and name, so a clip that refers
    // to it finds it in either.
    void emit() {
        const std::string entry = cat(Timeline::kFolder, timeline_.name);
        if (debugOnly_ || !debugPlacements_.empty()) {
            library_.baked.debug[entry] = platform::pack(timeline_);
        }
        if (debugOnly_) return;
        // Goes from the back, so that the remaining indexes stay right: with 1 and 3, removing 1
        // first would move 3 to 2.
        for (auto each = debugPlacements_.rbegin(); each != debugPlacements_.rend(); ++each) {
            timeline_.placements.erase(timeline_.placements.begin() + *each);
        }
        library_.baked.shipped[entry] = platform::pack(timeline_);
    }

    Library& library_;
    const bool debugOnly_;
    Timeline timeline_;
    std::optional<int> statedFrames_;
    std::vector<size_t> debugPlacements_;
};

// A named clip may itself be a use of a template, which is written out until a plain clip is left.
void compileNamed(Library& library, const std::string& name, const Json& clip) {
    if (clip.contains("use")) {
        return library.expand(clip, [&](const Json& full) { compileNamed(library, name, full); });
    }
    refuseUnknownKeys(clip, kClipKeys);
    ClipCompiler(library, name, false).compile(clip);
}

/// The named clips that each clip holds directly.
using Contents = std::map<std::string, Names>;

bool leadsTo(const Contents& contents, const std::string& from, const std::string& to,
             Names& seen) {
    if (from == to) return true;
    // A clip that is not compiled yet has no contents and leads nowhere for now. One that was seen
    // before is not searched again, which also ends the search inside other rings.
    if (!contents.contains(from) || !seen.insert(from).second) return false;
    const Names& held = contents.at(from);
    return std::any_of(held.begin(), held.end(),
                       [&](const std::string& next) { return leadsTo(contents, next, to, seen); });
}

/// The game would build such a clip without end. A ring is found with the last of its clips.
void refuseRing(const Contents& contents, const std::string& name) {
    Names seen;
    for (const std::string& held : contents.at(name)) {
        // If A holds B and B holds A, nothing is found after A, since B is still unknown. After B
        // the search goes from A back to B and throws.
        if (leadsTo(contents, held, name, seen)) throw ClipError{held + " contains itself", held};
    }
}

/// JSON values do not remember their lines, so this looks for the token from the clip's name on.
AssetError errorIn(const ClipFile& file, const std::string& clip, const ClipError& error) {
    const size_t start = file.text.find(cat("\"", clip, "\":"));
    const size_t token = file.text.find(cat("\"", error.token, "\""), start + 1);
    const bool found = !error.token.empty() && token != std::string::npos;
    // A token may be missing from the text after the clip's name, for instance when it stands in a
    // template. The clip's own line is given then.
    return {file.path, lineAt(file.text, found ? token : start), cat(clip, ": ", error.what)};
}

}  // namespace

BakedClips bakeClips(const std::vector<ClipFile>& files, const Names& pictures) {
    Library library{pictures};
    for (const ClipFile& file : files) {
        const Json clips = parseJson(file.path, file.text);
        for (const auto& [name, source] : clips.items()) {
            if (!library.definitions.emplace(name, Library::Definition{&file, source}).second) {
                throw errorIn(file, name, {"another file has a clip of this name"});
            }
        }
    }
    Contents contents;
    for (const auto& [name, definition] : library.definitions) {
        // Templates are compiled where they are used, so their mistakes are reported under the
        // name of the clip that uses them.
        if (name.starts_with('_')) continue;
        try {
            compileNamed(library, name, definition.source);
            // Takes the names gathered while compiling and leaves the set empty for the next clip.
            contents[name] = std::exchange(library.placed, {});
            refuseRing(contents, name);
        } catch (const ClipError& error) {
            throw errorIn(*definition.file, name, error);
        } catch (const Json::exception& error) {
            // A value of the wrong JSON type ends up here. It brings no token, so the line is that
            // of the clip's name.
            throw errorIn(*definition.file, name, {error.what()});
        }
    }
    return std::move(library.baked);
}

}  // namespace bake
