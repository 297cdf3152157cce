/*
 * Runs the battle result screen as a small state machine with the modes Result, Rank and Gameset.
 * OnSetActive stores the battle's outcome in a static, OnPanelEnable starts in Result mode, and
 * SetBattleSubMode marks the panel dirty so that OnPanelDirty draws the page of the current mode.
 * Timed work runs as coroutines: timers and page changes go to GetWorker(), while the reward
 * reveal is queued step by step on sequence_. A ranked fight moves to the Rank page by itself
 * after two seconds; otherwise the Next button leads on. lockNext holds back clicks on it while a
 * page is still playing.
 */
#include "ui/battle/result/PanelBattleSub.h"

#include "rules/board/BattleGlobal.h"
#include "rules/board/BattlePlayer.h"
#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"
#include "battle/GameGlobal.h"
#include "battle/ManagerReplay.h"
#include "battle/SceneBattle.h"
#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "core/QxWaitForCondition.h"
#include "core/QxWaitForSeconds.h"
#include "design/GameData.h"
#include "design/GameDefTypes.h"
#include "design/PanelUiDefine.h"
#include "design/StageDataPacket.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "engine/templates/TemplateParts.h"
#include "player/equip/ManagerHero.h"
#include "player/platform/ManagerOrvoGame.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/MatchPlayer.h"
#include "player/profile/PlayerGlobal.h"
#include "player/profile/StageManager.h"
#include "player/social/ManagerFriend.h"
#include "scenes/MissionNoteParam.h"
#include "scenes/MsgboxAck.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "scenes/SceneGlobal.h"
#include "scenes/SceneServices.h"
#include "ui/battle/hud/PanelBattle.h"
#include "ui/battle/result/BattlePlayerHandler.h"
#include "ui/battle/result/ResultObjects.h"
#include "panels/AnimateList.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "panels/UIEffectTriggers.h"
#include "panels/WidgetNeighbours.h"

#include <glm/vec3.hpp>

#include <algorithm>

namespace game {

using result_objects::Show;

namespace {

// Matched against the reward type of list entries and cards. Exp is filtered out before the cards
// are filled; the other three pick the sound a card makes in PlayRewardCards.
constexpr int RewardTypeCrafting = 5;
constexpr int RewardTypeUpgradeStone = 6;
constexpr int RewardTypeMoney = 7;
constexpr int RewardTypeExp = 12;
constexpr int FightAdventure = ManagerMatch::FIGHT_HERO_ADVENTURE;
constexpr int FightDaily = ManagerMatch::FIGHT_DAILY;
// The values winType takes in BattleSubPram. With a value outside these three, OnPanelDirty logs a
// warning and shows no page.
constexpr int WinTypeWin = 2;
constexpr int WinTypeLose = 1;
constexpr int WinTypeDraw = 0;
// Tween ids of the fade-in and the rank page's opening.
constexpr int FadeInTween = 0x5B5B0001;
// The box that tells the player the timeline posts went out.
constexpr int TimelinePostedText = 44;
using Feed = ManagerOrvoGame::eTimeLineFeedNo;

// Many parts are optional in Parts(), so an empty reference is a normal case here and in the
// helpers below: they do nothing then, and callers need no check of their own.
void SetPanelAlpha(const engine::Ref<engine::UIPanel>& panel, float alpha)
{
    if (engine::UIPanel* found = panel.Get())
        found->SetAlpha(alpha);
}

void SetScale(engine::GameObject* object, const glm::vec3& scale)
{
    if (object)
        object->GetTransform().SetLocalScale(scale);
}

void SetLocalY(engine::GameObject* object, float y)
{
    result_objects::SetLocalAxis(object, 1, y);
}

// Switches clicks on or off without hiding the object. It works through the UIWidget on that same
// object; where there is none, nothing changes.
void SetCollider(const engine::Ref<engine::GameObject>& object, bool enabled)
{
    if (engine::GameObject* found = object.Get())
        if (auto* widget = found->GetComponent<engine::UIWidget>())
            widget->SetCollider(enabled);
}

bool RankMode()
{
    return FightTypes::isRankMode(ManagerMatch::Instance()->FightType());
}

bool TwoPlayerFight(int fightType)
{
    return FightTypes::isTwoPlayer(fightType);
}

bool FourPlayerFight(int fightType)
{
    return FightTypes::isFourPlayer(fightType);
}

// The grid lays its cells out from its own origin to the right; the page's
// buttons and reward cards stand centred on it instead, so that a third one
// is not cut off at the frame's right edge.
void CentreRow(engine::UIGrid& grid)
{
    // Inactive children count only if the grid does not hide them, since a hidden one takes up no
    // cell in the row.
    int shown = 0;
    for (engine::Transform* child : grid.GetTransform().Children())
        shown += !grid.hideInactive || child->GetGameObject().ActiveSelf();
    // Half the distance between the first and last cell. With cellWidth 100 and three cells at 0,
    // 100 and 200 the shift is -100, giving -100, 0 and 100. The max keeps an empty grid at zero
    // instead of minus one cell; a single cell stays put as well.
    const float shift = -grid.cellWidth * static_cast<float>(std::max(shown - 1, 0)) / 2.0f;
    // The shift is added to the current position, so it must be applied once per layout. That is
    // why CentreRow is hooked to the grid's onReposition and not called freely.
    for (engine::Transform* child : grid.GetTransform().Children()) {
        glm::vec3 position = child->LocalPosition();
        position.x += shift;
        child->SetLocalPosition(position);
    }
}

} // namespace

// Mode and result are statics and so outlive a single panel object; without this reset the next
// panel would start out with the last battle's values.
void PanelBattleSub::ResetStatics()
{
    _battleSubMode = eBattleSubMode::None;
    _battleSubPram.reset();
}

const engine::TemplateParts<PanelBattleSub>& PanelBattleSub::Parts()
{
    constexpr auto optional = engine::PartNeed::Optional;
    // Built on the first call and shared by later ones. The strings tie template part names to
    // members, so renaming a part means changing it here too. Parts marked optional may be absent,
    // which is why the code tests them before use.
    static const auto parts =
        engine::TemplateParts<PanelBattleSub>()
            .Object("btnNext", &PanelBattleSub::btnNext)
            .Object("WinPage", &PanelBattleSub::WinPage)
            .Object("LosePage", &PanelBattleSub::LosePage)
            .Object("RankPage", &PanelBattleSub::RankPage)
            .Object("GamesetPage", &PanelBattleSub::GamesetPage)
            .Object("UnlockPage", &PanelBattleSub::UnlockPage, optional)
            .Component("panelWin", &PanelBattleSub::panelWin, optional)
            .Component("panelLose", &PanelBattleSub::panelLose, optional)
            .Component("panelRank", &PanelBattleSub::panelRank, optional)
            .Object("panelWinScaleOut", &PanelBattleSub::panelWinScaleOut, optional)
            .Objects("rankLevels", &PanelBattleSub::rankLevels, engine::PartCount::Exactly(30))
            .Object("romeNumber", &PanelBattleSub::romeNumber, optional)
            .Objects("tfStars", &PanelBattleSub::tfStars, engine::PartCount::Exactly(3))
            .Object("root_symbol_default", &PanelBattleSub::root_symbol_default, optional)
            .Object("root_symbol_old", &PanelBattleSub::root_symbol_old, optional)
            .Object("root_symbol_downgrade", &PanelBattleSub::root_symbol_downgrade, optional)
            .Object("root_symbol_upgrade", &PanelBattleSub::root_symbol_upgrade, optional)
            .Objects("symbol_default", &PanelBattleSub::symbol_default, engine::PartCount::Exactly(6))
            .Objects("symbol_old", &PanelBattleSub::symbol_old, engine::PartCount::Exactly(6))
            .Objects("symbol_downgrade", &PanelBattleSub::symbol_downgrade, engine::PartCount::Exactly(6))
            .Objects("symbol_upgrade", &PanelBattleSub::symbol_upgrade, engine::PartCount::Exactly(6))
            .Components("BattlePlayer", &PanelBattleSub::BattlePlayer, engine::PartCount::Exactly(Rows))
            .Object("objYouWin", &PanelBattleSub::objYouWin, optional)
            .Object("objYouLose", &PanelBattleSub::objYouLose, optional)
            .Object("btnLeave", &PanelBattleSub::btnLeave)
            .Object("btnNextBattle", &PanelBattleSub::btnNextBattle)
            .Object("btnReplay", &PanelBattleSub::btnReplay)
            .Component("gridBtn", &PanelBattleSub::gridBtn, optional)
            .Object("rewardObj", &PanelBattleSub::rewardObj, optional)
            .Component("rewardGrid", &PanelBattleSub::rewardGrid, optional)
            .Components("rewardItems", &PanelBattleSub::rewardItems)
            .Component("spExpLine", &PanelBattleSub::spExpLine)
            .Components("fxExpLine", &PanelBattleSub::fxExpLine, optional)
            .Component("lbRankPoint", &PanelBattleSub::lbRankPoint)
            .Component("lbExp", &PanelBattleSub::lbExp, optional)
            .Component("lbExpAdd", &PanelBattleSub::lbExpAdd, optional)
            .Object("fxLevelUp", &PanelBattleSub::fxLevelUp, optional)
            .Component("blackbg", &PanelBattleSub::blackbg, optional)
            .Component("blurbg", &PanelBattleSub::blurbg, optional)
            .Object("blur", &PanelBattleSub::blur, optional)
            .Object("expBarGroup", &PanelBattleSub::expBarGroup, optional)
            .Objects("rewardFx", &PanelBattleSub::rewardFx, optional)
            .Component("advStarGroup", &PanelBattleSub::advStarGroup, optional)
            .Objects("advStars", &PanelBattleSub::advStars, optional)
            .Components("se", &PanelBattleSub::se, optional)
            .Component("seStarShow", &PanelBattleSub::seStarShow, optional)
            .Component("seStarHide", &PanelBattleSub::seStarHide, optional)
            .Component("ac_rankShow", &PanelBattleSub::ac_rankShow, optional)
            .Component("ac_rankDowngrade", &PanelBattleSub::ac_rankDowngrade, optional)
            .Components("ac_rankUpgrade", &PanelBattleSub::ac_rankUpgrade, optional)
            .Component("lbUnconfirmed", &PanelBattleSub::lbUnconfirmed)
            .Component("lbLoseTitle", &PanelBattleSub::lbLoseTitle, optional)
            .Object("btnOrvoTimeline", &PanelBattleSub::btnOrvoTimeline, optional);
    return parts;
}

std::vector<std::string> PanelBattleSub::MissingParts() const
{
    return Parts().Missing(*this);
}

void PanelBattleSub::OnSetActive(bool active, const std::any& value)
{
    // Without a value the earlier result is kept and the HUD is not told, so a plain show or hide
    // cannot wipe out a stored battle.
    if (!value.has_value())
        return;
    // The result is stored before the HUD hears of the battle's end. A value of another type
    // leaves the stored result as it was and returns early.
    if (const auto* param = std::any_cast<BattleSubPram>(&value))
        _battleSubPram = *param;
    else {
        Log::Warn("{0} was opened with a value that is no battle result", PanelName);
        return;
    }
    if (active) {
        if (PanelBattle* hud = PanelManager::Instance()->GetPanel<PanelBattle>(PanelBattle::PanelName))
            hud->OnBattleEnd();
    }
}

void PanelBattleSub::OnPanelAwake()
{
    SetUIStringType(PanelUiDefine::PANEL_BATTLE_SUB);
    // Wires a button to a member function and skips a part that is absent. The closure holds this,
    // so the handlers rely on the panel living as long as its buttons.
    auto bind = [this](const engine::Ref<engine::GameObject>& object, void (PanelBattleSub::*handler)(engine::GameObject&)) {
        if (engine::GameObject* button = object.Get())
            UIEvent(*button)->onClick = [this, handler](engine::GameObject& btn) { (this->*handler)(btn); };
    };
    bind(btnNext, &PanelBattleSub::OnNext);
    bind(btnLeave, &PanelBattleSub::OnLeave);
    bind(btnReplay, &PanelBattleSub::OnReplay);
    bind(btnNextBattle, &PanelBattleSub::OnNextBattle);
    // Stays hidden until AddTimelineFeed has something to post.
    if (btnOrvoTimeline) {
        bind(btnOrvoTimeline, &PanelBattleSub::OnSendTimeline);
        Show(btnOrvoTimeline, false);
    }
    SetButtonText(btnNext.Get(), GameData::GetCommonString(NextCaption));
}

void PanelBattleSub::OnPanelEnable()
{
    // What a former showing left running does not carry over.
    GetWorker().Clear();
    // The reward steps get a worker of their own, because SetRewards queues them one behind
    // another; a fresh one starts with no steps left from a former showing.
    sequence_ = CreateWorker();
    SetBattleSubMode(eBattleSubMode::Result);
    // coFadeIn takes the current alphas as its targets. Starting it during a running fade would
    // read half-faded values and leave the background too faint for good.
    if (!engine::TweenManager::Default().IsTweening(FadeInTween))
        GetWorker() + RoutinePtr(coFadeIn());
    // The pages start out invisible; ShowWin and ShowLose raise their own panel to 1 when the
    // dirty panel is drawn. That drawing has to come after this method, or these lines would blank
    // the page again.
    SetPanelAlpha(panelLose, 0.0f);
    SetPanelAlpha(panelWin, 0.0f);
    SetPanelAlpha(panelRank, 0.0f);
    if (engine::UIWidget* stars = advStarGroup.Get()) {
        stars->SetAlpha(0.0f);
        stars->GetGameObject().SetActive(false);
    }
    Show(expBarGroup, false);
    // coRaiseWinPage may have left the page at its raised height after an earlier adventure win.
    SetLocalY(WinPage.Get(), WinPageY);
    Show(lbUnconfirmed ? engine::Ref<engine::GameObject>(&lbUnconfirmed->GetGameObject()) : nullptr, false);
    // Next stays locked for 3 seconds, or for 6 in a ranked fight, where the page changes by
    // itself after 2 seconds and the bar follows 4 seconds later.
    lockNext = true;
    GetWorker() + RoutinePtr(coUnlockNextAfter(RankMode() ? 6.0f : 3.0f));
    TimelineList.clear();
}

Task PanelBattleSub::coUnlockNextAfter(float seconds)
{
    // These timers do not cancel one another: if several are running, the first to end opens the
    // lock.
    co_yield QxWaitForSeconds(seconds);
    lockNext = false;
}

Task PanelBattleSub::coFadeIn()
{
    engine::UIWidget* black = blackbg.Get();
    engine::UIWidget* blurred = blurbg.Get();
    // The alphas found here are the end values of the fade. A background with alpha 0.6 is at 0.3
    // halfway through, when v is 0.5, and ends at 0.6 again.
    const float blackAlpha = black ? black->Alpha() : 0.0f;
    const float blurAlpha = blurred ? blurred->Alpha() : 0.0f;
    SetCollider(btnNext, false);
    Show(blur, false);
    // The tween runs on its own and may outlast the widgets, so its closure holds references that
    // are looked up on each step, not raw pointers.
    engine::Ref<engine::UIWidget> blackRef(black), blurRef(blurred);
    auto fade = engine::TweenManager::Default().To(0.0f, 1.0f, 1.0f, [=](const float& v) {
        if (engine::UIWidget* shown = blackRef.Get())
            shown->SetAlpha(blackAlpha * v);
        if (engine::UIWidget* shown = blurRef.Get())
            shown->SetAlpha(blurAlpha * v);
    });
    // The id is what OnPanelEnable asks for to see whether a fade is still running.
    fade->SetId(FadeInTween);
    // Must match the tween's duration of one second: the blur appears and Next takes clicks once
    // the background has its full alpha.
    co_yield QxWaitForSeconds(1.0f);
    Show(blur, true);
    SetCollider(btnNext, true);
}

// Changes the page by marking the panel dirty; the drawing itself is left to OnPanelDirty. Set the
// mode through here, since writing the static alone would not redraw anything.
void PanelBattleSub::SetBattleSubMode(eBattleSubMode mode)
{
    _battleSubMode = mode;
    MarkUIDirty();
}

// Takes a snapshot of level and experience to compare with later. It has to run before the
// battle's gains are credited, because ShowWin reports a level-up when the current level is above
// prevLv.
void PanelBattleSub::SetBattleStartExp()
{
    const PlayerGlobal* player = PlayerGlobal::Instance();
    prevLv = player->level();
    prevExp = player->exp();
    prevExpBottom = player->expBottom();
    prevExpTop = player->expTop();
}

RoutinePtr PanelBattleSub::Preload()
{
    // The panel is passed as a parameter, which lives in the coroutine's frame, and is looked up
    // again after the yield, as it may be destroyed in between.
    auto warm = [](engine::Ref<PanelBattleSub> self) -> Task {
        PanelBattleSub* panel = self.Get();
        if (!panel)
            co_return;
        engine::Transform& transform = panel->GetGameObject().GetTransform();
        // Turned by 90 degrees about the y axis, the flat panel stands edge-on, so its pages can
        // be active for a moment without being seen. The rotation is undone after the panel is
        // inactive again.
        transform.SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
        panel->GetGameObject().SetActive(true);
        for (auto* page : {&panel->WinPage, &panel->LosePage, &panel->RankPage, &panel->GamesetPage, &panel->UnlockPage})
            Show(*page, true);
        co_yield nullptr;
        panel = self.Get();
        if (!panel)
            co_return;
        for (auto* page : {&panel->WinPage, &panel->LosePage, &panel->RankPage, &panel->GamesetPage, &panel->UnlockPage})
            Show(*page, false);
        panel->GetGameObject().SetActive(false);
        panel->GetGameObject().GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    };
    return RoutinePtr(warm(engine::Ref<PanelBattleSub>(this)));
}

void PanelBattleSub::OnPanelDirty()
{
    // Without a stored result there is no win type to choose a page by, so nothing is drawn in any
    // mode.
    if (!_battleSubPram) {
        Log::Error("_battleSubPram is NULL");
        return;
    }
    switch (_battleSubMode) {
    case eBattleSubMode::Result: {
        const bool ranked = RankMode();
        // Runs before the page is chosen. It fills the cards and queues their reveal, and it uses
        // up the reward list, so Result mode is meant to be drawn once per battle: a second pass
        // would find no rewards.
        SetRewards(_battleSubPram->winType, ranked);
        switch (_battleSubPram->winType) {
        case WinTypeWin:
            ShowWin();
            break;
        case WinTypeLose:
            ShowLose(false);
            break;
        case WinTypeDraw:
            ShowLose(true);
            break;
        default:
            Log::Warn("a battle result of win type {0} shows no page", _battleSubPram->winType);
            // Returning here also skips the change to the Rank page below.
            return;
        }
        ShowUnconfirmed();
        if (ranked)
            GetWorker() + RoutinePtr(coSwitchToRankAfter(2.0f));
        break;
    }
    case eBattleSubMode::Rank:
        ShowRank();
        break;
    case eBattleSubMode::Gameset:
        // The lock on mission notes held for the battle ends when the Gameset page is reached.
        SceneServices::Global().SetMissionNoteLock(false, eMissionNoteLock::BATTLE);
        GetWorker() + RoutinePtr(coShowGameset());
        break;
    default:
        break;
    }
}

void PanelBattleSub::ShowWin()
{
    SetPanelAlpha(panelWin, 1.0f);
    Show(rewardObj, true);
    Show(WinPage, true);
    // In se, entry 0 is the win sound and entry 1 the one for defeat or draw. The part is
    // optional, so both size and entry are tested.
    if (!se.empty() && se[0])
        se[0]->Play();
    for (auto* page : {&LosePage, &RankPage, &UnlockPage, &GamesetPage})
        Show(*page, false);
    SetScale(panelWinScaleOut.Get(), glm::vec3(1.0f));
    // prevLv comes from SetBattleStartExp. Calling this with false is still useful, because it
    // brings the button's visibility up to date.
    AddTimelineFeed(static_cast<int>(Feed::Became_Level_Service), PlayerGlobal::Instance()->level() > prevLv);
    Show(objYouWin, true);
    Show(objYouLose, false);
}

void PanelBattleSub::ShowLose(bool draw)
{
    SetPanelAlpha(panelLose, 1.0f);
    // A draw shares the lose page but has its own title and hides the reward area.
    Show(rewardObj, !draw);
    Show(LosePage, true);
    if (engine::UILabel* title = lbLoseTitle.Get())
        title->SetText(GetUIString(draw ? DrawText : DefeatText));
    Show(WinPage, false);
    if (se.size() > 1 && se[1])
        se[1]->Play();
    for (auto* page : {&RankPage, &UnlockPage, &GamesetPage})
        Show(*page, false);
    Show(btnOrvoTimeline, false);
    Show(objYouWin, false);
    Show(objYouLose, true);
}

void PanelBattleSub::ShowUnconfirmed()
{
    engine::UILabel* note = lbUnconfirmed.Get();
    if (!note)
        return;
    const bool unconfirmed = _battleSubPram && _battleSubPram->isUnconfirmed;
    if (unconfirmed)
        note->SetText(GetUIString(UnconfirmedText));
    note->GetGameObject().SetActive(unconfirmed);
}

Task PanelBattleSub::coSwitchToRankAfter(float seconds)
{
    co_yield QxWaitForSeconds(seconds);
    // The mode may have changed during the wait, for instance through a click on Next. Without
    // this test a player already on the Gameset page would be pulled back to Rank.
    if (_battleSubMode == eBattleSubMode::Result)
        SetBattleSubMode(eBattleSubMode::Rank);
}

void PanelBattleSub::SetRewards(int resultType, bool isRankMode)
{
    ManagerReward& rewards = ManagerReward::Instance();
    ShowRewardList.clear();
    // Copies the rewards to be shown, so they remain after the manager's list is cleared at the
    // end. Experience gets no card.
    for (const SingleReward& reward : rewards.GetRewardList(ManagerReward::TOTAL_REWARD_STAGE))
        if (reward.RewardType != RewardTypeExp)
            ShowRewardList.push_back(reward);
    rewardList.clear();
    for (std::size_t i = 0; i < rewardItems.size(); ++i) {
        IRewardItemHandler* card = rewardItems[i].Get();
        if (!card)
            continue;
        // With three rewards and five cards, cards 0 to 2 are filled and cards 3 and 4 are hidden,
        // so nothing from an earlier battle stays visible.
        if (i < ShowRewardList.size()) {
            const SingleReward& reward = ShowRewardList[i];
            card->SetInfo(reward.RewardType, reward.RewardID, reward.RewardCount, IRewardItemHandler::LayoutSize::Small, true);
            card->GetGameObject().SetActive(true);
            // The card is active but has no size yet, so the grid gives it a cell now; outside
            // ranked fights PlayRewardCards grows it to full scale later.
            SetScale(&card->GetGameObject(), glm::vec3(0.0f, 0.0f, 1.0f));
            // Collects the names, separated by spaces, as text for the stage-cleared post in
            // OnSendTimeline.
            rewardList += GameData::GetRewardName(reward.RewardType, reward.RewardID) + " ";
        } else {
            card->GetGameObject().SetActive(false);
        }
    }
    if (ShowRewardList.size() > rewardItems.size())
        Log::Warn("{0} rewards, {1} reward cards: the rest are not shown", ShowRewardList.size(), rewardItems.size());
    if (engine::UIGrid* grid = rewardGrid.Get()) {
        // Set before Reposition, so that this first layout is centred as well.
        grid->onReposition = [grid] { CentreRow(*grid); };
        grid->Reposition();
    }

    QxCoroutine& worker = sequence_;
    // In a ranked fight the queue is held until the mode is Rank. As _battleSubMode is static, the
    // condition needs no capture and cannot refer to a destroyed panel.
    if (isRankMode) {
        auto rank = [] { return _battleSubMode == eBattleSubMode::Rank; };
        worker / RoutinePtr(std::make_shared<QxWaitForCondition>(rank, 1.0e9f));
    }
    // A wait's clock starts when it is made: made when its turn comes.
    auto wait = [](float seconds) -> Task { co_yield QxWaitForSeconds(seconds); };
    // For a ranked fight the bar appears about 6 seconds after the page is drawn: 2 until the
    // change to Rank and 4 here. Other fights wait 2 seconds and then show bar and cards together.
    worker / RoutinePtr(wait(isRankMode ? 4.0f : 2.0f));
    // Queued before the bar and cards, so after an adventure win the page moves up first and makes
    // room for the stars.
    if (resultType == WinTypeWin && ManagerMatch::Instance()->FightType() == FightAdventure)
        worker / RoutinePtr(coRaiseWinPage());
    engine::Ref<PanelBattleSub> self(this);
    if (isRankMode) {
        // Coroutine lambdas take what they use as parameters: a capture
        // would die with the closure before the step runs.
        auto showBar = [](engine::Ref<PanelBattleSub> panelRef) -> Task {
            if (PanelBattleSub* panel = panelRef.Get())
                Show(panel->expBarGroup, true);
            co_return;
        };
        worker / RoutinePtr(showBar(self));
        SetLocalY(rewardGrid ? &rewardGrid->GetGameObject() : nullptr, -116.0f);
    } else {
        SetLocalY(rewardGrid ? &rewardGrid->GetGameObject() : nullptr, 13.0f);
        auto showCards = [](engine::Ref<PanelBattleSub> panelRef) -> Task {
            if (PanelBattleSub* panel = panelRef.Get()) {
                Show(panel->expBarGroup, true);
                panel->PlayRewardCards();
            }
            co_return;
        };
        worker / RoutinePtr(showCards(self));
    }
    // Cleared last, as the cards above are filled from this list's copy. Leaving it would show
    // these rewards again after the next battle.
    rewards.ClearRewardList(ManagerReward::TOTAL_REWARD_STAGE);
}

Task PanelBattleSub::coRaiseWinPage()
{
    engine::GameObject* page = WinPage.Get();
    // Starts from the page's current height. The closure then moves it by the share v of the
    // remaining way, so v of 0.5 is the midpoint and v of 1 is WinPageRaisedY exactly.
    const float fromY = page ? page->GetTransform().LocalPosition().y : WinPageY;
    if (engine::UIWidget* stars = advStarGroup.Get())
        stars->GetGameObject().SetActive(true);
    engine::Ref<engine::GameObject> pageRef(page);
    engine::Ref<engine::UIWidget> starsRef(advStarGroup);
    engine::TweenManager::Default()
        .To(0.0f, 1.0f, 0.4f,
            [=](const float& v) {
                SetLocalY(pageRef.Get(), fromY + (WinPageRaisedY - fromY) * v);
                if (engine::UIWidget* stars = starsRef.Get())
                    stars->SetAlpha(v);
            })
        ->SetEase(engine::Ease::InOutSine);
    // Equals the tween's duration, so the stars start once the page has arrived.
    co_yield QxWaitForSeconds(0.4f);
    const int earned = _battleSubPram ? _battleSubPram->nResultStar : 0;
    for (std::size_t i = 0; i < advStars.size(); ++i) {
        engine::GameObject* star = advStars[i].Get();
        if (!star)
            continue;
        // With nResultStar 2, stars 0 and 1 are shown and the others are switched off. Star 1
        // starts 0.1 seconds after star 0. Nothing waits for these tweens, so the next step in the
        // queue begins while they play.
        const bool shown = static_cast<int>(i) < earned;
        star->SetActive(shown);
        if (shown) {
            SetScale(star, glm::vec3(0.0f, 0.0f, 1.0f));
            engine::ObjectTweens::Scale(star->GetTransform(), glm::vec3(1.0f), 0.3f)
                ->SetEase(engine::Ease::OutBack)
                .SetDelay(0.1f * static_cast<float>(i));
        }
    }
}

void PanelBattleSub::PlayRewardCards()
{
    // Counts the cards that are really shown, unlike i, which also passes over absent and hidden
    // ones. Delays based on it leave no gaps: the third visible card starts after 0.4 seconds.
    int count = 0;
    for (std::size_t i = 0; i < rewardItems.size(); ++i) {
        IRewardItemHandler* card = rewardItems[i].Get();
        if (!card || !card->GetGameObject().ActiveSelf())
            continue;
        engine::ObjectTweens::Scale(card->GetGameObject().GetTransform(), glm::vec3(1.0f), 0.3f)
            ->SetEase(engine::Ease::OutBack)
            .SetDelay(0.2f * static_cast<float>(count));
        switch (card->RewardType()) {
        case RewardTypeCrafting:
            PlayAudio(CraftingSound);
            break;
        case RewardTypeMoney:
            PlayAudio(MoneySound);
            break;
        case RewardTypeUpgradeStone:
            PlayAudio(StoneSound);
            break;
        default:
            break;
        }
        if (i < rewardFx.size())
            Show(rewardFx[i], true);
        ++count;
    }
    // Three cards give 3 * 0.2 + 0.5 = 1.1 seconds, past the end of the last card's tween at 0.4 +
    // 0.3 = 0.7. With no card it is still half a second.
    GetWorker() + RoutinePtr(coUnlockNextAfter(static_cast<float>(count) * 0.2f + 0.5f));
}

Task PanelBattleSub::coShowGameset()
{
    // A local copy keeps the result steady across the yields below, even if the static is replaced
    // meanwhile.
    const BattleSubPram param = _battleSubPram.value_or(BattleSubPram{});
    const StageGameData* stageRow = GameData::Instance().GetStageData(param.nBattleStageID);
    if (stageRow && stageRow->CanSkipGameset()) {
        GameGlobal::SwitchLobby();
        co_return;
    }
    ManagerMatch& match = *ManagerMatch::Instance();
    const int fightType = match.FightType();
    // These fight types match the ones OnNextBattle handles; a type added in one place needs
    // adding in the other, or the button would just lead to the lobby.
    const bool nextBattle = !FunctionStateManager::Instance().CheckFunctionTutorialPlay() &&
                            (fightType == FightAdventure || fightType == FightDaily ||
                             fightType == ManagerMatch::FIGHT_FREE_1V1 || fightType == ManagerMatch::FIGHT_RANK_1V1);
    const SingleStage* stage = StageManager::Instance().GetItem(BattleGlobal::Instance().CurStageID());
    // Decided before the grid is laid out, because CentreRow counts the active buttons.
    Show(btnNextBattle, nextBattle && stage && !stage->IsPVPTutorialStage());
    if (engine::UIGrid* grid = gridBtn.Get()) {
        grid->onReposition = [grid] { CentreRow(*grid); };
        grid->Reposition();
    }
    // The game-set page has its own ways on: the earlier "Next" goes.
    SetCollider(btnNext, false);
    Show(btnNext, false);
    for (auto* page : {&rewardObj, &WinPage, &LosePage, &RankPage, &UnlockPage})
        Show(*page, false);
    Show(GamesetPage, true);
    if (btnOrvoTimeline) {
        // Posts offered on the Result page are dropped here, so one that was already sent cannot
        // go out a second time from this page.
        TimelineList.clear();
        AddTimelineFeed(static_cast<int>(Feed::Cleared_Object_Service),
                        match.isPVEMode() && param.winType == WinTypeWin);
    }

    // In a draw both flags are true, so both sides play the winning animation.
    const bool localWins = param.winType == WinTypeWin || param.winType == WinTypeDraw;
    const bool otherWins = param.winType == WinTypeLose || param.winType == WinTypeDraw;
    BattleGlobal& battle = BattleGlobal::Instance();
    const std::uint32_t me = battle.MyPlayerID();
    const int myTeam = [&] {
        for (const auto& player : battle.PlayerList())
            if (player && player->playerID() == me)
                return player->teamID();
        return 0;
    }();
    // Gives null for an index outside the bound rows as well as for an empty entry, so callers
    // need a single test.
    auto row = [this](int i) { return i < static_cast<int>(BattlePlayer.size()) ? BattlePlayer[i].Get() : nullptr; };
    // The word class is needed: within the panel the member BattlePlayer hides the type of the
    // same name.
    auto prepare = [](BattlePlayerHandler* handler, const class BattlePlayer& player) {
        handler->GetGameObject().SetActive(true);
        handler->SetInfo(player);
        Show(handler->btnFunction, false);
    };

    // The stamp of the side that counts as winning (a draw: the local win).
    Show(objYouWin, localWins);
    Show(objYouLose, !localWins);

    const bool twoPlayer = TwoPlayerFight(fightType) || match.isPVEMode();
    if (twoPlayer) {
        for (int i = 0; i < Rows; ++i)
            if (BattlePlayerHandler* handler = row(i))
                handler->GetGameObject().SetActive(false);
        // Row 0 belongs to the local player and opponents start at row 2. Row 1 is the ally's
        // place in the four-player layout and stays hidden here; teammates are passed over.
        int next = 2;
        for (const auto& player : battle.PlayerList()) {
            if (!player)
                continue;
            if (player->playerID() == me) {
                if (BattlePlayerHandler* handler = row(0)) {
                    prepare(handler, *player);
                    GetWorker() + RoutinePtr(handler->coPlayAnimation(localWins, 0.1f));
                }
            } else if (player->teamID() != myTeam) {
                if (next >= Rows) {
                    Log::Warn("the result page has no row for player {0} of another team", player->playerID());
                    continue;
                }
                if (BattlePlayerHandler* handler = row(next)) {
                    prepare(handler, *player);
                    // Row 2 waits 0.4 seconds and row 3 waits 0.55, the same values as in the
                    // Delays table further down. The animations go to the worker, so the stamp
                    // does not wait for them.
                    GetWorker() + RoutinePtr(handler->coPlayAnimation(otherWins, 0.15f * next + 0.1f));
                }
                ++next;
            }
        }
        co_yield coStamp(localWins ? objYouWin.Get() : objYouLose.Get());
    } else if (FourPlayerFight(fightType)) {
        for (int i = 0; i < Rows; ++i)
            if (BattlePlayerHandler* handler = row(i))
                handler->GetGameObject().SetActive(true);
        // Row 0 is the local player, row 1 the one ally, rows 2 and 3 the other team. A player
        // beyond these places gets -1 and is logged instead of overwriting a taken row.
        int ally = 1;
        int other = 2;
        for (const auto& player : battle.PlayerList()) {
            if (!player)
                continue;
            int at = -1;
            if (player->playerID() == me)
                at = 0;
            else if (player->teamID() == myTeam)
                at = ally <= 1 ? ally++ : -1;
            else
                at = other < Rows ? other++ : -1;
            if (at < 0) {
                Log::Warn("the result page has no row for player {0}", player->playerID());
                continue;
            }
            if (BattlePlayerHandler* handler = row(at))
                prepare(handler, *player);
        }
        // Sized by Rows: with a larger Rows the added entries would be 0, with a smaller one the
        // line would not compile.
        constexpr float Delays[Rows] = {0.1f, 0.25f, 0.4f, 0.55f};
        for (int i = 0; i < Rows; ++i) {
            // Yielded here, not handed to the worker, so the stamp below comes after the rows have
            // played. Rows 0 and 1 are the local player's side.
            if (BattlePlayerHandler* handler = row(i))
                co_yield handler->coPlayAnimation(i < 2 ? localWins : otherWins, Delays[i]);
        }
        co_yield coStamp(localWins ? objYouWin.Get() : objYouLose.Get());
    } else {
        for (int i = 0; i < Rows; ++i)
            if (BattlePlayerHandler* handler = row(i))
                handler->GetGameObject().SetActive(false);
        co_yield coStamp(localWins ? objYouWin.Get() : objYouLose.Get());
    }

    ManagerFriend& friends = ManagerFriend::Instance();
    if (friends.InvitePlayer) {
        ISceneGlobal::MsgboxPtr box = SceneServices::Global().RequestMsgbox_Friend();
        // Waits until the box is closed; ack holds the answer from then on. InvitePlayer is tested
        // again afterwards, since it may have changed while the box was open.
        co_yield RoutinePtr(box);
        if (box && box->ack == MsgboxAck::Yes && friends.InvitePlayer)
            co_yield friends.coInvite(static_cast<std::int32_t>(friends.InvitePlayer->dwPlayerID), true);
        // Cleared whatever the answer was, so the same player is not asked about after the next
        // battle.
        friends.InvitePlayer = nullptr;
    }
}

Task PanelBattleSub::coStamp(engine::GameObject* stamp)
{
    // A stamp under a hidden parent would not be seen, so nothing is started for it.
    if (!stamp || !stamp->ActiveInHierarchy())
        co_return;
    engine::Transform& transform = stamp->GetTransform();
    const glm::vec3 scale = transform.LocalScale();
    engine::TweenManager::Default().KillTarget(stamp);
    // The stamp drops in from five times its size: a scale of 1 starts at 5 and shrinks back to 1
    // in 0.3 seconds while it fades in. The coroutine does not wait, so its caller goes on while
    // the tweens run.
    transform.SetLocalScale(scale * 5.0f);
    engine::ObjectTweens::Scale(transform, scale, 0.3f)->SetEase(engine::Ease::InCubic);
    if (auto* sprite = stamp->GetComponent<engine::UIWidget>()) {
        sprite->SetAlpha(0.0001f);
        engine::ObjectTweens::Alpha(*sprite, 1.0f, 0.3f);
    }
    co_return;
}

void PanelBattleSub::OnNext(engine::GameObject&)
{
    if (lockNext)
        return;
    // Locked again for 0.2 seconds, so a quick double click cannot run through two pages.
    lockNext = true;
    GetWorker() + RoutinePtr(coUnlockNextAfter(0.2f));
    switch (_battleSubMode) {
    case eBattleSubMode::Result:
        if (GameGlobal::TestMode) {
            // A developer's battle: back to the lobby with a signed-in
            // player (whose session stays), else to login.
            GameGlobal::SwitchLobby();
        } else if (ManagerReplay::Instance().ReplayMode) {
            if (SceneGlobal::LoginType != SceneGlobal::eLoginType::NONE)
                GameGlobal::SwitchLobby();
            else
                GameGlobal::SwitchLogin(std::nullopt);
        } else if (ManagerMatch::Instance()->isPVEMode() || !RankMode()) {
            SetBattleSubMode(eBattleSubMode::Gameset);
        }
        break;
    case eBattleSubMode::Rank:
        SetBattleSubMode(eBattleSubMode::Gameset);
        break;
    default:
        break;
    }
}

void PanelBattleSub::AddTimelineFeed(int feed, bool earned)
{
    if (!btnOrvoTimeline)
        return;
    // A feed is kept only if it was earned and the account is signed in through the matching
    // provider. The button is then shown exactly when the list has entries, so a call with nothing
    // earned can hide it.
    if (earned && QXOrvoGamePlugin::ownerProviderId == QXOrvoGamePlugin::AuthProviderORVO)
        TimelineList.push_back(feed);
    Show(btnOrvoTimeline, !TimelineList.empty());
}

void PanelBattleSub::OnSendTimeline(engine::GameObject&)
{
    if (TimelineList.empty())
        return;
    for (const int feed : TimelineList) {
        switch (static_cast<Feed>(feed)) {
        case Feed::Became_Level_Service:
            ManagerOrvoGame::sendTimeline(Feed::Became_Level_Service, std::to_string(PlayerGlobal::Instance()->level()),
                                          "", "");
            break;
        case Feed::Became_Class_Service:
            ManagerOrvoGame::sendTimeline(
                Feed::Became_Class_Service,
                GameData::GetUIString(PanelUiDefine::RANK_NAME, PlayerGlobal::Instance()->GetPlayerRank() + 1), "", "");
            break;
        case Feed::Cleared_Object_Service: {
            // The stage and the local player's first hero on the board.
            const int stageID = _battleSubPram ? _battleSubPram->nBattleStageID : 0;
            const SingleStage* stage = StageManager::Instance().GetItem(stageID);
            const SingleHero* hero = nullptr;
            const class BattlePlayer* me = BattleGlobal::Instance().MyPlayer();
            if (SceneBattle* scene = SceneBattle::Instance(); scene && me) {
                for (const CharObject* unit : scene->chessFactory().CharList()) {
                    if (unit && unit->IsType(TARGET_TYPE::HERO) && unit->GetBattlePlayer() == me) {
                        hero = ManagerHero::Instance().GetItem(unit->heroID);
                        break;
                    }
                }
            }
            // The post's text is made from both names, so it is skipped if either is missing; the
            // log says which. The break leaves the switch only, and later feeds are still handled.
            if (!stage || !hero) {
                Log::Warn("the stage-cleared post of stage {0} is not sent: {1}", stageID,
                          !stage ? "no such stage" : "no hero of the player's on the board");
                break;
            }
            ManagerOrvoGame::sendTimeline(Feed::Cleared_Object_Service, hero->Name() + "-" + stage->Name, rewardList,
                                          "");
            break;
        }
        default:
            Log::Warn("timeline feed {0} is not one the result screen posts", feed);
            break;
        }
    }
    SceneServices::Global().RequestMsgbox_Confirm(GameData::GetUIString(PanelUiDefine::PANEL_MSGBOX, TimelinePostedText),
                                                  "");
    // With the button gone the same posts cannot be sent twice from this page.
    Show(btnOrvoTimeline, false);
}

void PanelBattleSub::OnLeave(engine::GameObject&)
{
    GameGlobal::SwitchLobby();
}

void PanelBattleSub::OnReplay(engine::GameObject&)
{
    GameGlobal::SwitchReplay();
}

void PanelBattleSub::OnNextBattle(engine::GameObject&)
{
    ManagerMatch& match = *ManagerMatch::Instance();
    const int fightType = match.FightType();
    // These stages are entered again straight from here, with the hero and skin used last.
    if (fightType == FightAdventure || fightType == FightDaily) {
        GetWorker() / StageManager::Instance().coRequestEnterStage(BattleGlobal::Instance().CurStageID(),
                                                                   {ClientPrefs::LastUseHeroID()},
                                                                   {ClientPrefs::LastUseHeroSkinIndex()}, fightType, true);
        return;
    }
    if (fightType == ManagerMatch::FIGHT_FREE_1V1 || fightType == ManagerMatch::FIGHT_RANK_1V1) {
        // One-on-one fights go through the lobby instead. The fight type, hero and skin are left
        // in the lobby panel's statics before the scene changes; without a match entry for the
        // player, hero and skin keep their earlier values.
        PanelLobby_Match::AutoNextFight = fightType;
        if (const std::shared_ptr<MatchPlayer>& self = match.Self()) {
            PanelLobby_Match::AutoNextHero = self->HeroID[0];
            PanelLobby_Match::AutoNextSkin = self->SkinIndex[0];
        }
    }
    GameGlobal::SwitchLobby();
}

} // namespace game
