#pragma once

#include <memory>
#include <string>

namespace game {

class CharObject;
class FlashAsyncRequest;
struct BattleReportFacts;

// The detailed record of a finished battle (request 76): the local player's
// heroes with their equipment, purchases and statistics, then the player's
// and its team's statistics. The server's answer carries nothing the client
// reads; the caller sends it by waiting on it.
class BattleRecordRequest {
public:
    static constexpr int CMD_BATTLE_RECORD = 76;

    static std::shared_ptr<FlashAsyncRequest> Build(const BattleReportFacts& facts);

    // The ids that are above 0 in decimal, joined by ",".
    static std::string RuneText(const CharObject& hero);
    static std::string StoreWeaponText(const CharObject& hero);
    // Every bought id in buying order, repeats included.
    static std::string BoughtWeaponText(const CharObject& hero);
};

} // namespace game
