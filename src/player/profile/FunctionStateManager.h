#pragma once

#include "core/ServerBitArray.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Which functions (modes, screens, features) the server has unlocked for the
// player, which function tutorials and screen tutorials are done, the
// unlocked functions whose tutorial is still due, and the VIP level. The
// unlock rule lives in the function table; the server decides and sends the
// bits (message 371, see FunctionStateApply.h). A missing array means that
// its data has not arrived.
class FunctionStateManager {
public:
    // Function ids: bits of the unlock and function-tutorial arrays.
    static constexpr int FUNCTION_TYPE_NONE = 0;
    static constexpr int FUNCTION_TYPE_RUNE_1 = 1;
    static constexpr int FUNCTION_TYPE_RUNE_2 = 2;
    static constexpr int FUNCTION_TYPE_RUNE_3 = 3;
    static constexpr int FUNCTION_TYPE_RUNE_4 = 4;
    static constexpr int FUNCTION_TYPE_RUNE_5 = 5;
    static constexpr int FUNCTION_TYPE_RUNE_6 = 6;
    static constexpr int FUNCTION_TYPE_RUNE_7 = 7;
    static constexpr int FUNCTION_TYPE_EQUIP = 8;
    static constexpr int FUNCTION_TYPE_SUMMER_SKILL = 9;
    static constexpr int FUNCTION_TYPE_REPORT = 10;
    static constexpr int FUNCTION_TYPE_MARK = 11;
    static constexpr int FUNCTION_TYPE_RENT_WEAPON = 12;
    static constexpr int FUNCTION_TYPE_WEAPON_REFINE = 13;
    static constexpr int FUNCTION_TYPE_PLAYERINFO = 14;
    static constexpr int FUNCTION_TYPE_FRIEND = 15;
    static constexpr int FUNCTION_TYPE_BREAK = 16;
    static constexpr int FUNCTION_TYPE_PVP = 20;
    static constexpr int FUNCTION_TYPE_FREE_2 = 21;
    static constexpr int FUNCTION_TYPE_LEGEND_2 = 22;
    static constexpr int FUNCTION_TYPE_FREE_4 = 23;
    static constexpr int FUNCTION_TYPE_LEGEND_4 = 24;
    static constexpr int FUNCTION_TYPE_ADVENTURE = 25;
    static constexpr int FUNCTION_TYPE_ADV_1 = 26;
    static constexpr int FUNCTION_TYPE_ADV_2 = 27;
    static constexpr int FUNCTION_TYPE_ADV_3 = 28;
    static constexpr int FUNCTION_TYPE_DAILY_STAGE = 29;
    static constexpr int FUNCTION_TYPE_LEGEND_STAGE = 30;
    static constexpr int FUNCTION_TYPE_ACTIVITY_STAGE = 31;
    static constexpr int FUNCTION_TYPE_DAILY_MISSION = 32;
    static constexpr int FUNCTION_TYPE_EXPERT_MISSION = 33;
    static constexpr int FUNCTION_TYPE_ACHIEVEMENT_MISSION = 34;
    static constexpr int FUNCTION_TYPE_LOTTERY = 35;
    static constexpr int FUNCTION_TYPE_LOGIN_BONUS = 36;
    static constexpr int FUNCTION_TYPE_CHOICE = 37;
    static constexpr int FUNCTION_TYPE_NEWS = 38;
    static constexpr int FUNCTION_TYPE_GUILD = 39;
    static constexpr int FUNCTION_TYPE_DAILY_DONUS = 40;
    static constexpr int FUNCTION_TYPE_CHALLENGE = 41;

    // Guided first-time tutorials (function-tutorial bits).
    static constexpr int FUNCTION_GUIDE_NEW_PLAYER = 166;
    static constexpr int FUNCTION_GUIDE_1V1_PC = 167;
    static constexpr int FUNCTION_GUIDE_FIRST_GASHA = 168;
    static constexpr int FUNCTION_GUIDE_HERO_EQUIP = 169;
    static constexpr int FUNCTION_GUIDE_1V1_FREE = 170;
    static constexpr int FUNCTION_GUIDE_LOTTERY = 171;
    // The last step of the new-player guide: set once the guide is over.
    static constexpr int FUNCTION_GUIDE_1V1_RANK = 172;

    // Screen tutorials (bits of the screen-tutorial array).
    static constexpr int TUTORIAL_TYPE_MISSION = 1;
    static constexpr int TUTORIAL_TYPE_PLAYERINFO = 2;
    static constexpr int TUTORIAL_TYPE_LEGEND_STAGE = 3;
    static constexpr int TUTORIAL_TYPE_LEVEL_1 = 4;
    static constexpr int TUTORIAL_TYPE_LEVEL_2 = 5;
    static constexpr int TUTORIAL_TYPE_LEVEL_3 = 6;
    static constexpr int TUTORIAL_TYPE_LEVEL_4 = 7;
    static constexpr int TUTORIAL_TYPE_LEVEL_5 = 8;
    static constexpr int TUTORIAL_TYPE_HERO_PREPARE = 9;
    static constexpr int TUTORIAL_TYPE_ADVENTURE_SPECIAL = 10;
    static constexpr int TUTORIAL_TYPE_PVP_SPECIAL = 11;
    static constexpr int TUTORIAL_TYPE_FRIEND_WEAPON = 12;
    static constexpr int TUTORIAL_TYPE_GUILD = 13;
    static constexpr int TUTORIAL_TYPE_PVE = 14;
    static constexpr int TUTORIAL_TYPE_FRAME_TIP = 15;

    // Tutorial scripts the screens hand to the data-driven tutorial panel.
    static constexpr int TUTORIAL_DEFINE_1 = 1;
    static constexpr int TUTORIAL_DEFINE_2 = 2;
    static constexpr int TUTORIAL_DEFINE_3 = 3;
    static constexpr int TUTORIAL_DEFINE_MISSION = 101;
    static constexpr int TUTORIAL_DEFINE_PLAYERINFO = 102;
    static constexpr int TUTORIAL_DEFINE_HERO_PREPARE = 103;
    static constexpr int TUTORIAL_DEFINE_ADVENTURE_SPECIAL = 104;
    static constexpr int TUTORIAL_DEFINE_PVP_SPECIAL = 105;
    static constexpr int TUTORIAL_DEFINE_FRIEND_WEAPON = 106;
    static constexpr int TUTORIAL_DEFINE_GUILD_MOBILE = 107;
    static constexpr int TUTORIAL_DEFINE_GUILD_PC = 108;
    static constexpr int TUTORIAL_DEFINE_PVE = 109;
    static constexpr int TUTORIAL_DEFINE_FRAME_TIP = 110;
    static constexpr int TUTORIAL_DEFINE_LEGEND_STAGE = 10012;

    // Keys of message 371 and first parameter of simple command 19.
    static constexpr int SUB_TYPE_FUNCTION_STATE = 1;
    static constexpr int SUB_TYPE_FUNCTION_FUN = 2;
    static constexpr int SUB_TYPE_FUNCTION_TUT = 3;
    static constexpr int SUB_TYPE_FUNCTION_VIP = 4;
    // The simple command that tells the server a tutorial is done.
    static constexpr std::uint32_t SIMPLE_CMD_TUTORIAL = 19;

    // What a finished function tutorial tells the publisher's analytics and
    // the attribution service. The platform layer installs its services;
    // until then the events are only logged.
    struct Reports {
        std::function<void(std::string_view key, std::string_view value)> trackSequentialEvent;
        std::function<void(int state)> setUserState;
        // The new-player guide is over (the tutorial bits carry 172).
        std::function<void()> newPlayerTutorialDone;
    };
    static void SetReports(Reports reports);
    static const Reports& GetReports();

    static FunctionStateManager& Instance();

    // Setters of message 371, one per key.
    void SetFunctionStateData(ServerBitArray array);
    void SetFunctionTutData(ServerBitArray array);
    void SetUITutData(ServerBitArray array);
    void SetVipLevel(std::int32_t level) { VipLevel = level; }

    bool CheckFunctionState(int id) const;
    // True while the data has not arrived: no tutorial starts before it.
    bool CheckFunctionTutorial(int id) const;
    bool CheckUITutorial(int id) const;
    // Whether an unlocked function still waits for its tutorial.
    bool CheckFunctionTutorialPlay();
    // The lowest function of the due set as last computed; -1 when empty, 0
    // while it was never computed.
    int GetFunctionTutorial() const;

    // From the function table.
    int GetFunctionLevel(int id) const;
    bool isFunctionActive(int id) const;
    std::string GetFunctionComment(int id) const;
    static std::string GetVipName(int level);
    static std::string GetVipComment(int level, int comment);

    // A function tutorial is done: told to the server once, and reported.
    void SetFunctionTutorial(int id);
    // A screen tutorial is done: told to the server every time.
    void SetUITutorial(int id);
    // Forgets the three arrays and the due set; the VIP level stays.
    void Clear();

    std::int32_t VipLevel = 0;

private:
    FunctionStateManager() = default;

    std::optional<ServerBitArray> _FunctionState;
    std::optional<ServerBitArray> _FunctionTutorial;
    std::optional<ServerBitArray> _UITutorial;
    std::optional<ServerBitArray> _FunctionNeedTutorial;
    bool _NeedCheckFunctionTut = false;
};

} // namespace game
