#pragma once

#include <functional>
#include <string>

namespace game {

// A countdown on real time (unscaled seconds since start; it keeps running while
// the game time is paused), asked whether it has run out and how much is left.
// A new countdown is in the ended state; Start runs it, and End or any query
// that finds the time over ends it again.
class QXTimeCost {
public:
    QXTimeCost() = default;

    void Start(float sec);
    // The seconds that were left (0 when none); the countdown is over afterwards.
    float End();
    // The ended flag alone, without looking at the clock.
    bool IsEnd() const { return _isEnd; }
    // True once ended or past the end time (and then ended).
    bool IsTimeUp();
    // The seconds left, 0 once over (and then ended).
    float GetLifeSeconds();
    // The seconds left, cut to whole seconds, in a display style (see below).
    std::string GetTimeString(unsigned nType);

    // Formats a number of seconds by style; two-digit fields are zero-padded to
    // at least two digits:
    //   1: HH:MM:SS with the total hours under one day; from one day on the
    //      whole days followed by the day text (see SetDaysText)
    //   2: HH:MM with the total hours      3: the seconds as a number
    //   4: MM:SS with the total minutes    5: whole days + 1 as a number
    //   0 and every other style: HH:MM:SS of the day (whole days dropped)
    static std::string GetTimeString(int Seconds, unsigned nType);

    // The text that follows a day count in style 1 comes from the design data,
    // which sits above this layer; it installs its lookup here at start-up.
    // Until then the day count stands alone.
    static void SetDaysText(std::function<std::string()> source);

private:
    // Seconds left against the clock now; not positive once the time is up.
    double Remaining() const;

    bool _isEnd = true;
    // Real time at which the countdown runs out. Double precision so that a
    // countdown in a long session still resolves its last second.
    double _endTime = 0.0;
};

} // namespace game
