/*
 * Connects the names used in screen templates to the C++ components of the social screens. For
 * each row type a Parts function builds a table from part names to members, and
 * RegisterSocialComponents hands the reader made from that table to the registry under the
 * component's name. The panels bring their own tables through a static Parts(). Besides that, the
 * registration installs the maker through which other code gets friend rows without naming
 * FriendHandler.
 */
#include "ui/social/SocialComponents.h"

#include "engine/audio/AudioSource.h"
#include "ui/items/HeroBigHandler.h"
#include "ui/items/HeroHandler.h"
#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/templates/TemplateParts.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/ui/UIDragDropContainer.h"
#include "engine/ui/UIScrollView.h"
#include "panels/InfoPageHandler.h"
#include "panels/UIVariableHeightItemList.h"
#include "ui/items/HeroHandler.h"
#include "ui/battle/result/BattlePlayerHandler.h"
#include "ui/battle/result/ResultComponents.h"
#include "panels/EquipmentWidgets.h"
#include "panels/IRewardItemHandler.h"
#include "panels/QxScrollView.h"
#include "panels/UIEffectTriggers.h"
#include "ui/items/ItemComponents.h"
#include "ui/items/WeaponSmallHandler.h"
#include "ui/items/WyVipMark.h"
#include "ui/social/ChallengeHandler.h"
#include "ui/social/ChatHandler.h"
#include "ui/social/ChestBlockHandler.h"
#include "ui/social/ChestHandler.h"
#include "ui/social/ChatNotiHandler.h"
#include "ui/social/FriendHandler.h"
#include "ui/social/GuildComponents.h"
#include "ui/social/MailHandler.h"
#include "ui/social/NewsHandler.h"
#include "ui/social/PanelChat.h"
#include "ui/social/PanelFriend.h"
#include "ui/social/PanelFriendAdd.h"
#include "ui/social/PanelFriendInvite.h"
#include "ui/social/PanelMail.h"
#include "ui/social/PanelPlayerInfoScreen.h"
#include "ui/social/PanelPvpEvent.h"
#include "ui/social/PanelPvpReward.h"
#include "ui/social/PanelRankResult.h"
#include "ui/social/PanelRename.h"
#include "ui/social/PanelshowVs.h"
#include "ui/social/PanelReplay.h"
#include "ui/social/RankHandler.h"
#include "ui/social/RankNum.h"
#include "ui/social/ReplayExpandableGroupHandler.h"
#include "ui/social/ReplayExpandableHandler.h"
#include "ui/social/ReplayHandler.h"
#include "voice/VoiceChatEvent.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

using json = nlohmann::json;

// The rows have no MissingParts: their lists read what a template gives, each
// part optional.

engine::TemplateParts<RankNum> RankNumParts()
{
    // The plural calls, Components and Objects, bind a list of parts under one name, where the
    // singular ones bind a single part.
    return engine::TemplateParts<RankNum>(engine::PartNeed::Optional)
        .Components("spRank", &RankNum::spRank);
}

// In every table here the string is the key a template writes and the member pointer says where
// the part goes. A member can be renamed freely, but changing a string cuts off the templates that
// use it.
engine::TemplateParts<RankHandler> RankHandlerParts()
{
    // Here tf1v1Rank is a list of objects while the separate Rank entry is one component; they are
    // different keys, and neither stands in for the other.
    return engine::TemplateParts<RankHandler>(engine::PartNeed::Optional)
        .Object("btnSelf", &RankHandler::btnSelf)
        .Component("playerIcon", &RankHandler::playerIcon)
        .Component("lbRank", &RankHandler::lbRank)
        .Objects("tf1v1Rank", &RankHandler::tf1v1Rank)
        .Component("Rank", &RankHandler::Rank)
        .Component("lbGuild", &RankHandler::lbGuild)
        .Component("lbMasterCount", &RankHandler::lbMasterCount)
        .Component("lbRankChange", &RankHandler::lbRankChange)
        .Component("spArrow", &RankHandler::spArrow)
        .Component("gpWyVip", &RankHandler::gpWyVip);
}

// The friend row's table is the longest, and the row made by the maker in RegisterSocialComponents
// depends on it as much as the rows placed by templates do.
engine::TemplateParts<FriendHandler> FriendHandlerParts()
{
    // Object binds the game object itself, Component a component of the type its member refers to.
    // The buttons are bound as objects, the form in which click listeners are attached, as
    // ReplayHandler::Start does with QxEventListener.
    return engine::TemplateParts<FriendHandler>(engine::PartNeed::Optional)
        .Object("btnSelf", &FriendHandler::btnSelf)
        .Component("PlayerName", &FriendHandler::PlayerName)
        .Component("GuildName", &FriendHandler::GuildName)
        .Objects("tfRank", &FriendHandler::tfRank)
        .Component("PlayerMsg", &FriendHandler::PlayerMsg)
        .Component("playerIcon", &FriendHandler::playerIcon)
        .Component("rentWeapon", &FriendHandler::rentWeapon)
        .Object("btnFunction", &FriendHandler::btnFunction)
        .Component("spFunction", &FriendHandler::spFunction)
        .Component("lbFunction", &FriendHandler::lbFunction)
        .Object("btnAgree", &FriendHandler::btnAgree)
        .Object("btnDelete", &FriendHandler::btnDelete)
        .Object("btnInvite", &FriendHandler::btnInvite)
        .Component("gridBtn", &FriendHandler::gridBtn)
        .Component("lbFunctionHint", &FriendHandler::lbFunctionHint)
        .Component("backGround", &FriendHandler::backGround)
        .Component("spSelect", &FriendHandler::spSelect)
        .Component("Rank", &FriendHandler::Rank)
        .Object("gpOrvoInfo", &FriendHandler::gpOrvoInfo)
        .Component("lbOrvoFriendName", &FriendHandler::lbOrvoFriendName)
        .Component("lbOrvoInviteReward", &FriendHandler::lbOrvoInviteReward)
        .Component("lbMasterCount", &FriendHandler::lbMasterCount)
        .Component("gpWyVip", &FriendHandler::gpWyVip);
}

engine::TemplateParts<ChatHandler> ChatHandlerParts()
{
    // Optional holds for each entry by itself, not for the L and R pairs: a template with lbTimeL
    // but no lbTimeR is still accepted, so code using these members has to test each reference
    // before use.
    return engine::TemplateParts<ChatHandler>(engine::PartNeed::Optional)
        .Component("iconHandler", &ChatHandler::iconHandler)
        .Component("lbContent", &ChatHandler::lbContent)
        .Component("lbContentSys", &ChatHandler::lbContentSys)
        .Component("lbTimeL", &ChatHandler::lbTimeL)
        .Component("lbTimeR", &ChatHandler::lbTimeR)
        .Component("spBackgroundL", &ChatHandler::spBackgroundL)
        .Component("spBackgroundR", &ChatHandler::spBackgroundR)
        .Component("spBackgroundSys", &ChatHandler::spBackgroundSys)
        .Component("LPos", &ChatHandler::LPos)
        .Component("RPos", &ChatHandler::RPos);
}

engine::TemplateParts<ChatNotiHandler> ChatNotiHandlerParts()
{
    // The leading underscore is part of these keys: a template has to write "_lbContent", and
    // "lbContent" would not match.
    return engine::TemplateParts<ChatNotiHandler>(engine::PartNeed::Optional)
        .Component("_lbContent", &ChatNotiHandler::_lbContent)
        .Component("_lbName", &ChatNotiHandler::_lbName)
        .Component("_spBackground", &ChatNotiHandler::_spBackground);
}

engine::TemplateParts<ChestHandler> ChestHandlerParts()
{
    // Unlike the other sp entries in these tables, spTime is bound as an object. The call has to
    // suit the member's type, so switching between Object and Component means changing the member
    // in the handler too.
    return engine::TemplateParts<ChestHandler>(engine::PartNeed::Optional)
        .Component("spTreasureBox", &ChestHandler::spTreasureBox)
        .Component("lbLock", &ChestHandler::lbLock)
        .Component("lbTime", &ChestHandler::lbTime)
        .Object("spTime", &ChestHandler::spTime)
        .Component("lbPrice", &ChestHandler::lbPrice)
        .Component("lbName", &ChestHandler::lbName)
        .Object("canOpenFxSource", &ChestHandler::canOpenFxSource)
        .Object("fxCountDown", &ChestHandler::fxCountDown)
        .Component("tweenCountDown", &ChestHandler::tweenCountDown);
}

engine::TemplateParts<ChestBlockHandler> ChestBlockHandlerParts()
{
    // The open and locked blocks are bound as objects, which can be switched with SetActive
    // directly, while their labels are components that take text.
    return engine::TemplateParts<ChestBlockHandler>(engine::PartNeed::Optional)
        .Component("TreasureBox", &ChestBlockHandler::TreasureBox)
        .Object("blockOpen", &ChestBlockHandler::blockOpen)
        .Object("blockLock", &ChestBlockHandler::blockLock)
        .Object("fxUnlock", &ChestBlockHandler::fxUnlock)
        .Component("lbTitle", &ChestBlockHandler::lbTitle)
        .Component("spTitle", &ChestBlockHandler::spTitle)
        .Component("lbOpen", &ChestBlockHandler::lbOpen)
        .Component("lbLock", &ChestBlockHandler::lbLock);
}

engine::TemplateParts<ChallengeHandler> ChallengeHandlerParts()
{
    // The keys mix capitals and underscores, as in "spSpReward_able" and "seBoxUnLock". They have
    // to be kept letter for letter, since a misspelt optional part is not reported as missing but
    // leaves its reference empty.
    return engine::TemplateParts<ChallengeHandler>(engine::PartNeed::Optional)
        .Component("lbTitle", &ChallengeHandler::lbTitle)
        .Component("rhRewardItem", &ChallengeHandler::rhRewardItem)
        .Object("indicator", &ChallengeHandler::indicator)
        .Object("clear", &ChallengeHandler::clear)
        .Object("btnSpecialReward", &ChallengeHandler::btnSpecialReward)
        .Component("spSpReward_disable", &ChallengeHandler::spSpReward_disable)
        .Component("spSpReward_able", &ChallengeHandler::spSpReward_able)
        .Component("spSpReward_opened", &ChallengeHandler::spSpReward_opened)
        .Component("seBoxUnLock", &ChallengeHandler::seBoxUnLock);
}

engine::TemplateParts<MailHandler> MailHandlerParts()
{
    return engine::TemplateParts<MailHandler>(engine::PartNeed::Optional)
        .Component("txtDate", &MailHandler::txtDate)
        .Component("txtContext0", &MailHandler::txtContext0)
        .Component("txtDeadTime", &MailHandler::txtDeadTime)
        .Component("rewardItem", &MailHandler::rewardItem);
}

engine::TemplateParts<NewsHandler> NewsHandlerParts()
{
    // All three parts are plain objects, so any component on them has to be looked up from the
    // object.
    return engine::TemplateParts<NewsHandler>(engine::PartNeed::Optional)
        .Object("btnNews", &NewsHandler::btnNews)
        .Object("pageNews", &NewsHandler::pageNews)
        .Object("btnBack", &NewsHandler::btnBack);
}

engine::TemplateParts<ReplayHandler> ReplayHandlerParts()
{
    // ReplayHandler tests each of these before use. A row without btnPlay, for example, still
    // shows its replay but gets no click handler, and one without lbRound just leaves out the
    // rounds.
    return engine::TemplateParts<ReplayHandler>(engine::PartNeed::Optional)
        .Object("btnPlay", &ReplayHandler::btnPlay)
        .Component("lb1pName", &ReplayHandler::lb1pName)
        .Component("lb1pRank", &ReplayHandler::lb1pRank)
        .Component("lb2pName", &ReplayHandler::lb2pName)
        .Component("lb2pRank", &ReplayHandler::lb2pRank)
        .Component("lbRound", &ReplayHandler::lbRound)
        .Component("hd1pHero", &ReplayHandler::hd1pHero)
        .Component("hd2pHero", &ReplayHandler::hd2pHero);
}

engine::TemplateParts<ReplayExpandableHandler> ReplayExpandableHandlerParts()
{
    // Each layout is itself a ReplayExpandableGroupHandler with its own table below. A template of
    // this row therefore needs both component names registered, which RegisterSocialComponents
    // does one after the other.
    return engine::TemplateParts<ReplayExpandableHandler>(engine::PartNeed::Optional)
        .Component("group1v1", &ReplayExpandableHandler::group1v1)
        .Component("group2v1", &ReplayExpandableHandler::group2v1)
        .Component("group2v2", &ReplayExpandableHandler::group2v2);
}

// The share buttons' two places beside the replay button, as two [x, y].
void ReadSharePlaces(ReplayExpandableGroupHandler& row, const json& p, engine::TemplateContext& x)
{
    // Without the key the row keeps the places it was built with; that is no error.
    const auto found = p.find("posBtnReplayShare");
    if (found == p.end())
        return;
    // The array and size tests come first because indexing a constant JSON array past its end is
    // undefined.
    const auto place = [](const json& at) {
        return at.is_array() && at.size() == 2 && at[0].is_number() && at[1].is_number();
    };
    // Everything is checked before anything is written, so a bad value leaves both places
    // untouched. [[10, -4], [60, -4]] passes, while a single [10, -4] has the right size but fails
    // because its first element is a number, not a place.
    if (!found->is_array() || found->size() != 2 || !place((*found)[0]) || !place((*found)[1])) {
        x.Error("\"posBtnReplayShare\" must be two places [x, y]");
        return;
    }
    // With the value above, place 0 becomes (10, -4) and place 1 becomes (60, -4).
    for (std::size_t i = 0; i < 2; ++i)
        row.posBtnReplayShare[i] = {(*found)[i][0].get<float>(), (*found)[i][1].get<float>()};
}

// This is the only table here with nested groups: each entry of "players" is read through the
// inner table into one APlayerUI.
engine::TemplateParts<ReplayExpandableGroupHandler> ReplayExpandableGroupHandlerParts()
{
    using Group = ReplayExpandableGroupHandler;
    using Player = Group::APlayerUI;
    // Value reads plain data instead of a part, and Custom passes the work to ReadSharePlaces,
    // which does its own checking. Note that gpWyVip is an object for these players but a
    // component in the rank and friend rows, so the entries cannot be copied from one table to
    // another.
    return engine::TemplateParts<Group>(engine::PartNeed::Optional)
        .Component("lbRound", &Group::lbRound)
        .Component("lbViewTimes", &Group::lbViewTimes)
        .Object("btnReplay", &Group::btnReplay)
        .Object("btnShare", &Group::btnShare)
        .Component("outline", &Group::outline)
        .Value("posBtnReplay", &Group::posBtnReplay)
        .Custom("posBtnReplayShare", ReadSharePlaces)
        .Groups("players", &Group::players,
                engine::TemplateParts<Player>(engine::PartNeed::Optional)
                    .Component("handler", &Player::handler)
                    .Component("spRank", &Player::spRank)
                    .Component("lbName", &Player::lbName)
                    .Component("NamePos", &Player::NamePos)
                    .Component("lbGuildName", &Player::lbGuildName)
                    .Component("lbMasterCount", &Player::lbMasterCount)
                    .Object("gpWyVip", &Player::gpWyVip));
}

} // namespace

// Can be called again: the maker is then installed anew and the guild registration runs again, but
// the guard on FriendHandler stops the rest from being registered twice.
void RegisterSocialComponents(engine::ComponentRegistry& registry)
{
    // The maker captures nothing and looks the template up only when a row is asked for, so the
    // template library need not hold the friend row's template at this point. The new row is
    // placed under the slot's transform.
    IFriendRow::InstallMaker([](engine::GameObject& slot) -> IFriendRow* {
        engine::GameObject* made =
            engine::TemplateLibrary::Shared().Instantiate(FriendHandler::PartName, &slot.GetTransform());
        // The caller gets null both when the template could not be made and when the made object
        // carries no FriendHandler.
        return made ? made->GetComponent<FriendHandler>() : nullptr;
    });
    // This stands before the guard and so runs on every call; RegisterGuildComponents has to cope
    // with repeated calls by itself.
    RegisterGuildComponents(registry);
    // One name stands for the whole batch below. FriendHandler must therefore not be registered
    // elsewhere beforehand, or all the other components here would be skipped with it.
    if (registry.Has("FriendHandler"))
        return;
    // The sound sources the versus screen's template carries.
    RegisterVoiceChatComponents(registry);
    // The hero cards and the weapon icons the rows carry.
    RegisterBattleResultComponents(registry);
    RegisterItemComponents(registry);
    // The string is the component name a template uses. A new row type needs its Parts function
    // above and a line here; the table alone has no effect.
    registry.Register<RankNum>("RankNum", RankNumParts().Reader());
    registry.Register<RankHandler>("RankHandler", RankHandlerParts().Reader());
    registry.Register<FriendHandler>("FriendHandler", FriendHandlerParts().Reader());
    registry.Register<ChatHandler>("ChatHandler", ChatHandlerParts().Reader());
    registry.Register<ChatNotiHandler>("ChatNotiHandler", ChatNotiHandlerParts().Reader());
    // Panels differ from rows in that their table belongs to the class, so a new panel part is
    // added there and not in this list.
    registry.Register<PanelChat>("PanelChat", PanelChat::Parts().Reader());
    registry.Register<PanelFriend>("PanelFriend", PanelFriend::Parts().Reader());
    registry.Register<PanelFriendAdd>("PanelFriendAdd", PanelFriendAdd::Parts().Reader());
    registry.Register<PanelFriendInvite>("PanelFriendInvite", PanelFriendInvite::Parts().Reader());
    registry.Register<PanelReplay>("PanelReplay", PanelReplay::Parts().Reader());
    registry.Register<ReplayHandler>("ReplayHandler", ReplayHandlerParts().Reader());
    registry.Register<PanelMail>("PanelMail", PanelMail::Parts().Reader());
    registry.Register<MailHandler>("MailHandler", MailHandlerParts().Reader());
    registry.Register<PanelRename>("PanelRename", PanelRename::Parts().Reader());
    registry.Register<PanelRankResult>("PanelRankResult", PanelRankResult::Parts().Reader());
    // The one name here that differs from its class: templates say "PanelPlayerInfo", without
    // "Screen".
    registry.Register<PanelPlayerInfoScreen>("PanelPlayerInfo", PanelPlayerInfoScreen::Parts().Reader());
    registry.Register<ChestHandler>("ChestHandler", ChestHandlerParts().Reader());
    registry.Register<ChestBlockHandler>("ChestBlockHandler", ChestBlockHandlerParts().Reader());
    registry.Register<PanelPvpReward>("PanelPvpReward", PanelPvpReward::Parts().Reader());
    registry.Register<ChallengeHandler>("ChallengeHandler", ChallengeHandlerParts().Reader());
    registry.Register<PanelPvpEvent>("PanelPvpEvent", PanelPvpEvent::Parts().Reader());
    registry.Register<PanelshowVs>("PanelshowVs", PanelshowVs::Parts().Reader());
    registry.Register<NewsHandler>("NewsHandler", NewsHandlerParts().Reader());
    registry.Register<ReplayExpandableHandler>("ReplayExpandableHandler", ReplayExpandableHandlerParts().Reader());
    registry.Register<ReplayExpandableGroupHandler>("ReplayExpandableGroupHandler",
                                                   ReplayExpandableGroupHandlerParts().Reader());
}

} // namespace game
