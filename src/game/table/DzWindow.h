#pragma once

#include "game/Common.h"

enum class Response;

/// The forecast that every ordinary attack passes through.
class DzWindow : public Clip {
public:
    DzWindow(Rw& attacker, Rw& defender);

private:
    void offerChoices();
    void refresh();
    void showSide(const Rw& unit, std::string_view side);
    void mouseUp();
    void respond(Response response);
    void f_ok();
    /// Whether the stage has a talk for these two, in this order.
    static bool f_zdqdh(const Rw& first, const Rw& second);
    /// Waits for the talk to end.
    void ff_zdqdh();
    void strike();

    Ref<Rw> attacker_;
    Ref<Rw> defender_;
    double barWidth_;
    Ref<Node> counterPick_;  ///< The defender's weapon window.
};
