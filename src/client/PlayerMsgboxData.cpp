#include "client/PlayerMsgboxData.h"

#include "player/profile/PlayerGlobal.h"
#include "player/profile/PlayerPayRebornServices.h"

namespace game {

int PlayerMsgboxData::Energy() const { return PlayerGlobal::Instance()->Energy(); }
int PlayerMsgboxData::MaxEnergy() const { return PlayerGlobal::Instance()->MaxEnergy(); }
int PlayerMsgboxData::BuyEnergyCount() const { return PlayerGlobal::Instance()->BuyEnergyCount(); }
int PlayerMsgboxData::Level() const { return PlayerGlobal::Instance()->level(); }
std::int64_t PlayerMsgboxData::Exp() const { return static_cast<std::int64_t>(PlayerGlobal::Instance()->exp()); }
std::int64_t PlayerMsgboxData::ExpBottom() const {
    return static_cast<std::int64_t>(PlayerGlobal::Instance()->expBottom());
}
std::int64_t PlayerMsgboxData::ExpTop() const { return static_cast<std::int64_t>(PlayerGlobal::Instance()->expTop()); }
int PlayerMsgboxData::Diamonds() const { return PlayerPayRebornServices().nTotalPoint(); }
float PlayerMsgboxData::ExpPercent() const { return PlayerGlobal::Instance()->GetExpPercent(); }

} // namespace game
