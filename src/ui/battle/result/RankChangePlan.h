#pragma once

#include <string>
#include <vector>

namespace game {

struct BattleSubPram;

// The steps of the rank page's animation, worked out from a result before
// anything moves: the bar of rank points (20 points a bar, one bar per step
// of the rank score), the stars and the level numeral of each rank score
// passed, and the grade changes on the way.
//
// Rank scores and rank points below 0 do not exist: inputs below 0 count as
// 0 (with a warning), and a reply whose numbers would ask for more than
// MaxSteps bars is cut to that many, so that a wild reply cannot hold the
// result screen for minutes.
struct RankChangePlan {
    static constexpr int MaxSteps = 25;

    enum class Kind { Bar, Star, Grade };

    struct Step {
        Kind kind = Kind::Bar;
        // Bar: the fill moves from `from` to `to` over one second; a step
        // that does not wait shows nothing. The last bar starts the cards.
        float from = 0.0f;
        float to = 0.0f;
        bool waits = true;
        bool playsCards = false;
        // Star: the rank score reached; Grade: the grade left.
        int score = 0;
        int grade = 0;
        bool rising = true;
    };

    // Grade and level at the start; grade at the end.
    int oldGrade = 0;
    int oldLevel = 0;
    int oldStars = 0;
    int newGrade = 0;
    // Bars to go through (the number of rank-score steps).
    int steps = 0;
    float barStart = 0.0f;
    float barEnd = 0.0f;
    // The counter runs from `pointsFrom` to `pointsTo` over `counterSeconds`.
    int pointsFrom = 0;
    int pointsTo = 0;
    float counterSeconds = 1.0f;
    // With no change at all the reward cards play at once.
    bool cardsAtOnce = false;
    std::vector<Step> queue;
    // What was mended in the input, one line each.
    std::vector<std::string> warnings;

    static RankChangePlan Of(const BattleSubPram& param);
    // Index of a grade and level in the page's 30 level objects.
    static int LevelIndex(int grade, int level) { return grade * 5 + 4 - level; }
};

} // namespace game
