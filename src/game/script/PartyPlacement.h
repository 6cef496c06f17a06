#pragma once

#include "game/Common.h"

class DingWei;

/// The start of a small battle: each explorer in turn follows the pointer until a click puts it
/// down; then the player accepts the places, or starts again.
class PartyPlacement : public Object {
public:
    /// `done` runs once the whole party has made its entrance.
    explicit PartyPlacement(platform::Action done);

private:
    void start();
    void takeNext();
    void follow();
    void click();
    void putDown();
    void readAnswer();
    void bringIn();

    platform::Action done_;
    Ref<Node> layer_;  ///< Holds the units until their places are accepted.
    Ref<Rw> carried_;
    Ref<DingWei> question_;
};
