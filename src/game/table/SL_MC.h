#pragma once

#include "game/Common.h"

/// The window of the eight save slots.
class SL_MC : public Clip {
public:
    enum Mode { Save = 1, Load };

    explicit SL_MC(Mode mode);

private:
    static constexpr int kSlots = 8;

    static inline int select = 0;  ///< The slot that the confirmation is about.

    Node& button(int number) const { return child(cat("b", number)); }
    bool isAsking() const;
    bool isOffered(int number) const;
    void showSlots();
    void mouseUp();
    void ask(int number);
    void answer();
    void save();
    void load();
    /// Leaves the confirmation open, with the reason in the place of its question.
    void refuse(std::string reason);
    void close();

    Mode mode_;
};
