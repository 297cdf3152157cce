#include "rules/ai/BaseAI.h"

#include "rules/ai/AIRequestServices.h"
#include "rules/board/BattleSceneServices.h"
#include "rules/board/CharObject.h"
#include "core/Log.h"
#include "core/Random.h"

namespace game {

BaseAI::BaseAI(CharObject* obj, int /*aiIndex*/) : char_(obj) {}

BaseAI::~BaseAI() = default;

int BaseAI::RandNext(int bound)
{
    if (bound < 1) return 0;
    QxRandom::Random* random = BattleSceneServices::BattleRandom();
    if (random == nullptr) {
        // Outside a battle nothing may be decided; answering alike keeps any
        // caller deterministic.
        Log::Error("computer player drew a number outside a battle; 0 is used");
        return 0;
    }
    return random->Next(bound);
}

bool BaseAI::Taken(bool accepted, const char* request) const
{
    if (!accepted) {
        Log::Warn("computer player of unit {0}: {1} refused, counted as no decision", char_->objID, request);
    }
    return accepted;
}

bool BaseAI::RequestMove(const std::vector<MapVector>& path)
{
    AIRequestServices* services = AIRequestServices::Instance();
    // A path of the own cell alone goes nowhere.
    const bool accepted =
        services != nullptr && path.size() >= 2 && path.front() == char_->chessPosition && services->RequestMove(*char_, path);
    return Taken(accepted, "move");
}

bool BaseAI::RequestAttack(MapVector cell)
{
    AIRequestServices* services = AIRequestServices::Instance();
    return Taken(services != nullptr && services->RequestAttack(*char_, cell), "attack");
}

bool BaseAI::RequestSkill(int skillID, MapVector cell)
{
    const std::vector<std::vector<MapVector>> cells{std::vector<MapVector>{cell}};
    return RequestSkill(skillID, cells);
}

bool BaseAI::RequestSkill(int skillID, const std::vector<std::vector<MapVector>>& cells)
{
    AIRequestServices* services = AIRequestServices::Instance();
    return Taken(services != nullptr && services->RequestSkill(*char_, skillID, cells), "skill");
}

bool BaseAI::RequestBuyWeapon(int weaponID, int equipIndex)
{
    // The unit's shop checks that the slot bought from offers the weapon, so
    // the purchase names the slot that does (the first one otherwise, which
    // the shop then refuses alike on every client).
    int shopIndex = 0;
    for (std::size_t i = 0; i < char_->storeWeapon.size(); ++i) {
        if (char_->storeWeapon[i].weaponID == weaponID && !char_->storeWeapon[i].isBuy) {
            shopIndex = static_cast<int>(i);
            break;
        }
    }
    return Taken(char_->BuyWeapon(weaponID, shopIndex, equipIndex).status != CharObject::BuyStatus::Refused,
                 "weapon purchase");
}

bool BaseAI::RequestEmote(int emoteID)
{
    AIRequestServices* services = AIRequestServices::Instance();
    return Taken(services != nullptr && services->ReceiveChat(char_->ownPlayerID(), emoteID - 1, char_->objID),
                 "emote");
}

} // namespace game
