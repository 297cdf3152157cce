#pragma once

namespace game {

// What the battle result screen shows.
struct BattleSubPram {
    int nBattleStageID = 0;
    // 2 win, 1 lose, 0 draw.
    int winType = 0;
    int oldrank = 0;
    int newrank = 0;
    int oldScore = 0;
    int addScore = 0;
    int nResultStar = 0;
    bool bIsFirstFinish = false;
    // The server did not settle the battle (no answer, or it refused): the
    // values are the local or previous ones and the screen says so, rather
    // than presenting them as the server's result.
    bool isUnconfirmed = false;
};

} // namespace game
