#pragma once

#include <memory>

#include "battle/BattleSubPram.h"

namespace game {

class BattleResultServices;
class FlashAsyncRequest;
class FlashAsyncResponse;
struct BattleReportFacts;

// The result of a player's battle as the server settles it: the stage result
// of a solo battle (request 350) or the match result of a multiplayer battle
// (request 351), and the result screen their answers open.
class BattleResultReport {
public:
    static constexpr int CMD_SINGLE_BATTLE_END = 350;
    static constexpr int CMD_PVP_BATTLE_END = 351;

    static std::shared_ptr<FlashAsyncRequest> SingleBattleEndRequest(const BattleReportFacts& facts, int towerNum);
    static std::shared_ptr<FlashAsyncRequest> PVPBattleEndRequest(const BattleReportFacts& facts);

    // The result screen of a solo battle from the answer, or from the local
    // result when there is none.
    static BattleSubPram ReadSingleBattleEnd(FlashAsyncResponse* answer, const BattleReportFacts& facts);

    struct MatchStanding {
        int rank = 0;
        int score = 0;
    };
    // The result screen of a multiplayer battle from the answer and the
    // local player's standing before it.
    static BattleSubPram ReadPVPBattleEnd(FlashAsyncResponse* answer, const BattleReportFacts& facts,
                                          MatchStanding old, bool isRankMode, BattleResultServices& services);

    struct ScreenMode {
        bool isFriendWeaponMode = false;
        bool isPVPMode = false;
        bool isReplayMode = false;
    };
    static void ShowBattleResult(const BattleSubPram& param, ScreenMode mode, BattleResultServices& services);
};

} // namespace game
