#include "ui/social/GuildComponents.h"

#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateReferences.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "panels/IRewardItemHandler.h"
#include "panels/InfoPageHandler.h"
#include "panels/QxScrollView.h"
#include "panels/UIEnergyWater.h"
#include "panels/UISwitch.h"
#include "ui/items/HeroHandler.h"
#include "ui/items/WeaponCardHandler.h"
#include "ui/lobby/modes/StageIconHandler.h"
#include "ui/items/WyVipMark.h"
#include "engine/ui/UIPanel.h"
#include "panels/UIVariableHeightItemList.h"
#include "ui/social/ChatHandler.h"
#include "ui/social/GuildChatHandler.h"
#include "ui/social/GuildHandler.h"
#include "ui/social/GuildMemberHandler.h"
#include "ui/social/PanelGuild.h"
#include "ui/social/PanelGuildLegend.h"
#include "ui/social/RankNum.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

using json = nlohmann::json;
namespace values = engine::TemplateValues;

// The fields are named as in the templates.
#define TACTICS_OBJECT(field) values::ObjectRef(p, #field, x, row.field)
#define TACTICS_COMPONENT(field) values::ComponentRef(p, #field, x, row.field)
#define TACTICS_OBJECTS(field) values::ObjectRefs(p, #field, x, row.field)
#define TACTICS_COMPONENTS(field) values::ComponentRefs(p, #field, x, row.field)

void ReadGuildHandler(GuildHandler& row, const json& p, engine::TemplateContext& x)
{
    TACTICS_COMPONENT(Rank);
    TACTICS_COMPONENT(lbRankChange);
    TACTICS_COMPONENT(spRankChange);
    TACTICS_COMPONENT(gridRank);
    TACTICS_COMPONENT(spHero);
    TACTICS_COMPONENT(lbGuildName);
    TACTICS_COMPONENT(lbPower);
    TACTICS_COMPONENT(lbMember);
    TACTICS_OBJECT(btnAdd);
    TACTICS_OBJECT(tf);
    TACTICS_OBJECTS(tf1v1Rank);
    TACTICS_OBJECT(block);
}

void ReadGuildMemberHandler(GuildMemberHandler& row, const json& p, engine::TemplateContext& x)
{
    TACTICS_COMPONENT(playerIcon);
    TACTICS_COMPONENT(lbPlayerStatus);
    TACTICS_COMPONENT(lbMasterCount);
    TACTICS_OBJECTS(tfRank);
    TACTICS_COMPONENT(Rank);
    TACTICS_COMPONENT(gpWyVip);
    TACTICS_COMPONENT(lbPoint1);
    TACTICS_COMPONENT(lbPoint2);
    TACTICS_COMPONENT(lbJob);
    TACTICS_OBJECT(btnAdd);
    TACTICS_OBJECT(btnAgree);
    TACTICS_OBJECT(btnDelete);
    TACTICS_OBJECT(btnInvitePVP);
}

void ReadPanelGuild(PanelGuild& row, const json& p, engine::TemplateContext& x)
{
    TACTICS_OBJECT(btnMember);
    TACTICS_OBJECT(btnGuild);
    TACTICS_OBJECT(btnMemberSprite);
    TACTICS_OBJECT(btnGuildSprite);
    TACTICS_COMPONENT(lbJoinCount);
    TACTICS_OBJECT(btnBack);
    TACTICS_OBJECT(btnHome);
    TACTICS_OBJECT(btnMagnifier);
    TACTICS_OBJECT(fxMagnifier);
    TACTICS_OBJECT(btnFirstTutorial);
    TACTICS_OBJECT(PageChat);
    TACTICS_OBJECT(PageConfig);
    TACTICS_OBJECT(PageCreate);
    TACTICS_OBJECT(PageList);
    TACTICS_OBJECT(PageStatus);
    TACTICS_OBJECT(PageSearch);
    TACTICS_COMPONENT(svGuild);
    TACTICS_COMPONENT(lbNoMsgTip);
    TACTICS_COMPONENT(InputName_Search);
    TACTICS_OBJECT(InputNameBlock_Search);
    TACTICS_COMPONENT(InputNumDown_Search);
    TACTICS_COMPONENT(InputNumUp_Search);
    TACTICS_COMPONENT(InputPower_Search);
    TACTICS_COMPONENTS(Group_btnAdd_Search);
    TACTICS_COMPONENTS(Group_btnRank_Search);
    TACTICS_OBJECT(btnSearch);
    TACTICS_OBJECT(btnSearchBack);
    TACTICS_COMPONENT(lbGuildMsg);
    TACTICS_COMPONENT(lbOnlineList);
    TACTICS_COMPONENT(svMember);
    TACTICS_OBJECT(btnGuildSetting);
    TACTICS_OBJECT(btnGuildRetire);
    TACTICS_COMPONENT(gridBtn);
    TACTICS_COMPONENT(lbMemberName);
    TACTICS_COMPONENT(lbMemberGrade);
    TACTICS_COMPONENT(spMemberHero);
    TACTICS_COMPONENT(lbLevel1v1);
    TACTICS_COMPONENT(RankNum1v1);
    TACTICS_COMPONENT(lbWin1v1);
    TACTICS_COMPONENT(lbHero1v1);
    TACTICS_COMPONENT(lbMinMinion1v1);
    TACTICS_COMPONENT(lbRank1v1SeasonHigh);
    TACTICS_COMPONENT(lbRank1v1LifeHigh);
    TACTICS_OBJECTS(tf1v1Rank);
    TACTICS_OBJECTS(tf1v1Stars);
    TACTICS_OBJECT(btnGradeUp);
    TACTICS_OBJECT(btnGradeDown);
    TACTICS_OBJECT(btnRemove);
    TACTICS_COMPONENTS(HeroHandler);
    TACTICS_COMPONENTS(HeroWins);
    TACTICS_COMPONENT(InputName);
    TACTICS_COMPONENT(InputMsg);
    TACTICS_OBJECT(goNameInput);
    TACTICS_OBJECT(InputNameBlock);
    TACTICS_OBJECT(InputMsgBlock);
    TACTICS_COMPONENT(lbNameTip);
    TACTICS_COMPONENT(lbMsgTip);
    TACTICS_COMPONENTS(Group_btnAdd);
    TACTICS_COMPONENTS(Group_btnRank);
    TACTICS_COMPONENT(spGuildPicConfig);
    TACTICS_OBJECT(GuildPicBack);
    TACTICS_OBJECT(heroSkinPrev);
    TACTICS_OBJECT(heroSkinNext);
    TACTICS_OBJECT(btnDiamonBuild);
    TACTICS_OBJECT(btnMoneyBuild);
    TACTICS_OBJECT(btnSetting);
    TACTICS_COMPONENT(lbDiamonPrice);
    TACTICS_COMPONENT(lbMoneyPrice);
    TACTICS_COMPONENT(lbGuildName);
    TACTICS_COMPONENT(lbGuildPowerChat);
    TACTICS_COMPONENT(GuildRankChat);
    TACTICS_COMPONENT(spGuildPicChat);
    TACTICS_COMPONENT(InputChat);
    TACTICS_COMPONENT(vhiChat);
    TACTICS_COMPONENT(chatTemplate);
    TACTICS_COMPONENT(_scPanel);
    TACTICS_COMPONENT(_inputRoot);
    TACTICS_OBJECT(btnSend);
    TACTICS_OBJECT(btnEnergy);
    TACTICS_OBJECT(btnGuildLegend);
    TACTICS_COMPONENT(lbTime);
}

void ReadGuildChatHandler(GuildChatHandler& row, const json& p, engine::TemplateContext& x)
{
    TACTICS_COMPONENT(iconHandler);
    TACTICS_COMPONENT(charHandler);
    TACTICS_COMPONENT(inviteHandler);
    TACTICS_COMPONENT(RPos);
    TACTICS_COMPONENT(LPos);
}

void ReadInviteHandler(InviteHandler& row, const json& p, engine::TemplateContext& x)
{
    TACTICS_COMPONENT(lbTime);
    TACTICS_COMPONENT(lbName);
    TACTICS_OBJECT(btnInvite);
}

void ReadPanelGuildLegend(PanelGuild_Legend& row, const json& p, engine::TemplateContext& x)
{
    TACTICS_COMPONENTS(btnWeaponHuntLevel);
    TACTICS_COMPONENT(WeaponHuntTitle);
    TACTICS_COMPONENT(HeroIcon);
    TACTICS_COMPONENT(rewardItem);
    TACTICS_COMPONENT(btnReward);
    TACTICS_COMPONENT(lbPlayerEnergy);
    TACTICS_COMPONENT(uiEnergyWater);
    TACTICS_COMPONENT(infoPage);
    TACTICS_OBJECT(PopFriendPage);
    TACTICS_COMPONENT(InviteFriendsv);
    TACTICS_COMPONENT(lbNoFriend);
    TACTICS_OBJECT(btnBattleStart);
    TACTICS_OBJECT(btnWeaponHuntInfo);
    TACTICS_OBJECT(btnSelectFriendWeaponHunt);
    TACTICS_OBJECT(btnFriendBack);
    TACTICS_OBJECT(btnExit);
    TACTICS_OBJECT(btnPopEnergy);
}

#undef TACTICS_OBJECT
#undef TACTICS_COMPONENT
#undef TACTICS_OBJECTS
#undef TACTICS_COMPONENTS

} // namespace

void RegisterGuildComponents(engine::ComponentRegistry& registry)
{
    if (registry.Has("GuildHandler"))
        return;
    registry.Register<GuildHandler>("GuildHandler", ReadGuildHandler);
    registry.Register<GuildMemberHandler>("GuildMemberHandler", ReadGuildMemberHandler);
    registry.Register<PanelGuild>("PanelGuild", ReadPanelGuild);
    registry.Register<GuildChatHandler>("GuildChatHandler", ReadGuildChatHandler);
    registry.Register<InviteHandler>("InviteHandler", ReadInviteHandler);
    registry.Register<PanelGuild_Legend>("PanelGuild_Legend", ReadPanelGuildLegend);
}

} // namespace game
