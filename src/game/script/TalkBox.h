#pragma once

#include "game/Common.h"
#include "game/plots/Script.h"

/// Drives a talk box, the `tf` of a scene. The box and its portrait show and hide by their alpha.
class TalkBox {
public:
    explicit TalkBox(Clip& box) : box_(&box) {}

    bool shown() const { return box_->alpha > 0; }
    void hide() { box_->alpha = 0; }
    void show(const script::Speech& speech);
    void show(const script::Narration& narration);
    /// A fighter's line, under the name and portrait of its present form.
    void show(const Rw& unit, std::string_view words);
    /// As a narration, but the portrait stays as it is.
    void showCaption(const std::string& caption);

    void offer(const script::Select& select);
    /// The offered choice under the pointer, from 1.
    std::optional<int> pointedChoice() const;
    void highlightChoice();
    void clearChoices();

private:
    void showText(std::string text);
    void showPortrait(int frame);
    void setChoices(const script::Select& select);

    Ref<Clip> box_;
};
