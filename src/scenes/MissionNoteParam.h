#pragma once

namespace game {

// A completed mission or activity, as the server reports it: the kind of the
// note, the activity row and up to three follow-ups (kind, then reward type,
// reward id and count). Kinds 4 and 8 are rewards to show; only notes of
// type 6 carry follow-ups.
struct MissionNoteParam {
    int type = 0;
    int nID = 0;
    int thenType = 0, thenV1 = 0, thenV2 = 0, thenV3 = 0;
    int then2Type = 0, then2V1 = 0, then2V2 = 0, then2V3 = 0;
    int then3Type = 0, then3V1 = 0, then3V2 = 0, then3V3 = 0;
};

// The bits of the mission-note lock: while any is set, notes wait.
enum class eMissionNoteLock : int {
    NONE = 0,
    CHOICE = 1,
    LOTTERY = 2,
    ITEM_PACK = 4,
    LOGIN_BONUS = 8,
    SHOP = 16,
    BATTLE = 32,
    REWARD = 64,
    NEWS = 128,
};

} // namespace game
