/*
 * Turns a battle's rank result into a finished list of animation steps, without touching the
 * screen. Of first mends the input and notes each change as a warning, then works out the start
 * and end values, and last walks the rank scores passed to fill the queue. Within one pass the
 * order is bar, star, grade, and PanelBattleSub::ShowRank hands the steps on in that order. The
 * counter's length comes from the same number of steps, which keeps it level with the bars.
 */
#include "ui/battle/result/RankChangePlan.h"

#include "battle/BattleSubPram.h"
#include "player/profile/PlayerRank.h"

#include <algorithm>
#include <cstdlib>

namespace game {

namespace {

constexpr int PointsPerBar = 20;
// Rank points of rank score 0: a score of s stands at 500 + 20 s points.
constexpr int PointsAtScoreZero = 500;
constexpr int TopGrade = 5;

int NotBelowZero(int value, const char* name, std::vector<std::string>& warnings)
{
    if (value >= 0)
        return value;
    warnings.push_back(std::string(name) + " " + std::to_string(value) + " is below 0 and counts as 0");
    return 0;
}

} // namespace

RankChangePlan RankChangePlan::Of(const BattleSubPram& param)
{
    RankChangePlan plan;
    std::vector<std::string>& warnings = plan.warnings;
    const int oldrank = NotBelowZero(param.oldrank, "oldrank", warnings);
    const int newrank = NotBelowZero(param.newrank, "newrank", warnings);
    const int oldScore = NotBelowZero(param.oldScore, "oldScore", warnings);
    int addScore = param.addScore;
    // With 30 points and a change of -50 the change becomes -30, so pointsTo is exactly 0.
    if (oldScore + addScore < 0) {
        warnings.push_back("the rank points would fall below 0; they end at 0");
        addScore = -oldScore;
    }

    plan.oldGrade = PlayerRank::GradeOf(oldrank);
    plan.oldLevel = PlayerRank::LevelOf(oldrank);
    plan.oldStars = PlayerRank::StarOf(oldrank);
    plan.newGrade = PlayerRank::GradeOf(newrank);
    const bool topGrade = plan.newGrade == TopGrade;
    int steps = topGrade ? (oldScore % PointsPerBar + std::abs(addScore)) / PointsPerBar : std::abs(newrank - oldrank);
    if (steps > MaxSteps) {
        warnings.push_back("a rank change of " + std::to_string(steps) + " steps is cut to " +
                           std::to_string(MaxSteps));
        steps = MaxSteps;
    }
    plan.steps = steps;
    plan.barStart = static_cast<float>(oldScore % PointsPerBar) / PointsPerBar;
    plan.barEnd = static_cast<float>((oldScore + addScore) % PointsPerBar) / PointsPerBar;
    plan.pointsFrom = oldScore;
    plan.pointsTo = oldScore + addScore;
    // Steps 0 to `steps` make steps + 1 bars of one second: two steps give three seconds.
    plan.counterSeconds = static_cast<float>(std::max(1, steps + 1));

    const bool gain = addScore > 0;
    // Without a change of points the scores say which way the stars go.
    const bool rising = addScore > 0 || (addScore == 0 && newrank > oldrank);

    // A gain of 35 from 510 points with two steps fills 0.5 to 1, then 0 to 1, then 0 to 0.25, as
    // 545 leaves 5 of 20 points.
    auto bar = [&](int i) {
        Step step;
        step.kind = Kind::Bar;
        if (i == steps) {
            step.playsCards = true;
            // Within one bar the fill moves from where it stands.
            step.from = steps == 0 ? plan.barStart : (gain ? 0.0f : 1.0f);
            step.to = plan.barEnd;
        } else if (i == 0) {
            step.from = plan.barStart;
            step.to = gain ? 1.0f : 0.0f;
            step.waits = gain || plan.barStart > 0.0f;
        } else {
            step.from = gain ? 0.0f : 1.0f;
            step.to = gain ? 1.0f : 0.0f;
        }
        plan.queue.push_back(step);
    };

    if (steps == 0) {
        if (addScore != 0)
            bar(0);
        else
            plan.cardsAtOnce = true;
        return plan;
    }

    int grade = plan.oldGrade;
    for (int i = 0; i <= steps; ++i) {
        if (addScore != 0)
            bar(i);
        int reached = newrank;
        if (i < steps) {
            const int bars = i + 1;
            const int points = oldScore - PointsAtScoreZero + (rising ? PointsPerBar * bars : -PointsPerBar * bars);
            // The score after i + 1 whole bars: rising from 510 points, the first pass gives (10 +
            // 20) / 20 = 1. The last pass keeps newrank itself.
            reached = std::max(0, points / PointsPerBar);
        }
        if (!topGrade && i < steps) {
            Step star;
            star.kind = Kind::Star;
            star.score = reached;
            star.rising = rising;
            plan.queue.push_back(star);
        }
        const int reachedGrade = PlayerRank::GradeOf(reached);
        // Compared with the grade of the pass before, so a change is queued once, after the star
        // step that caused it.
        if (reachedGrade != grade) {
            Step change;
            change.kind = Kind::Grade;
            change.grade = grade;
            change.rising = reachedGrade > grade;
            plan.queue.push_back(change);
            grade = reachedGrade;
        }
    }
    return plan;
}

} // namespace game
