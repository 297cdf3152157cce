#include "ui/social/SocialComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateReferences.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/EquipmentWidgets.h"
#include "ui/items/WeaponSmallHandler.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIPanel.h"
#include "ui/framework/QxScrollView.h"
#include "ui/social/ChatHandler.h"
#include "ui/social/ChatNotiHandler.h"
#include "ui/social/FriendHandler.h"
#include "ui/social/PanelChat.h"
#include "ui/social/RankHandler.h"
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

void ReadRankNum(RankNum& row, const json& p, engine::TemplateContext& x) { TACTICS_COMPONENTS(spRank); }

void ReadRankHandler(RankHandler& row, const json& p, engine::TemplateContext& x)
{
    TACTICS_OBJECT(btnSelf);
    TACTICS_COMPONENT(playerIcon);
    TACTICS_COMPONENT(lbRank);
    TACTICS_OBJECTS(tf1v1Rank);
    TACTICS_COMPONENT(Rank);
    TACTICS_COMPONENT(lbGuild);
    TACTICS_COMPONENT(lbMasterCount);
    TACTICS_COMPONENT(lbRankChange);
    TACTICS_COMPONENT(spArrow);
}

void ReadFriendHandler(FriendHandler& row, const json& p, engine::TemplateContext& x)
{
    TACTICS_OBJECT(btnSelf);
    TACTICS_COMPONENT(PlayerName);
    TACTICS_COMPONENT(GuildName);
    TACTICS_OBJECTS(tfRank);
    TACTICS_COMPONENT(PlayerMsg);
    TACTICS_COMPONENT(playerIcon);
    TACTICS_COMPONENT(rentWeapon);
    TACTICS_OBJECT(btnFunction);
    TACTICS_COMPONENT(spFunction);
    TACTICS_COMPONENT(lbFunction);
    TACTICS_OBJECT(btnAgree);
    TACTICS_OBJECT(btnDelete);
    TACTICS_OBJECT(btnInvite);
    TACTICS_COMPONENT(gridBtn);
    TACTICS_COMPONENT(lbFunctionHint);
    TACTICS_COMPONENT(backGround);
    TACTICS_COMPONENT(spSelect);
    TACTICS_COMPONENT(Rank);
    TACTICS_OBJECT(gpOrvoInfo);
    TACTICS_COMPONENT(lbOrvoFriendName);
    TACTICS_COMPONENT(lbOrvoInviteReward);
    TACTICS_COMPONENT(lbMasterCount);
}

void ReadChatHandler(ChatHandler& row, const json& p, engine::TemplateContext& x)
{
    TACTICS_COMPONENT(iconHandler);
    TACTICS_COMPONENT(lbContent);
    TACTICS_COMPONENT(lbContentSys);
    TACTICS_COMPONENT(lbTimeL);
    TACTICS_COMPONENT(lbTimeR);
    TACTICS_COMPONENT(spBackgroundL);
    TACTICS_COMPONENT(spBackgroundR);
    TACTICS_COMPONENT(spBackgroundSys);
    TACTICS_COMPONENT(LPos);
    TACTICS_COMPONENT(RPos);
}

void ReadChatNotiHandler(ChatNotiHandler& row, const json& p, engine::TemplateContext& x)
{
    TACTICS_COMPONENT(_lbContent);
    TACTICS_COMPONENT(_lbName);
    TACTICS_COMPONENT(_spBackground);
}

void ReadPanelChat(PanelChat& row, const json& p, engine::TemplateContext& x)
{
    TACTICS_OBJECT(_charWindowRoot);
    TACTICS_COMPONENT(_chatNoti);
    TACTICS_COMPONENT(_chatInstance);
    TACTICS_COMPONENT(_lbInputContent);
    TACTICS_COMPONENT(_spFriendHero);
    TACTICS_COMPONENT(_lbFriendName);
    TACTICS_OBJECT(_btnBack);
    TACTICS_OBJECT(_btnSubmit);
    TACTICS_OBJECT(_btnFriendInfo);
    TACTICS_COMPONENT(_scrollView);
    TACTICS_COMPONENT(_scPanel);
    TACTICS_COMPONENT(_inputRoot);
}

} // namespace

void RegisterSocialComponents(engine::ComponentRegistry& registry)
{
    if (registry.Has("FriendHandler"))
        return;
    registry.Register<RankNum>("RankNum", ReadRankNum);
    registry.Register<RankHandler>("RankHandler", ReadRankHandler);
    registry.Register<FriendHandler>("FriendHandler", ReadFriendHandler);
    registry.Register<ChatHandler>("ChatHandler", ReadChatHandler);
    registry.Register<ChatNotiHandler>("ChatNotiHandler", ReadChatNotiHandler);
    registry.Register<PanelChat>("PanelChat", ReadPanelChat);
}

#undef TACTICS_OBJECT
#undef TACTICS_COMPONENT
#undef TACTICS_OBJECTS
#undef TACTICS_COMPONENTS

} // namespace game
