#pragma once

#include <cstdint>

namespace game {

// A rank score with the grade, level and stars it stands for: a grade has 5
// levels of 4 stars, 20 points each; from 120 on the grade stays 5 while
// level and stars go on cycling with the score.
struct PlayerRank {
    std::int32_t rankScore = 0;
    std::int32_t rank = 0; // grade
    std::int32_t level = 0;
    std::int32_t star = 0;

    PlayerRank() = default;
    // NOLINTNEXTLINE(google-explicit-constructor): a score converts as the server sends it.
    constexpr PlayerRank(std::int32_t score)
        : rankScore(score), rank(GradeOf(score)), level(LevelOf(score)), star(StarOf(score))
    {
    }

    static constexpr std::int32_t GradeOf(std::int32_t score)
    {
        const std::int32_t grade = score < 120 ? score / 20 : 5;
        return grade < 0 ? 0 : grade;
    }
    static constexpr std::int32_t LevelOf(std::int32_t score) { return (score % 20) / 4; }
    static constexpr std::int32_t StarOf(std::int32_t score) { return score % 4; }

    bool operator==(const PlayerRank&) const = default;
};

} // namespace game
