/*
 * Fills the parts of a talk box by name: the text t, the portrait pic, the choice fields s1 to s4
 * and their highlights ds1 to ds4. Lines go through showText, which also makes the box visible.
 * Choices are written by offer, tracked by pointedChoice and highlightChoice, and blanked by
 * clearChoices.
 */
#include "game/script/TalkBox.h"

#include "game/rws/Cast.h"
#include "game/rws/Rw.h"

namespace {

constexpr int kChoices = 4;

}  // namespace

void TalkBox::show(const script::Speech& speech) {
    showText(script::boxText(speech));
    // Characters count from 0 and frames from 1.
    showPortrait(speech.speaker + 1);
}

void TalkBox::show(const script::Narration& narration) {
    showText(script::boxText(narration));
    box_->child("pic").alpha = 0;
}

void TalkBox::show(const Rw& unit, std::string_view words) {
    showText(cat(unit.id, "：", words));
    showPortrait(unit.portraitFrame());
}

void TalkBox::showCaption(const std::string& caption) {
    showText(script::boxText(script::Narration{caption}));
}

void TalkBox::offer(const script::Select& select) {
    showText("");
    showPortrait(cast::kLeader + 1);
    setChoices(select);
}

std::optional<int> TalkBox::pointedChoice() const {
    for (int choice = 1; choice <= kChoices; ++choice) {
        const Text& field = box_->field(cat("s", choice));
        // A blank field cannot be chosen, so fewer than four choices work too.
        if (!field.text.empty() && field.pointerInBox()) return choice;
    }
    return std::nullopt;
}

void TalkBox::highlightChoice() {
    const std::optional<int> pointed = pointedChoice();
    for (int choice = 1; choice <= kChoices; ++choice) {
        // The comparison gives 1 or 0, and with nothing pointed at all highlights go to 0.
        box_->child(cat("ds", choice)).alpha = choice == pointed;
    }
}

void TalkBox::clearChoices() {
    setChoices({});
    highlightChoice();
}

void TalkBox::showText(std::string text) {
    box_->alpha = 1;
    box_->field("t").text = std::move(text);
}

void TalkBox::showPortrait(int frame) {
    Clip& portrait = box_->clip("pic");
    portrait.alpha = 1;
    portrait.show(frame);
}

void TalkBox::setChoices(const script::Select& select) {
    for (int i = 0; i < kChoices; ++i) box_->field(cat("s", i + 1)).text = select.choices[i];
}
