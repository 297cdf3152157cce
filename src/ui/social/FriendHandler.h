#pragma once

#include "core/QxCoroutine.h"
#include "core/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UICloneable.h"
#include "panels/RowRefs.h"
#include "panels/IFriendRow.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class UIGrid;
class UILabel;
class UISprite;
class UIWidget;
} // namespace engine

namespace game {

class HeroHandler;
class RankNum;
class WeaponSmallHandler;
class WyVipMark;

// One row of a player list: another player (a friend, a player who asked to
// be a friend, a recommended or found player) or a platform friend who can
// be invited. A row is reused for other records, so every fill sets every
// part it owns; parts a template lacks are skipped.
//
// Fill order of the lists: SetInfo, then as the list needs InitIconEvent,
// SetColor, SetOffline, SetInvite or SetInviteState, SetBusy, SetRank; a
// platform row calls SetOrvoInvite alone.
class FriendHandler : public engine::Component, public engine::UICloneable, public IFriendRow {
public:
    // dwPlayerConfig: the player takes battle invitations.
    static constexpr std::uint32_t AcceptsInvitations = 4;
    // The map whose players are busy without a battle to watch.
    static constexpr int QuietMap = 51;
    // "In a battle" (the common section), beside a friend who is in one.
    static constexpr int InBattleString = 54;
    // The row on its own, for screens that show one player.
    static constexpr const char* PartName = "gui/parts/FriendRow";

    engine::Ref<engine::GameObject> btnSelf;
    engine::Ref<engine::UILabel> PlayerName, GuildName;
    std::vector<engine::Ref<engine::GameObject>> tfRank;
    engine::Ref<engine::UILabel> PlayerMsg;
    engine::Ref<HeroHandler> playerIcon;
    engine::Ref<WeaponSmallHandler> rentWeapon;
    engine::Ref<engine::GameObject> btnFunction;
    engine::Ref<engine::UISprite> spFunction;
    engine::Ref<engine::UILabel> lbFunction;
    engine::Ref<engine::GameObject> btnAgree, btnDelete, btnInvite;
    engine::Ref<engine::UIGrid> gridBtn;
    engine::Ref<engine::UILabel> lbFunctionHint;
    engine::Ref<engine::UIWidget> backGround;
    engine::Ref<engine::UISprite> spSelect;
    engine::Ref<RankNum> Rank;
    engine::Ref<engine::GameObject> gpOrvoInfo;
    engine::Ref<engine::UILabel> lbOrvoFriendName, lbOrvoInviteReward;
    engine::Ref<engine::UILabel> lbMasterCount;
    engine::Ref<WyVipMark> gpWyVip;

    void SetInfo(std::shared_ptr<SinglePlayer> player) override;
    void SetOrvoInvite(std::shared_ptr<QXOrvoGamePlugin::OrvoFriendData> friendData) override;
    // The request buttons for the record's relation.
    void SetInvite();
    // The watch or battle-invitation button of a friend; `type` and `hint`
    // are the friend page's and change nothing shown.
    void SetInviteState(int type, const std::string& hint);
    void SetBusy(int mapID) override;
    void SetOffline() override;
    // The background's tint by relation.
    void SetColor();
    void SetRank(int rank);
    void SetFunctionButton(const std::string& spriteNormal, const std::string& spritePressed);
    // A click on the portrait opens the chat or the profile, as the row does.
    void InitIconEvent();

    std::uint32_t GetPlayerID() const override;
    std::string GetProviderKey() const;
    const std::shared_ptr<SinglePlayer>& Data() const { return _Data; }
    const std::shared_ptr<QXOrvoGamePlugin::OrvoFriendData>& FriendData() const { return _fData; }

    // A connected friend's chat (only in the lobby), else the profile.
    Task OnClickFriend();
    Task OnLongPressFriend();
    // Opens the profile of the row's player: the list the server completes
    // the record in, the full record when it is not, then "playerinfo".
    Task coFriendInfo();

    // A list's pooled copies of a template row.
    engine::Component* CloneOnto(engine::GameObject& object) const override;

protected:
    void Start() override;

private:
    RowRefs clonedRefs_;
    std::shared_ptr<SinglePlayer> _Data;
    std::shared_ptr<QXOrvoGamePlugin::OrvoFriendData> _fData;
};

} // namespace game
