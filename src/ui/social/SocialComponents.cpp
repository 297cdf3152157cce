#include "ui/social/SocialComponents.h"

#include "engine/audio/AudioSource.h"
#include "ui/items/HeroBigHandler.h"
#include "ui/items/HeroHandler.h"
#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/templates/TemplateReferences.h"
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
    TACTICS_COMPONENT(gpWyVip);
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
    TACTICS_COMPONENT(gpWyVip);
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
    TACTICS_COMPONENT(gpWyVip);
    TACTICS_OBJECT(_btnBack);
    TACTICS_OBJECT(_btnSubmit);
    TACTICS_OBJECT(_btnFriendInfo);
    TACTICS_COMPONENT(_scrollView);
    TACTICS_COMPONENT(_scPanel);
    TACTICS_COMPONENT(_inputRoot);
}

void ReadPanelFriend(PanelFriend& row, const json& p, engine::TemplateContext& x)
{
    TACTICS_OBJECT(thisPanel);
    TACTICS_COMPONENT(lbNoMsgTip);
    TACTICS_OBJECT(btnBack);
    TACTICS_OBJECT(page_topAnchor);
    TACTICS_OBJECT(PopTalkMessage);
    TACTICS_OBJECTS(btnClosePop);
    TACTICS_OBJECT(btnOfficial);
    TACTICS_COMPONENT(svFriendList);
    TACTICS_COMPONENT(playerHandler);
    TACTICS_COMPONENT(lbFriendCount);
    TACTICS_OBJECT(scrollMover);
    TACTICS_OBJECT(btnFriend);
    TACTICS_OBJECT(btnGuild);
    TACTICS_OBJECT(social);
    TACTICS_OBJECT(social_big5);
    TACTICS_OBJECT(social_cn);
    TACTICS_OBJECT(btnOrvo);
    TACTICS_OBJECT(page_Friend);
    TACTICS_OBJECT(page_Orvo);
    TACTICS_COMPONENT(lbPlayerName);
    TACTICS_COMPONENT(lbMasterCount);
    TACTICS_COMPONENT(lbRank);
    TACTICS_COMPONENT(lbWin);
    TACTICS_COMPONENT(lbHero);
    TACTICS_COMPONENT(lbMinion);
    TACTICS_COMPONENT(lbRankNum);
    TACTICS_COMPONENT(lbSeason);
    TACTICS_COMPONENT(lbLife);
    TACTICS_OBJECTS(tf1v1Rank);
    TACTICS_OBJECTS(tf1v1Stars);
    TACTICS_COMPONENT(HeroBig);
    TACTICS_OBJECT(btnSort);
    TACTICS_OBJECT(BtnGroup);
    TACTICS_OBJECT(btnAddFriend);
    TACTICS_OBJECT(btnDeleteFriend);
    TACTICS_OBJECT(btnCancel);
    TACTICS_OBJECT(btnRefresh);
    TACTICS_COMPONENT(seFriendPK);
    TACTICS_COMPONENT(seFriendDel);
}

void ReadPanelFriendAdd(PanelFriendAdd& row, const json& p, engine::TemplateContext& x)
{
    TACTICS_OBJECT(btnBack);
    TACTICS_OBJECT(btnRefresh);
    TACTICS_OBJECT(btnOrvo);
    TACTICS_OBJECT(btnOfficial);
    TACTICS_COMPONENT(lbTitle);
    TACTICS_COMPONENT(lbNoMsgTip);
    TACTICS_COMPONENT(svFriendList);
    TACTICS_COMPONENT(gridBtn);
    TACTICS_COMPONENT(_inputLbTitle);
    TACTICS_COMPONENT(_inputLbContent);
    TACTICS_COMPONENT(_inputPageInpbox);
    TACTICS_OBJECT(_inputPageBtnCheck);
}

void ReadPanelFriendInvite(PanelFriendInvite& row, const json& p, engine::TemplateContext& x)
{
    TACTICS_OBJECTS(_InvitePageIcon);
    TACTICS_COMPONENT(_InvitePageTitle);
    TACTICS_COMPONENT(_InvitePageMsg);
    TACTICS_OBJECT(_InvitePageBtnYes);
    TACTICS_OBJECT(_InvitePageBtnNo);
    TACTICS_COMPONENT(seYesNO);
}

void ReadPanelReplay(PanelReplay& row, const json& p, engine::TemplateContext& x)
{
    TACTICS_OBJECT(topAnchor);
    TACTICS_OBJECT(page_topAnchor);
    TACTICS_COMPONENT(svReplaylist);
    TACTICS_OBJECT(btnPlayOrg);
    TACTICS_OBJECTS(btnPlay);
    TACTICS_OBJECT(btnBack);
}

void ReadPanelMail(PanelMail& row, const json& p, engine::TemplateContext& x)
{
    TACTICS_OBJECT(btnBack);
    TACTICS_OBJECT(btnALLReceive);
    TACTICS_OBJECT(noMsgTip);
    TACTICS_COMPONENT(MailScrollView);
}

void ReadChestHandler(ChestHandler& row, const json& p, engine::TemplateContext& x)
{
    TACTICS_COMPONENT(spTreasureBox);
    TACTICS_COMPONENT(lbLock);
    TACTICS_COMPONENT(lbTime);
    TACTICS_OBJECT(spTime);
    TACTICS_COMPONENT(lbPrice);
    TACTICS_COMPONENT(lbName);
    TACTICS_OBJECT(canOpenFxSource);
    TACTICS_OBJECT(fxCountDown);
    TACTICS_COMPONENT(tweenCountDown);
}

void ReadChestBlockHandler(ChestBlockHandler& row, const json& p, engine::TemplateContext& x)
{
    TACTICS_COMPONENT(TreasureBox);
    TACTICS_OBJECT(blockOpen);
    TACTICS_OBJECT(blockLock);
    TACTICS_OBJECT(fxUnlock);
    TACTICS_COMPONENT(lbTitle);
    TACTICS_COMPONENT(spTitle);
    TACTICS_COMPONENT(lbOpen);
    TACTICS_COMPONENT(lbLock);
}

void ReadPanelPvpReward(PanelPvpReward& row, const json& p, engine::TemplateContext& x)
{
    TACTICS_COMPONENTS(chestHandler);
    TACTICS_COMPONENTS(dropChest);
    TACTICS_COMPONENT(dropRoot);
    TACTICS_COMPONENTS(chestBlock);
    TACTICS_COMPONENT(lbTitle);
    TACTICS_COMPONENT(lbUnlock);
    TACTICS_OBJECT(btnBack);
    TACTICS_OBJECT(BtnPopInfo);
    TACTICS_OBJECT(BtnClosePop);
    TACTICS_OBJECT(InfoPage);
    TACTICS_OBJECT(TutorialPage);
    TACTICS_OBJECT(TutorialtextPage);
    TACTICS_COMPONENT(TutorialtextScroll);
    TACTICS_OBJECTS(TutorialText);
    TACTICS_OBJECTS(btnTUT);
    TACTICS_COMPONENT(seChestDrag);
    TACTICS_COMPONENT(seChestDrop);
}

void ReadChallengeHandler(ChallengeHandler& row, const json& p, engine::TemplateContext& x)
{
    TACTICS_COMPONENT(lbTitle);
    TACTICS_COMPONENT(rhRewardItem);
    TACTICS_OBJECT(indicator);
    TACTICS_OBJECT(clear);
    TACTICS_OBJECT(btnSpecialReward);
    TACTICS_COMPONENT(spSpReward_disable);
    TACTICS_COMPONENT(spSpReward_able);
    TACTICS_COMPONENT(spSpReward_opened);
    TACTICS_COMPONENT(seBoxUnLock);
}

void ReadPanelPvpEvent(PanelPvpEvent& row, const json& p, engine::TemplateContext& x)
{
    TACTICS_OBJECT(btnBack);
    TACTICS_OBJECT(topAnchor);
    TACTICS_COMPONENT(PvpEventTitle);
    TACTICS_COMPONENT(lbCountdownTime);
    TACTICS_COMPONENT(lbEndTime);
    TACTICS_OBJECT(pageStageList);
    TACTICS_OBJECT(btnPvpEventStart);
    TACTICS_OBJECT(groupBuy);
    TACTICS_OBJECT(btnBuyStageEnergy);
    TACTICS_OBJECT(btnBuyStageDaimond);
    TACTICS_OBJECT(btnJoinFree);
    TACTICS_COMPONENT(InfoPage);
    TACTICS_OBJECT(btnPvpEventInfo);
    TACTICS_COMPONENT(lbTitle);
    TACTICS_COMPONENT(lbInfoText);
    TACTICS_OBJECTS(loseObj);
    TACTICS_COMPONENT(heroHandler);
    TACTICS_COMPONENT(scrollviewMission);
    TACTICS_OBJECT(btnEnterStage);
    TACTICS_OBJECT(btnCollectAllReward);
}

void ReadPanelPlayerInfo(PanelPlayerInfoScreen& row, const json& p, engine::TemplateContext& x)
{
    TACTICS_OBJECT(btn01);
    TACTICS_OBJECT(btn02);
    TACTICS_OBJECT(btn03);
    TACTICS_OBJECT(btn04);
    TACTICS_OBJECT(btn05);
    TACTICS_OBJECT(Spriteback);
    TACTICS_OBJECT(selectIndicator);
    TACTICS_COMPONENT(psIndicator);
    TACTICS_COMPONENTS(uiIndicator);
    TACTICS_OBJECT(PageInfo);
    TACTICS_OBJECT(PageWPCT);
    TACTICS_OBJECT(PageREPLAY);
    TACTICS_OBJECT(PageTop);
    TACTICS_OBJECT(FirstPart);
    TACTICS_OBJECT(SecondPart);
    TACTICS_OBJECT(topAnchor);
    TACTICS_OBJECT(page_topAnchor);
    TACTICS_OBJECT(btnBack);
    TACTICS_OBJECT(btnInfoPage);
    TACTICS_OBJECT(btnOpenRankResult);
    TACTICS_OBJECT(btnChangeHero);
    TACTICS_COMPONENT(infoPage);
    TACTICS_COMPONENT(Hero);
    TACTICS_COMPONENTS(FreeModeHero);
    TACTICS_OBJECT(gpWyVip);
    TACTICS_OBJECT(Group_friendInfo);
    TACTICS_OBJECT(Group_btnRank);
    TACTICS_OBJECT(RankInfo);
    TACTICS_COMPONENT(svRankList);
    TACTICS_COMPONENT(vhiReplaylist);
    TACTICS_COMPONENT(lbNoReplayTip);
    TACTICS_OBJECT(replayExpandableHandlerTemplate);
    TACTICS_COMPONENT(Label_Title);
    TACTICS_COMPONENT(Label_CountDay);
    TACTICS_COMPONENT(Label_Back01);
    TACTICS_COMPONENT(Label_Back02);
    TACTICS_COMPONENT(Label_Back03);
    TACTICS_COMPONENT(txtPlayerName);
    TACTICS_COMPONENT(lbMasterCount);
    TACTICS_COMPONENT(spRank1v1);
    TACTICS_COMPONENT(Label_1v1Level);
    TACTICS_COMPONENT(Label_1v1Score);
    TACTICS_COMPONENT(Label_1v1RankNum);
    TACTICS_OBJECTS(tf1v1Rank);
    TACTICS_OBJECTS(tf1v1Stars);
    TACTICS_COMPONENT(Label_Num01);
    TACTICS_COMPONENT(Label_Num02);
    TACTICS_COMPONENT(Label_Num03);
    TACTICS_COMPONENT(Label_Num04);
    TACTICS_COMPONENT(Label_Num05);
    // The template names the portraits as the screen's code does.
    values::ComponentRefs(p, "HeroHandler", x, row.HeroHandlers);
    TACTICS_COMPONENTS(HeroWins);
}

void ReadPanelRankResult(PanelRankResult& row, const json& p, engine::TemplateContext& x)
{
    TACTICS_COMPONENT(lbTitle);
    TACTICS_COMPONENT(lbContent);
    TACTICS_OBJECT(RankGrade);
    TACTICS_OBJECT(TreasureBox);
    TACTICS_OBJECT(btnClose);
    TACTICS_OBJECTS(goGrade);
}

void ReadPanelRename(PanelRename& row, const json& p, engine::TemplateContext& x)
{
    TACTICS_COMPONENT(_reNamePagelbName);
    TACTICS_COMPONENT(_reNamePagelbTip);
    TACTICS_COMPONENT(_reNamePageContent);
    TACTICS_OBJECT(_reNamePageBtnCheck);
    TACTICS_OBJECT(_reNamePageBtnAuto);
    TACTICS_OBJECT(_reNameBtnBack);
}

void ReadPanelshowVs(PanelshowVs& row, const json& p, engine::TemplateContext& x)
{
    TACTICS_OBJECT(btnBack);
    TACTICS_OBJECT(page_topAnchor);
    TACTICS_OBJECT(AniRolling);
    TACTICS_COMPONENT(MatchTime);
    TACTICS_COMPONENT(audioHeroSlide);
}

void ReadMailHandler(MailHandler& row, const json& p, engine::TemplateContext& x)
{
    TACTICS_COMPONENT(txtDate);
    TACTICS_COMPONENT(txtContext0);
    TACTICS_COMPONENT(txtDeadTime);
    TACTICS_COMPONENT(rewardItem);
}

void ReadNewsHandler(NewsHandler& row, const json& p, engine::TemplateContext& x)
{
    TACTICS_OBJECT(btnNews);
    TACTICS_OBJECT(pageNews);
    TACTICS_OBJECT(btnBack);
}

void ReadReplayHandler(ReplayHandler& row, const json& p, engine::TemplateContext& x)
{
    TACTICS_OBJECT(btnPlay);
    TACTICS_COMPONENT(lb1pName);
    TACTICS_COMPONENT(lb1pRank);
    TACTICS_COMPONENT(lb2pName);
    TACTICS_COMPONENT(lb2pRank);
    TACTICS_COMPONENT(lbRound);
    TACTICS_COMPONENT(hd1pHero);
    TACTICS_COMPONENT(hd2pHero);
}

void ReadReplayExpandableHandler(ReplayExpandableHandler& row, const json& p, engine::TemplateContext& x)
{
    TACTICS_COMPONENT(group1v1);
    TACTICS_COMPONENT(group2v1);
    TACTICS_COMPONENT(group2v2);
}

void ReadReplayGroup(ReplayExpandableGroupHandler& row, const json& p, engine::TemplateContext& x)
{
    TACTICS_COMPONENT(lbRound);
    TACTICS_COMPONENT(lbViewTimes);
    TACTICS_OBJECT(btnReplay);
    TACTICS_OBJECT(btnShare);
    TACTICS_COMPONENT(outline);
    if (auto at = values::Vec2(p, "posBtnReplay", x))
        row.posBtnReplay = *at;
    if (auto found = p.find("posBtnReplayShare"); found != p.end() && found->is_array() && found->size() == 2)
        for (std::size_t i = 0; i < 2; ++i)
            if ((*found)[i].is_array() && (*found)[i].size() == 2)
                row.posBtnReplayShare[i] = {(*found)[i][0].get<float>(), (*found)[i][1].get<float>()};
    const auto slots = p.find("players");
    if (slots == p.end() || !slots->is_array())
        return;
    row.players.resize(slots->size());
    for (std::size_t i = 0; i < slots->size(); ++i) {
        const json& slot = (*slots)[i];
        ReplayExpandableGroupHandler::APlayerUI& ui = row.players[i];
        values::ComponentRef(slot, "handler", x, ui.handler);
        values::ComponentRef(slot, "spRank", x, ui.spRank);
        values::ComponentRef(slot, "lbName", x, ui.lbName);
        values::ComponentRef(slot, "NamePos", x, ui.NamePos);
        values::ComponentRef(slot, "lbGuildName", x, ui.lbGuildName);
        values::ComponentRef(slot, "lbMasterCount", x, ui.lbMasterCount);
        values::ObjectRef(slot, "gpWyVip", x, ui.gpWyVip);
    }
}

} // namespace

void RegisterSocialComponents(engine::ComponentRegistry& registry)
{
    IFriendRow::InstallMaker([](engine::GameObject& slot) -> IFriendRow* {
        engine::GameObject* made =
            engine::TemplateLibrary::Shared().Instantiate(FriendHandler::PartName, &slot.GetTransform());
        return made ? made->GetComponent<FriendHandler>() : nullptr;
    });
    RegisterGuildComponents(registry);
    if (registry.Has("FriendHandler"))
        return;
    // The sound sources the versus screen's template carries.
    RegisterVoiceChatComponents(registry);
    // The hero cards and the weapon icons the rows carry.
    RegisterBattleResultComponents(registry);
    RegisterItemComponents(registry);
    registry.Register<RankNum>("RankNum", ReadRankNum);
    registry.Register<RankHandler>("RankHandler", ReadRankHandler);
    registry.Register<FriendHandler>("FriendHandler", ReadFriendHandler);
    registry.Register<ChatHandler>("ChatHandler", ReadChatHandler);
    registry.Register<ChatNotiHandler>("ChatNotiHandler", ReadChatNotiHandler);
    registry.Register<PanelChat>("PanelChat", ReadPanelChat);
    registry.Register<PanelFriend>("PanelFriend", ReadPanelFriend);
    registry.Register<PanelFriendAdd>("PanelFriendAdd", ReadPanelFriendAdd);
    registry.Register<PanelFriendInvite>("PanelFriendInvite", ReadPanelFriendInvite);
    registry.Register<PanelReplay>("PanelReplay", ReadPanelReplay);
    registry.Register<ReplayHandler>("ReplayHandler", ReadReplayHandler);
    registry.Register<PanelMail>("PanelMail", ReadPanelMail);
    registry.Register<MailHandler>("MailHandler", ReadMailHandler);
    registry.Register<PanelRename>("PanelRename", ReadPanelRename);
    registry.Register<PanelRankResult>("PanelRankResult", ReadPanelRankResult);
    registry.Register<PanelPlayerInfoScreen>("PanelPlayerInfo", ReadPanelPlayerInfo);
    registry.Register<ChestHandler>("ChestHandler", ReadChestHandler);
    registry.Register<ChestBlockHandler>("ChestBlockHandler", ReadChestBlockHandler);
    registry.Register<PanelPvpReward>("PanelPvpReward", ReadPanelPvpReward);
    registry.Register<ChallengeHandler>("ChallengeHandler", ReadChallengeHandler);
    registry.Register<PanelPvpEvent>("PanelPvpEvent", ReadPanelPvpEvent);
    registry.Register<PanelshowVs>("PanelshowVs", ReadPanelshowVs);
    registry.Register<NewsHandler>("NewsHandler", ReadNewsHandler);
    registry.Register<ReplayExpandableHandler>("ReplayExpandableHandler", ReadReplayExpandableHandler);
    registry.Register<ReplayExpandableGroupHandler>("ReplayExpandableGroupHandler", ReadReplayGroup);
}

#undef TACTICS_OBJECT
#undef TACTICS_COMPONENT
#undef TACTICS_OBJECTS
#undef TACTICS_COMPONENTS

} // namespace game
