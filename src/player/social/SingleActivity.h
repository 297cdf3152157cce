#pragma once

#include "core/QXTimeCost.h"

#include <cstdint>
#include <string>

namespace game {

// An activity: a rule of the server's (once the player has done something,
// the server gives or does something) with the player's progress, as the
// server sends it, and the texts of its design row.
class SingleActivity {
public:
    // Action kinds the client reads: a mail or a reward (the parameters are
    // reward type, id and count), a shop or gacha sale (the target id is the
    // item on sale).
    static constexpr std::int32_t THENTYPE_MAIL = 4;
    static constexpr std::int32_t THENTYPE_REWARD = 8;
    static constexpr std::int32_t THENTYPE_STORE_SALE = 13;
    static constexpr std::int32_t THENTYPE_GASHA_SALE = 14;

    static constexpr std::int32_t SHOW_FLAG_HIDE_PROGRESS = 1;
    static constexpr std::int32_t SHOW_FLAG_TOP = 2;

    explicit SingleActivity(std::int32_t id) : ID(id) {}

    // Reads the texts of the design row of ID; without a row nothing changes.
    void Reload();

    std::int32_t EndTime() const { return _endTime; }
    // Stores the seconds and starts a new end countdown with them.
    void SetEndTime(std::int32_t seconds);

    bool isHideProgress() const { return (ShowFlag & SHOW_FLAG_HIDE_PROGRESS) != 0; }
    bool isTop() const { return (ShowFlag & SHOW_FLAG_TOP) != 0; }
    // Whether one of the three actions is of that kind with that target.
    bool HasAction(std::int32_t thenType, std::int32_t targetId) const;

    std::int32_t ID = 0;
    std::int32_t Post = 0;
    std::int32_t IfType = 0;
    std::int32_t Ifv1 = 0;
    std::int32_t Ifv2 = 0;
    std::int32_t Ifv3 = 0;
    std::int32_t ThenType = 0;
    std::int32_t ThenID = 0;
    std::int32_t Thenv1 = 0;
    std::int32_t Thenv2 = 0;
    std::int32_t Thenv3 = 0;
    std::int32_t Then2Type = 0;
    std::int32_t Then2ID = 0;
    std::int32_t Then2v1 = 0;
    std::int32_t Then2v2 = 0;
    std::int32_t Then2v3 = 0;
    std::int32_t Then3Type = 0;
    std::int32_t Then3ID = 0;
    std::int32_t Then3v1 = 0;
    std::int32_t Then3v2 = 0;
    std::int32_t Then3v3 = 0;
    std::int32_t IfNum = 0;
    std::int32_t MatchNum = 0;
    bool InActivityTime = false;
    bool Impact = false;
    std::int32_t Adv = 0;

    std::string Title;
    std::string Comment;
    std::int32_t ShowFlag = 0;
    std::int32_t GoPanel = 0;
    std::int32_t GoHero = 0;
    std::int32_t IfIcon = 0;
    QXTimeCost EndTimeCost;

private:
    std::int32_t _endTime = 0;
};

} // namespace game
