/*
 * Describes to the template system which named parts each guild row takes and registers the row
 * and panel types under the names templates use. Each parts function pairs a template name with
 * the member that receives it, and its Reader is handed to the registry together with the type.
 * The rows' part lists live here, while the two panels bring their own through a static Parts
 * method.
 */
#include "ui/social/GuildComponents.h"

#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateParts.h"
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

// The rows have no MissingParts: their lists read what a template gives, each
// part optional.

engine::TemplateParts<GuildHandler> GuildHandlerParts()
{
    // The string is the name looked up in the template and the pointer is the member it fills, so
    // the two can be renamed apart only if the string still matches the template. Objects fills a
    // list whose order counts: entry i of tf1v1Rank is tested against bit i + 3 of the guild's
    // configuration.
    return engine::TemplateParts<GuildHandler>(engine::PartNeed::Optional)
        .Component("Rank", &GuildHandler::Rank)
        .Component("lbRankChange", &GuildHandler::lbRankChange)
        .Component("spRankChange", &GuildHandler::spRankChange)
        .Component("gridRank", &GuildHandler::gridRank)
        .Component("spHero", &GuildHandler::spHero)
        .Component("lbGuildName", &GuildHandler::lbGuildName)
        .Component("lbPower", &GuildHandler::lbPower)
        .Component("lbMember", &GuildHandler::lbMember)
        .Object("btnAdd", &GuildHandler::btnAdd)
        .Object("tf", &GuildHandler::tf)
        .Objects("tf1v1Rank", &GuildHandler::tf1v1Rank)
        .Object("block", &GuildHandler::block);
}

engine::TemplateParts<GuildMemberHandler> GuildMemberHandlerParts()
{
    // The order of tfRank is the rank grade, as SetInfo picks the entry to show by that index. A
    // template without tfRank is valid too: the list stays empty and the row passes the grade to
    // the portrait instead.
    return engine::TemplateParts<GuildMemberHandler>(engine::PartNeed::Optional)
        .Component("playerIcon", &GuildMemberHandler::playerIcon)
        .Component("lbPlayerStatus", &GuildMemberHandler::lbPlayerStatus)
        .Component("lbMasterCount", &GuildMemberHandler::lbMasterCount)
        .Objects("tfRank", &GuildMemberHandler::tfRank)
        .Component("Rank", &GuildMemberHandler::Rank)
        .Component("gpWyVip", &GuildMemberHandler::gpWyVip)
        .Component("lbPoint1", &GuildMemberHandler::lbPoint1)
        .Component("lbPoint2", &GuildMemberHandler::lbPoint2)
        .Component("lbJob", &GuildMemberHandler::lbJob)
        .Object("btnAdd", &GuildMemberHandler::btnAdd)
        .Object("btnAgree", &GuildMemberHandler::btnAgree)
        .Object("btnDelete", &GuildMemberHandler::btnDelete)
        .Object("btnInvitePVP", &GuildMemberHandler::btnInvitePVP);
}

// replayHandler is left out on purpose, since the row makes that part itself when it first shows a
// replay.
engine::TemplateParts<GuildChatHandler> GuildChatHandlerParts()
{
    return engine::TemplateParts<GuildChatHandler>(engine::PartNeed::Optional)
        .Component("iconHandler", &GuildChatHandler::iconHandler)
        .Component("charHandler", &GuildChatHandler::charHandler)
        .Component("inviteHandler", &GuildChatHandler::inviteHandler)
        .Component("RPos", &GuildChatHandler::RPos)
        .Component("LPos", &GuildChatHandler::LPos);
}

engine::TemplateParts<InviteHandler> InviteHandlerParts()
{
    // The chat row's inviteHandler refers to a component of this type, so both types are
    // registered together below.
    return engine::TemplateParts<InviteHandler>(engine::PartNeed::Optional)
        .Component("lbTime", &InviteHandler::lbTime)
        .Component("lbName", &InviteHandler::lbName)
        .Object("btnInvite", &InviteHandler::btnInvite);
}

} // namespace

void RegisterGuildComponents(engine::ComponentRegistry& registry)
{
    // GuildHandler stands for the whole group: it is registered first, and finding it makes a
    // repeated call return before any name is registered twice. New types of this group belong
    // below this test.
    if (registry.Has("GuildHandler"))
        return;
    registry.Register<GuildHandler>("GuildHandler", GuildHandlerParts().Reader());
    registry.Register<GuildMemberHandler>("GuildMemberHandler", GuildMemberHandlerParts().Reader());
    registry.Register<PanelGuild>("PanelGuild", PanelGuild::Parts().Reader());
    registry.Register<GuildChatHandler>("GuildChatHandler", GuildChatHandlerParts().Reader());
    registry.Register<InviteHandler>("InviteHandler", InviteHandlerParts().Reader());
    registry.Register<PanelGuild_Legend>("PanelGuild_Legend", PanelGuild_Legend::Parts().Reader());
}

} // namespace game
