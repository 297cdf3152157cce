/*
 * Answers the message boxes' questions by reading the player singletons, the pay services and the
 * friend lists on each call. Nothing is cached here, so a box gets the values as they stand when
 * it asks. The two lookups that can fail return an empty optional, which callers must check before
 * use.
 */
#include "client/PlayerMsgboxData.h"

#include "player/platform/ManagerOrvoGame.h"
#include "player/profile/PlayerGlobal.h"
#include "player/profile/PlayerPayRebornServices.h"
#include "player/social/ManagerFriend.h"
#include "scenes/QXOrvoGamePlugin.h"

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

std::optional<MsgboxPlayerData::InvitedPlayer> PlayerMsgboxData::InvitePlayer() const {
    const ManagerFriend::PlayerPtr& found = ManagerFriend::Instance().InvitePlayer;
    // A null pointer means there is no player to show; the fields below may be read only after
    // this check.
    if (!found) return std::nullopt;
    InvitedPlayer player;
    player.id = found->dwPlayerID;
    player.name = found->szName;
    // The record travels with the id and name, so the caller can reach the rest of the player.
    player.record = found;
    return player;
}

int PlayerMsgboxData::OrvoInviteCount() const { return ManagerOrvoGame::Instance().nOrvoInviteCount(); }

std::optional<std::string> PlayerMsgboxData::OrvoFriendName(const std::string& providerKey) const {
    // Null entries are skipped, and the first match wins if a key occurs twice.
    for (const auto& entry : QXOrvoGamePlugin::inviteFriendsList)
        if (entry && entry->friendProviderKey == providerKey) return entry->friendDisplayName;
    return std::nullopt;
}

} // namespace game
