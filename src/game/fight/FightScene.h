#pragma once

#include "game/Common.h"
#include "game/rws/Attack_MC.h"
#include "game/rws/Rw.h"
#include "game/table/GetInfo.h"

/// What a duel and an area attack share. An exchange runs: the cut-in, the weapon's animation, the
/// blow on the frame labelled "change", and its floating text up to the last frame.
class FightScene : public Clip {
public:
    /// The floating text of a blow, one word a line.
    static std::string hitText(HitOutcome outcome, int damage, bool critical);

protected:
    FightScene(std::string_view timeline, Rw& striker);

    /// The cut-in is over.
    virtual Ref<Attack_MC> startAnimation() = 0;
    /// The animation is over: resolves the exchange.
    virtual void f_change() = 0;
    /// The exchange's text has been shown. Called again after a `removeFallen`.
    virtual void endExchange() = 0;

    /// Opens an exchange with the unit's line and voice, and one of the talk box's two cut-ins.
    void playCutIn(Rw& unit, std::string_view cutIn);
    /// Comes onto the map and plays towards "change".
    void playExchange();
    /// Resolves one blow, whose escape has been rolled, with all that shows it. Returns the damage.
    int strike(Rw& striker, Rw& struck, Rw::Escape escape);
    /// Floats a text over a unit, in front of one of the frames of the clip `mark`.
    void showText(const Rw& unit, std::string text, Color color, std::string_view mark);
    /// Names a heal or a resupply over the unit until the exchange.
    void showCaption(const Rw& unit, std::string text, Color color);
    /// If the unit has fallen and is still on the map, waits, then takes it off. True if so.
    bool removeFallen(Rw& unit, int milliseconds);

    /// Remembers where the unit stands, for the result window.
    void noteBefore(const Rw& unit);
    /// Ends the scene with the result window for `gainer` or, without one, with the battle idle.
    void getInfo(Rw* gainer, bool withDrops);

    /// Centres the camera between the two.
    static void f_duiqi(const Rw& one, const Rw& other);
    static void standDown(Rw& unit);
    static void hideTalk();

    const Ref<Rw> pl;  ///< The unit that began the fight.

private:
    enum State { AwaitingRemoval, Running };

    Text& words() const { return field("tt.pop.t"); }
    /// Writes the words, and stands them on the unit's head.
    void placeWords(const Rw& unit, std::string text, Color color);

    void f();
    /// Ends the cut-in.
    void f_zd();

    Ref<Clip> cutIn_;   ///< While one plays.
    Ref<Timer> _timer;  ///< Cuts off one that runs too long.
    Ref<Attack_MC> attack_MC;
    State zt = Running;
    GetInfo::Before before_;
};
