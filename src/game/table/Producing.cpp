/*
 * Widens the craft window's bar by 5 a frame until it reaches 150, which takes 30 frames, and only
 * then shows the finished text and lets a click close the window.
 */
#include "game/table/Producing.h"

#include "game/Game.h"
#include "game/Sounds.h"
#include "game/table/ShowInfo.h"

Producing::Producing(const EquipmentRow& item) : Clip("Producing") {
    ShowInfo::showZbCell(child("pic"), &item);
    child("mc.mc").setWidth(0);
    Game::ROOT->add(this);
    onFrame([this] { grow(); });
}

void Producing::grow() {
    constexpr int kStep = 5;
    constexpr int kFull = 150;
    progress_ += kStep;
    child("mc.mc").setWidth(progress_);
    if (progress_ < kFull) return;

    show("done");
    field("t").text = "制作完成";
    Sounds::f_sound("装备");
    stopListening();
    onRelease(*this, [this] { dismiss(); });
}
