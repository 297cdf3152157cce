#pragma once

#include "core/QXTimeCost.h"

#include <cstdint>
#include <deque>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace game {

// What the lobby's scrolling line shows next: notices the server pushes
// first, then notices about friends, then at most one due frequency notice
// of the notice table, two of those at least 60 s apart.
//
// Times are seconds on the engine's real-time clock (the one countdowns
// run on), so that they follow the stepped clock of tests.
class ManagerNotice {
public:
    static constexpr float FREQ_NOTICE_COUNT_DOWN_TIME = 60.0f;
    static constexpr std::uint8_t NOTICE_TYPE_PLAYER = 1;
    static constexpr std::uint8_t NOTICE_TYPE_SERVER = 2;
    static constexpr std::int32_t NOTICE_TYPE_HERO_UNIQUE_WEAPON = 1;
    static constexpr std::int32_t NOTICE_TYPE_UNIQUE_WEAPON = 2;
    static constexpr std::int32_t NOTICE_TYPE_UNIQUE_RUNE = 3;

    struct FreqNotice {
        std::string text;
        std::int32_t start = 0;
        std::int32_t freq = 0;
        double lastTime = std::numeric_limits<double>::lowest();
    };

    // A friend's notice before it becomes text.
    struct PlayerNotice {
        std::uint8_t noticeType = 0;
        std::int32_t strID = 0;
        std::int32_t parm1 = 0; // the friend's player id
        std::int32_t parm2 = 0; // the weapon or rune id
    };

    static ManagerNotice& Instance();

    // Rebuilds the frequency notices from the notice table and restarts
    // their start delays; the text queues keep their contents.
    void Init();
    void Reload() { Init(); }

    void AddServerNotice(std::string str);
    // Queues the notice's text when parm1 is a friend and the item exists.
    // The friend's name is shown as typed: it is escaped, never read as
    // markup.
    void AddPlayerNotice(const PlayerNotice& info);
    // The text to show next, or none.
    std::optional<std::string> GetNextNotice();

    double StartTime = 0.0;
    std::vector<FreqNotice> _itemList;
    std::deque<std::string> PlayerNoticeQueue;
    std::deque<std::string> ServerNoticeQueue;
    std::deque<FreqNotice> FreqNoticeQueue;

private:
    ManagerNotice() { Init(); }

    QXTimeCost _countDownTime;
};

} // namespace game
