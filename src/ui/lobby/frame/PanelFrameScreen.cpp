/*
 * Runs the lobby's frame: the top banner with the player's name, money, experience and energy, and
 * the bottom bar whose buttons change the page. A press sets the frame mode and asks the current
 * scene for a sub-scene; OnPanelDirty then repaints buttons, badges and banners from that mode and
 * from the managers. Waking binds the template's parts to handlers, enabling plays the entrance,
 * and starting launches coPanelUpdate, which refreshes ping, energy and countdowns and looks for
 * invitations. Callbacks and tweens hold a Ref to the frame and test it before use, because they
 * may run after it has gone. Amounts that count up keep the value now shown in a _display field,
 * which is where the next count starts.
 */
#include "ui/lobby/frame/PanelFrameScreen.h"

#include "core/Log.h"
#include "core/QxWaitForSeconds.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Color.h"
#include "engine/templates/TemplateParts.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenEase.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "player/commerce/ManagerDailyBonus.h"
#include "player/platform/ManagerWyGame.h"
#include "player/commerce/ManagerGashapon.h"
#include "player/commerce/ManagerLoginBonusCard.h"
#include "player/commerce/ManagerPayStore.h"
#include "player/commerce/ManagerShop.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/ManagerMatch.h"
#include "player/social/ManagerChest.h"
#include "player/social/ManagerFriend.h"
#include "player/social/ManagerGuild.h"
#include "player/social/ManagerMail.h"
#include "player/social/ManagerNotice.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneGlobal.h"
#include "scenes/QXTarnMsgbox.h"
#include "scenes/SceneServices.h"
#include "ui/lobby/scene/SubSceneHome.h"
#include "panels/AnimateList.h"
#include "panels/PanelHeroParm.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "panels/TextWidgets.h"
#include "panels/UIEffectTriggers.h"
#include "panels/UIEnergyWater.h"
#include "ui/items/WyVipMark.h"

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace game {

namespace {

using Mode = PanelFrame::eFrameMode;
using Bottom = PanelFrame::eFrameBottom;

// The tint of idle page buttons, and of the rank symbol while its function is locked.
const engine::Color Grey(0.5f, 0.5f, 0.5f, 1.0f);
const engine::Color CaptionColor(0.976f, 0.902f, 0.58f, 1.0f);
const engine::Color DarkBar(0.3f, 0.3f, 0.3f, 1.0f);
const engine::Color ChatBlue(0.4f, 0.7019608f, 1.0f, 1.0f);

// Looks at direct children in order, not at the object itself or deeper levels. The result is null
// for a null object or when no child carries a label, so callers test it before use.
engine::UILabel* FirstChildLabel(engine::GameObject* object) {
    if (!object) return nullptr;
    for (std::size_t i = 0; i < object->ChildCount(); ++i)
        if (auto* label = object->ChildAt(i)->GetComponent<engine::UILabel>()) return label;
    return nullptr;
}

// Takes null, so the result of a button lookup can be passed without a test.
void SetSpriteColor(engine::GameObject* object, const engine::Color& color) {
    if (!object) return;
    if (auto* sprite = object->GetComponent<engine::UISprite>()) sprite->SetColor(color);
}

// An empty Ref is passed over, which lets optional template parts be shown and hidden without a
// test at the call.
void Show(const engine::Ref<engine::GameObject>& object, bool show) {
    if (engine::GameObject* found = object.Get()) found->SetActive(show);
}

// The banner's, the bar's and the hero button's vertical slides: each kills
// only its own earlier slide, so that the entrance's sideways slide of the
// hero button's root goes on.
enum SlideId { BannerSlide = 4101, BarSlide = 4102, HeroButtonSlide = 4103 };

// Axis 1 is y. The earlier slide of the same id goes before the new one is made, otherwise both
// would write the same y and the banner would jerk between two goals.
void SlideLocalY(engine::GameObject* object, float y, float seconds, SlideId id) {
    if (!object) return;
    engine::TweenManager::Default().Kill(id);
    engine::ObjectTweens::LocalMoveAxis(object->GetTransform(), 1, y, seconds)->SetId(id);
}

// "mm:ss" of a countdown.
std::string MinutesAndSeconds(const PlayerGlobal::MinAndSec& time) {
    // Negative parts are raised to 0 and minutes aren't wrapped into hours: 4 and 7 give "04:07",
    // 75 and 0 give "75:00".
    return fmt::format("{:02}:{:02}", std::max(0, time.min), std::max(0, time.sec));
}

} // namespace

// A refusal also opens a message box with the function's comment, so this is for answering a
// press. Code that must ask silently calls CheckFunctionState itself, as UpdateRankSymbol does.
bool PanelFrameScreen::Unlocked(int functionId) {
    if (FunctionStateManager::Instance().CheckFunctionState(functionId)) return true;
    SceneServices::Global().RequestMsgbox_Confirm(FunctionStateManager::Instance().GetFunctionComment(functionId), "");
    return false;
}

// Does nothing when there is no current scene. It leaves the frame mode alone, so a caller that
// wants another button lit sets panelFrameMode itself.
void PanelFrameScreen::Switch(const char* subScene, std::any value, bool remember) {
    if (SceneBase* scene = SceneController::Instance()->CurScene())
        scene->SwitchSubScene(subScene, std::move(value), false, remember);
}

// Ties part names in the template to members of this class, with the count each list must have.
// Parts marked optional may be absent, which is why the code tests what it gets from them. A
// renamed part has to change here and in the template together.
const engine::TemplateParts<PanelFrameScreen>& PanelFrameScreen::Parts() {
    constexpr auto optional = engine::PartNeed::Optional;
    using Symbol = aGroupSymbol;
    using VipInfo = aGroupVIPInfo;
    // A page button and its slide for each page.
    constexpr auto cmds = engine::PartCount::Exactly(PageButtonCount);
    // Built on the first call and shared by later ones, since the table describes the class and
    // holds nothing of a single frame.
    static const auto parts = engine::TemplateParts<PanelFrameScreen>()
        .Object("BannerTop_anchor", &PanelFrameScreen::BannerTop_anchor)
        .Object("BannerTop", &PanelFrameScreen::BannerTop)
        .Component("lbPlayerName", &PanelFrameScreen::lbPlayerName)
        .Component("gpWyVip", &PanelFrameScreen::gpWyVip, optional)
        .Object("btnPlayerName", &PanelFrameScreen::btnPlayerName)
        .Object("btnPlayerInfo", &PanelFrameScreen::btnPlayerInfo)
        .Component("lbGold", &PanelFrameScreen::lbGold)
        .Component("lbDiamond", &PanelFrameScreen::lbDiamond)
        .Object("btnShopCash", &PanelFrameScreen::btnShopCash)
        .Component("lbLv", &PanelFrameScreen::lbLv)
        .Component("spExp", &PanelFrameScreen::spExp)
        .Object("btnShowExp", &PanelFrameScreen::btnShowExp)
        .Component("lbEnergy", &PanelFrameScreen::lbEnergy)
        .Component("uiEnergyWater", &PanelFrameScreen::uiEnergyWater)
        .Component("uiEnergyFullGlow", &PanelFrameScreen::uiEnergyFullGlow)
        .Object("btnPopEnergy", &PanelFrameScreen::btnPopEnergy)
        .Object("btnConfig", &PanelFrameScreen::btnConfig)
        .Object("spPing", &PanelFrameScreen::spPing)
        .Components("spPings", &PanelFrameScreen::spPings)
        .Object("spPingX", &PanelFrameScreen::spPingX)
        .Object("runHorseLight", &PanelFrameScreen::runHorseLight)
        .Component("flowwriter", &PanelFrameScreen::flowwriter)
        .Object("BtnVip", &PanelFrameScreen::BtnVip)
        .Component("FrameAnim", &PanelFrameScreen::FrameAnim, optional)
        .Component("seFriendPK", &PanelFrameScreen::seFriendPK, optional)
        .Component("seTipBoxShow", &PanelFrameScreen::seTipBoxShow, optional)
        .Component("seTipBoxHide", &PanelFrameScreen::seTipBoxHide, optional)
        .Object("BannerBtm_anchor", &PanelFrameScreen::BannerBtm_anchor)
        .Object("BannerBottom", &PanelFrameScreen::BannerBottom)
        .Objects("btnCmd", &PanelFrameScreen::btnCmd, cmds)
        .Objects("btnCmdTween", &PanelFrameScreen::btnCmdTween, cmds)
        // The seven places the slides come to rest at.
        .Objects("btnCmdTweenReferencePos", &PanelFrameScreen::btnCmdTweenReferencePos, engine::PartCount::AtLeast(7))
        .Component("lbMail", &PanelFrameScreen::lbMail, optional)
        .Component("lbFriendNotice", &PanelFrameScreen::lbFriendNotice, optional)
        .Component("lbShopNotice", &PanelFrameScreen::lbShopNotice, optional)
        .Component("lbGuildNotice", &PanelFrameScreen::lbGuildNotice, optional)
        .Object("spotGuild", &PanelFrameScreen::spotGuild, optional)
        .Object("btnGuildLegend", &PanelFrameScreen::btnGuildLegend)
        .Object("btnEnergy", &PanelFrameScreen::btnEnergy)
        .Component("lbTime", &PanelFrameScreen::lbTime)
        .Object("boxClose", &PanelFrameScreen::boxClose)
        .Object("boxOpen", &PanelFrameScreen::boxOpen)
        .Component("lbLegendNotice", &PanelFrameScreen::lbLegendNotice)
        .Object("statElec", &PanelFrameScreen::statElec)
        .Object("statElecCenter", &PanelFrameScreen::statElecCenter)
        .Object("statElecMover", &PanelFrameScreen::statElecMover)
        .Object("btnInvite", &PanelFrameScreen::btnInvite)
        .Object("spInvite", &PanelFrameScreen::spInvite, optional)
        .Component("lbInvite", &PanelFrameScreen::lbInvite, optional)
        .Object("PageVip", &PanelFrameScreen::PageVip, optional)
        .Component("lbVipDay", &PanelFrameScreen::lbVipDay, optional)
        .Component("spVipIcon", &PanelFrameScreen::spVipIcon, optional)
        .Object("fxVipLvUp", &PanelFrameScreen::fxVipLvUp, optional)
        .Component("spVipLvUpIconBefore", &PanelFrameScreen::spVipLvUpIconBefore, optional)
        .Component("spVipLvUpIconAfter", &PanelFrameScreen::spVipLvUpIconAfter, optional)
        .Component("tipBox", &PanelFrameScreen::tipBox)
        .Object("transTipMove", &PanelFrameScreen::transTipMove)
        .Object("btnTipSwitch", &PanelFrameScreen::btnTipSwitch)
        .Objects("btnTipRope", &PanelFrameScreen::btnTipRope, optional)
        .Component("lbPanelTipLabel", &PanelFrameScreen::lbPanelTipLabel)
        .Component("rhRewardItem", &PanelFrameScreen::rhRewardItem, optional)
        .Components("psTipMoveDown", &PanelFrameScreen::psTipMoveDown, optional)
        .Object("fxTipBoxDown", &PanelFrameScreen::fxTipBoxDown)
        // The VIP page's groups, one a level.
        .Groups("gpVipInfo", &PanelFrameScreen::gpVipInfo,
                engine::TemplateParts<VipInfo>(optional)
                    .Object("gpSelf", &VipInfo::gpSelf)
                    .Component("lbVIPTitle", &VipInfo::lbVIPTitle)
                    .Component("lbVIPName", &VipInfo::lbVIPName)
                    .Component("spVIPIcon", &VipInfo::spVIPIcon)
                    .Components("lbVIPComment", &VipInfo::lbVIPComment),
                optional)
        // The rank symbols: one group of parts per grade.
        .Groups("fxSymbol", &PanelFrameScreen::fxSymbol,
                engine::TemplateParts<Symbol>(optional)
                    .Component("spRank", &Symbol::spRank)
                    .Component("spRankLight", &Symbol::spRankLight)
                    .Component("texRankfx", &Symbol::texRankfx),
                engine::PartCount::Exactly(RankGroupCount));
    return parts;
}

std::vector<std::string> PanelFrameScreen::MissingParts() const {
    return Parts().Missing(*this);
}

void PanelFrameScreen::OnPanelAwake() {
    SetUIStringType(PanelUiDefine::PANEL_FRAME);
    // The caption's string number for each button, by index. Entry 4 is a filler: the mail button
    // takes its caption from the lobby centre panel's strings below.
    static constexpr int Captions[PageButtonCount] = {1, 2, 3, 4, 0, 6, 13, 7};
    // Bounded by both counts, as the index also reads Captions, which has PageButtonCount entries.
    for (std::size_t i = 0; i < btnCmd.size() && i < PageButtonCount; ++i) {
        engine::GameObject* button = btnCmd[i].Get();
        if (!button) continue;
        engine::UIEventListener* listener = engine::UIEventListener::Get(*button);
        // Index plus one, stored as an int, is what onFrameBtn casts to a Mode: the button at
        // index 2 sends 3. Reordering the buttons therefore means reordering the modes as well.
        listener->parameter = int(i) + 1;
        engine::Ref<PanelFrameScreen> self(this);
        listener->onClick.Add([self](engine::GameObject& pressed) {
            const auto* event = pressed.GetComponent<engine::UIEventListener>();
            // The pointer form of any_cast gives null when the value isn't an int, so a foreign
            // parameter makes the press do nothing instead of throwing.
            const int* parameter = event ? std::any_cast<int>(&event->parameter) : nullptr;
            if (PanelFrameScreen* frame = self.Get(); frame && parameter) frame->onFrameBtn(*parameter);
        });
        SetButtonText(button, i == 4 ? GameData::GetUIString(PanelUiDefine::PANEL_LOBBY_CENTER, MailString)
                                     : GetUIString(Captions[i]));
    }
    engine::Ref<PanelFrameScreen> self(this);
    // For handlers that finish at once. A part the template lacks is skipped, and the handler is
    // added beside others already on the click.
    auto bind = [self](const engine::Ref<engine::GameObject>& object, void (PanelFrameScreen::*handler)()) {
        if (engine::GameObject* found = object.Get()) {
            engine::UIEventListener::Get(*found)->onClick.Add([self, handler](engine::GameObject&) {
                if (PanelFrameScreen* frame = self.Get()) (frame->*handler)();
            });
        }
    };
    bind(btnShopCash, &PanelFrameScreen::onShopCash);
    bind(btnPlayerInfo, &PanelFrameScreen::onPlayerInfo);
    bind(btnConfig, &PanelFrameScreen::onConfig);
    // The player's name is a second way into the settings, beside the config button.
    bind(btnPlayerName, &PanelFrameScreen::onConfig);
    bind(btnPopEnergy, &PanelFrameScreen::OnLottery);
    bind(btnEnergy, &PanelFrameScreen::OnGetReward);
    bind(BtnVip, &PanelFrameScreen::OnShowDailyBonus);
    bind(btnTipSwitch, &PanelFrameScreen::switchPanelTip);
    for (const auto& rope : btnTipRope) bind(rope, &PanelFrameScreen::switchPanelTip);
    if (engine::UILabel* title = lbPanelTipLabel.Get())
        bind(engine::Ref<engine::GameObject>(&title->GetGameObject()), &PanelFrameScreen::OnTip);
    // The frame refuses its own invitations when it closes.
    SetInviteRejecter([self] {
        if (PanelFrameScreen* frame = self.Get()) frame->RejectAllInvites();
    });
    // For handlers that are coroutines: the click returns the routine to run, or null once the
    // frame has gone. runClick is assigned and not added to, so a second bindTask on one object
    // would replace the first.
    auto bindTask = [this, self](engine::GameObject* object, Task (PanelFrameScreen::*task)()) {
        if (!object) return;
        UIEvent(*object)->runClick = [self, task](engine::GameObject&) -> RoutinePtr {
            PanelFrameScreen* frame = self.Get();
            return frame ? RoutinePtr((frame->*task)()) : nullptr;
        };
    };
    Show(PageVip, false);
    bindTask(btnInvite.Get(), &PanelFrameScreen::coOnInvite);
    bindTask(btnGuildLegend.Get(), &PanelFrameScreen::GoGuildLegend);
    // Our template starts the energy purchase from the energy gauge.
    if (engine::UILabel* energy = lbEnergy.Get()) bindTask(&energy->GetGameObject(), &PanelFrameScreen::showPopEnergy);
    if (engine::GameObject* exp = btnShowExp.Get()) {
        UIEvent(*exp)->runClick = [self](engine::GameObject&) -> RoutinePtr {
            PanelFrameScreen* frame = self.Get();
            return frame ? RoutinePtr(frame->coPopExp()) : nullptr;
        };
    }
}

// Both routines belong to the panel's start and not to its enabling, so showing the frame again
// doesn't launch a second pair.
void PanelFrameScreen::OnPanelStart() {
    GetWorker() + RoutinePtr(coPanelUpdate());
    GetWorker() + RoutinePtr(coCheckPanelTip());
}

void PanelFrameScreen::OnPanelEnable() {
    // Comes before the anchor positions are read for the two banners, and PanelIn follows once
    // those are placed.
    SetupAnchors(GetGameObject());
    if (engine::GameObject* top = BannerTop_anchor.Get()) top->GetTransform().SetLocalPosition(GetTopAnchor());
    if (engine::GameObject* bottom = BannerBtm_anchor.Get()) bottom->GetTransform().SetLocalPosition(GetBottomAnchor());
    PanelIn();
    // The mode is Home at once; the mode remembered before is left alone.
    const Mode previous = lastPanelFrameMode();
    panelFrameMode(Mode::Home);
    SetLastMode(previous);
    isLegendSpread = false;
}

void PanelFrameScreen::OnPanelDisable() { CloseInvite(); }

void PanelFrameScreen::ShowBannerTop() { Show(BannerTop, true); }

void PanelFrameScreen::ShowBannerBottom() { Show(BannerBottom, true); }

void PanelFrameScreen::HideInviteButton() { Show(btnInvite, false); }

// The parameter is a button's index plus one. Pressing the page already shown does nothing from 3
// upwards, while 1 and 2 go through even when they equal the current mode. During GuildLegendWait
// no button is answered. The mode changes before the branches run, so a branch that refuses and
// wants the old mode must restore it itself.
void PanelFrameScreen::onFrameBtn(int parameter) {
    const Mode current = panelFrameMode();
    if ((parameter >= 3 && parameter == int(current)) || current == Mode::GuildLegendWait) return;
    const Mode previous = current;
    panelFrameMode(Mode(parameter));
    switch (Mode(parameter)) {
    case Mode::Home:
        SubSceneHome::SetLobbyShowType(SubSceneHome::LobbyType::Home);
        Switch("home");
        break;
    case Mode::Hero: {
        PanelHeroParm parm;
        // From the home page or PvP the hero page opens for a PvP choice, from elsewhere for PvE.
        parm.PanelHeroMode = SubSceneHome::isPvpMode() || SubSceneHome::isHome()
                                 ? PanelHeroParm::ePanelHeroMode::PVP_Select
                                 : PanelHeroParm::ePanelHeroMode::PVE_Select;
        Switch("hero", parm);
        break;
    }
    case Mode::Weapon: Switch("weapon"); break;
    case Mode::Rune:
        // Asked silently first, so the old mode is back in place before Unlocked is called, here
        // just for its message box.
        if (FunctionStateManager::Instance().CheckFunctionState(FunctionStateManager::FUNCTION_TYPE_RUNE_1)) {
            Switch("rune");
        } else {
            panelFrameMode(previous);
            Unlocked(FunctionStateManager::FUNCTION_TYPE_RUNE_1);
        }
        break;
    case Mode::Mail: Switch("mail"); break;
    // The argument travels inside a std::any, which can be taken out only as the exact type put
    // in. Keep it a std::vector<int>, as onShopCash does with its own number.
    case Mode::Shop: Switch("shop", std::vector<int>{1}); break;
    case Mode::Friend:
        // A refusal leaves the mode Friend and the page as it is.
        if (Unlocked(FunctionStateManager::FUNCTION_TYPE_FRIEND)) Switch("friend");
        break;
    case Mode::Guild:
        // A waiting guild invitation is dealt with first and takes the place of opening the guild
        // page.
        if (ManagerGuild::Instance().InviteGuild) GetWorker() / RoutinePtr(coGuildInvite());
        else Switch("guild");
        break;
    default: break;
    }
    // Asks UpdateBtn to pulse the lit caption. It must be up before the repaint is requested, and
    // PulseCaption lowers it when the pulse ends.
    _isOnFrame = true;
    MarkUIDirty();
}

// Opens the shop with 6 where the bar's shop button passes 1. It doesn't raise _isOnFrame, so by
// itself it asks for no caption pulse.
void PanelFrameScreen::onShopCash() {
    panelFrameMode(Mode::Shop);
    Switch("shop", std::vector<int>{6});
}

void PanelFrameScreen::onPlayerInfo() {
    // Tested before the mode changes, so a refusal leaves the lit button as it was.
    if (!Unlocked(FunctionStateManager::FUNCTION_TYPE_PLAYERINFO)) return;
    panelFrameMode(Mode::None);
    Switch("playerinfo");
}

void PanelFrameScreen::onConfig() {
    panelFrameMode(Mode::None);
    // A second press closes the settings: with the config panel active, the scene goes back to its
    // last sub-scene.
    if (PanelManager::Instance()->PanelIsActive("Panel_config")) {
        if (SceneBase* scene = SceneController::Instance()->CurScene()) scene->BackLastSubScene();
    } else {
        Switch("config");
    }
    MarkUIDirty();
}

void PanelFrameScreen::OnLottery() {
    if (Unlocked(FunctionStateManager::FUNCTION_TYPE_LOTTERY)) Switch("lottery");
}

void PanelFrameScreen::OnGetReward() { Switch("login_bonus"); }

// A locked function answers with its message box, whereas a bonus that is absent or already done
// opens nothing and says nothing.
void PanelFrameScreen::OnShowDailyBonus() {
    if (!Unlocked(FunctionStateManager::FUNCTION_TYPE_DAILY_DONUS)) return;
    const auto bonus = ManagerDailyBonus::Instance()->GetDailyBouns(5, false);
    if (bonus && !bonus->isDone()) Switch("dailybonus", 5);
}

// Sets the mode to None, where the friend branch of onFrameBtn sets Friend. Here a refusal also
// leaves the mode untouched.
void PanelFrameScreen::OnFriend() {
    if (!Unlocked(FunctionStateManager::FUNCTION_TYPE_FRIEND)) return;
    panelFrameMode(Mode::None);
    Switch("friend");
}

// Waits for the box, so the click's routine lasts as long as the box does. Without a box it ends
// at once.
Task PanelFrameScreen::coPopExp() {
    ISceneGlobal::MsgboxPtr box = SceneServices::Global().RequestMsgbox_Exp();
    if (box) co_yield RoutinePtr(box);
}

// The first number picks the step; an empty list or an unknown number does nothing. Pages are
// opened directly, past onFrameBtn, so steps 1 to 5 make no unlock test and start no caption
// pulse. Steps 7 to 9 are answered by onPanelWaitTutorial.
void PanelFrameScreen::onPanelTutorial(const std::vector<int>& parm) {
    if (parm.empty()) return;
    switch (parm[0]) {
    case 1: panelFrameMode(Mode::Rune); Switch("rune"); break;
    case 2: panelFrameMode(Mode::Shop); Switch("shop", std::vector<int>{1}); break;
    case 3: panelFrameMode(Mode::None); Switch("playerinfo"); break;
    case 4:
        panelFrameMode(Mode::Home);
        SubSceneHome::SetLobbyShowType(SubSceneHome::LobbyType::Home);
        // An empty value, and remember switched off, unlike the home button's own switch.
        Switch("home", {}, false);
        break;
    case 5: panelFrameMode(Mode::Weapon); Switch("weapon"); break;
    case 6: OnTip(); break;
    case 10: OnShowDailyBonus(); break;
    default: break;
    }
}

// Tests a step's condition once, without waiting. Step 8 is met while the item pack panel is open
// and step 9 once it is closed; if the condition doesn't hold yet, the call has no effect and a
// later one must ask again.
void PanelFrameScreen::onPanelWaitTutorial(const std::vector<int>& parm) {
    if (parm.empty()) return;
    PanelManager& panels = *PanelManager::Instance();
    bool complete = false;
    switch (parm[0]) {
    case 7: complete = !panels.PanelIsActive("Panel_reward"); break;
    case 8: complete = panels.PanelIsActive("Panel_item_pack"); break;
    case 9: complete = !panels.PanelIsActive("Panel_item_pack"); break;
    default: return;
    }
    if (!complete) return;
    // The cast gives null both when no such panel is there and when it isn't a tutorial panel, and
    // then nothing is reported.
    if (auto* tutorial = dynamic_cast<ITutorialPanel*>(panels.GetPanel(TutorialPanelName))) tutorial->OnSetComplete();
}

// The order counts. UpdateBtn first shows or hides the hero button, UpdateBannerBottom may then
// force it back on and sets the electricity effect to match, and only after that can
// SetStaticElectricityEffect tell whether the effect is active and needs aiming.
void PanelFrameScreen::OnPanelDirty() {
    UpdateBtn();
    UpdateNotice();
    // Skipped while the top banner is away. The energy figure stays current even so, because
    // coPanelUpdate refreshes it too.
    if (bannerTopActive()) UpdatePlayerInfo();
    UpdateBannerTop();
    UpdateBannerBottom();
    SetStaticElectricityEffect();
    UpdateVIPInfo();
    UpdatePanelTip();
}

// Swells the caption to 1.3 times its size and bounces it back, 0.1 seconds each way. _isOnFrame
// stays up until the end, so another UpdateBtn on the home page in that time starts the pulse
// afresh.
void PanelFrameScreen::PulseCaption(engine::GameObject* button) {
    engine::UILabel* caption = FirstChildLabel(button);
    if (!caption) {
        // With no caption there is no sequence to lower the flag at its end, so it is lowered
        // here.
        _isOnFrame = false;
        return;
    }
    engine::Transform& transform = caption->GetTransform();
    // Ends an earlier scale of this caption, which would otherwise work against the new one.
    engine::TweenManager::Default().KillTarget(&transform);
    auto sequence = engine::TweenManager::Default().NewSequence();
    sequence->Append(engine::ObjectTweens::Scale(transform, glm::vec3(1.3f), 0.1f));
    auto back = engine::ObjectTweens::Scale(transform, glm::vec3(1.0f), 0.1f);
    back->SetEase(engine::TweenEase(engine::Ease::OutBounce));
    sequence->Append(back);
    engine::Ref<PanelFrameScreen> self(this);
    sequence->OnComplete([self] {
        if (PanelFrameScreen* frame = self.Get()) frame->_isOnFrame = false;
    });
}

// Puts the whole bar into its idle state first, then lights what the current mode needs. The reset
// has to come first: run later, it would hide the caption just shown and grey the button just lit.
void PanelFrameScreen::UpdateBtn() {
    for (std::size_t i = 0; i < btnCmd.size(); ++i)
        if (i != 1) SetSpriteColor(btnCmd[i].Get(), Grey);
    SetSpriteColor(btnGuildLegend.Get(), Grey);
    // Buttons 0 and 1 take turns: on the lobby outside system mode the hero button shows,
    // elsewhere the home button does. UpdateBannerBottom may still turn the hero button on
    // afterwards.
    const bool homeShown = PanelManager::Instance()->PanelIsActive("Panel_lobby") && !SubSceneHome::isSystemMode();
    auto button = [this](int index) -> engine::GameObject* {
        return index < int(btnCmd.size()) ? btnCmd[std::size_t(index)].Get() : nullptr;
    };
    if (engine::GameObject* b0 = button(0)) b0->SetActive(!homeShown);
    if (engine::GameObject* b1 = button(1)) b1->SetActive(homeShown);
    Show(statElec, homeShown);
    for (const auto& cmd : btnCmd) {
        if (engine::UILabel* caption = FirstChildLabel(cmd.Get())) {
            caption->GetGameObject().SetActive(false);
            caption->SetColor(CaptionColor);
        }
    }
    Show(lbLegendNotice.Get() ? engine::Ref<engine::GameObject>(&lbLegendNotice->GetGameObject()) : nullptr, false);
    engine::UILabel* legendCaption = FirstChildLabel(btnGuildLegend.Get());
    if (legendCaption) legendCaption->GetGameObject().SetActive(false);
    // Back to the ordinary pair with the legend group off; showLegendGroup swaps them again for
    // the guild modes.
    if (engine::GameObject* b2 = button(2)) b2->SetActive(true);
    if (engine::GameObject* b3 = button(3)) b3->SetActive(true);
    if (engine::UILabel* time = lbTime.Get()) time->GetGameObject().SetActive(false);
    Show(btnGuildLegend, false);
    Show(btnEnergy, false);

    // Whitens a button, shows its caption and hands the button back as the one to pulse. Null
    // passes through, so a missing button just leaves nothing chosen.
    auto current = [](engine::GameObject* object) {
        if (!object) return static_cast<engine::GameObject*>(nullptr);
        SetSpriteColor(object, engine::Color::White());
        if (engine::UILabel* caption = FirstChildLabel(object)) caption->GetGameObject().SetActive(true);
        return object;
    };
    // The legend button, the energy box and its countdown stand in for buttons 2 and 3. The
    // countdown's text comes from UpdateGuildEnergy.
    auto showLegendGroup = [this, &button] {
        if (engine::GameObject* b2 = button(2)) b2->SetActive(false);
        if (engine::GameObject* b3 = button(3)) b3->SetActive(false);
        Show(btnGuildLegend, true);
        Show(btnEnergy, true);
        if (engine::UILabel* time = lbTime.Get()) time->GetGameObject().SetActive(true);
    };
    engine::GameObject* pulsed = nullptr;
    const Mode mode = panelFrameMode();
    switch (mode) {
    case Mode::None:
        if (engine::UILabel* caption = FirstChildLabel(button(0))) caption->GetGameObject().SetActive(true);
        pulsed = button(0);
        break;
    case Mode::Home:
        if (engine::UILabel* caption = FirstChildLabel(button(1))) caption->GetGameObject().SetActive(true);
        pulsed = button(1);
        break;
    case Mode::Weapon:
    case Mode::Rune:
    case Mode::Mail:
    // Undoes the plus one given in OnPanelAwake: mode value 3 lights the button at index 2.
    case Mode::Shop: pulsed = current(button(int(mode) - 1)); break;
    case Mode::Guild: {
        if (engine::UILabel* notice = lbLegendNotice.Get()) {
            // A started day counts as a whole one: 90000 seconds is 1.04 days, cut to 1, and shows
            // 2. Under a day left shows 1.
            const int days = int(ManagerGuild::Instance().LegendsTime.GetLifeSeconds() / 86400.0f) + 1;
            notice->SetText(GameData::GetUIString(PanelUiDefine::PANEL_GUILD, LegendDaysString, std::to_string(days)));
            notice->GetGameObject().SetActive(true);
        }
        pulsed = current(button(7));
        if (ManagerGuild::Instance().HasGuild()) showLegendGroup();
        break;
    }
    case Mode::GuildLegend:
        // Without a guild no button is lit here, and the ordinary buttons stay as reset above.
        if (ManagerGuild::Instance().HasGuild()) {
            showLegendGroup();
            pulsed = current(btnGuildLegend.Get());
        }
        break;
    case Mode::GuildLegendWait:
        showLegendGroup();
        if (engine::UILabel* caption = FirstChildLabel(button(7))) caption->GetGameObject().SetActive(false);
        pulsed = current(btnGuildLegend.Get());
        SetSpriteColor(button(7), Grey);
        break;
    // These modes light no button and leave the pulse without a choice.
    case Mode::Hero:
    case Mode::Friend:
    case Mode::News: break;
    }
    // With no button chosen, the pulse falls to the legend button, and its end, or the lack of a
    // caption, still lowers _isOnFrame. Away from the home page the flag stays up for a later
    // repaint there.
    if (SubSceneHome::isHome() && _isOnFrame) PulseCaption(pulsed ? pulsed : btnGuildLegend.Get());
}

// Fills the count badges on the bar. A badge with nothing to report is hidden, not left showing 0.
void PanelFrameScreen::UpdateNotice() {
    auto count = [](const engine::Ref<engine::UILabel>& label, int value, bool shown) {
        if (engine::UILabel* found = label.Get()) {
            found->SetText(std::to_string(value));
            found->GetGameObject().SetActive(shown);
        }
    };
    const int mails = ManagerMail::Instance().GetCount();
    count(lbMail, mails, mails != 0);
    const int requests = int(ManagerFriend::Instance().InvitefriendList.size());
    count(lbFriendNotice, requests, requests != 0);
    // One badge covers both sources: 2 new gashapon entries and 3 new shop items show 5.
    const int news = ManagerGashapon::Instance().GetNewGashsCount() + ManagerShop::Instance().GetAllLatestNewItemsCount();
    count(lbShopNotice, news, news > 0);
    if (engine::UILabel* guild = lbGuildNotice.Get()) {
        ManagerGuild& guilds = ManagerGuild::Instance();
        bool shown = false;
        if (guilds.HasGuild()) {
            // Special chat and a waiting reward outrank ordinary chat and aren't added to it: 2
            // special messages and a reward show a red 3 even with 10 ordinary ones, which would
            // show in blue alone. A player with no guild gets a red 1 for an invitation.
            const int special = guilds.SpChatCount() + (guilds.GuildRewardTip() ? 1 : 0);
            if (special >= 1) {
                guild->SetText(std::to_string(special));
                guild->SetColor(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
                shown = true;
            } else if (guilds.ChatCount() >= 1) {
                guild->SetText(std::to_string(guilds.ChatCount()));
                guild->SetColor(ChatBlue);
                shown = true;
            }
        } else if (guilds.InviteGuild) {
            guild->SetText("1");
            guild->SetColor(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
            shown = true;
        }
        guild->GetGameObject().SetActive(shown);
    }
    Show(spotGuild, false);
}

// Keeps the label and _displayMoney in step. The field is where the next count starts, and its
// address is the target by which UpdatePlayerInfo ends a running count.
void PanelFrameScreen::SetDisplayMoney(int value) {
    _displayMoney = value;
    if (engine::UILabel* label = lbGold.Get()) label->SetText(std::to_string(value));
}

void PanelFrameScreen::SetDisplayDiamond(int value) {
    _displayDiamond = value;
    if (engine::UILabel* label = lbDiamond.Get()) label->SetText(std::to_string(value));
}

// Counts from the amount now shown to the new one in a second, rounding each step to a whole
// number for the label.
void PanelFrameScreen::UpdateDiamond(int value) {
    engine::Ref<PanelFrameScreen> self(this);
    auto tween = engine::TweenManager::Default().To(float(_displayDiamond), float(value), 1.0f, [self](float v) {
        if (PanelFrameScreen* frame = self.Get()) frame->SetDisplayDiamond(int(std::lround(v)));
    });
    tween->SetTarget(&_displayDiamond);
}

void PanelFrameScreen::UpdatePlayerInfo() {
    PlayerGlobal& player = *PlayerGlobal::Instance();
    if (engine::UILabel* name = lbPlayerName.Get()) {
        name->SetText(player.Name());
        // The game-hall VIP badge, when the template has one, stands before
        // the name: the yearly mark (32) and the level's icon (39) push the
        // name on by half their widths.
        int badgeWidth = 0;
        if (WyVipMark* badge = gpWyVip.Get()) {
            const ManagerWyGame& hall = ManagerWyGame::Instance();
            badge->SetInfo(hall.IsYearVip, hall.IsSuperVip, hall.HallVipLevel);
            badgeWidth = (hall.IsYearVip ? 32 : 0) + (hall.HallVipLevel >= 1 ? 39 : 0);
        }
        // Half the badge width is added to the usual 14: both marks make 32 + 39 = 71, halved to
        // 35, so the name stands at x 49. With no marks it stays at 14.
        name->GetTransform().SetLocalPosition({14.0f + float(badgeWidth >> 1), -34.0f, 0.0f});
    }
    // Repaints come for many reasons, so the counts start only when the player's money is reported
    // as changed.
    if (player.isUpdateMoney()) {
        UpdateDiamond(ManagerPayStore::Instance().nTotalPoint());
        engine::Ref<PanelFrameScreen> self(this);
        // Ends a count still running, or two tweens would write different amounts to the same
        // label. The new one starts from the amount reached so far.
        engine::TweenManager::Default().KillTarget(&_displayMoney);
        auto money = engine::TweenManager::Default().To(float(_displayMoney), float(player.Money()), 1.0f, [self](float v) {
            if (PanelFrameScreen* frame = self.Get()) frame->SetDisplayMoney(int(std::lround(v)));
        });
        money->SetTarget(&_displayMoney);
    }
    if (engine::UILabel* level = lbLv.Get()) level->SetText(std::to_string(player.level()));
    UpdateExp();
    UpdateEnergy();
    UpdateRankSymbol();
}

void PanelFrameScreen::UpdateExp() {
    const float fill = PlayerGlobal::Instance()->GetExpPercent();
    // Needed for the drop below as well: a count left running would overwrite the fill that is set
    // at once.
    engine::TweenManager::Default().KillTarget(&_displayExp);
    engine::Ref<PanelFrameScreen> self(this);
    auto apply = [self](float v) {
        if (PanelFrameScreen* frame = self.Get()) {
            // Stored at each step, so a count cut short carries on from what the bar shows.
            frame->_displayExp = v;
            if (engine::UISprite* bar = frame->spExp.Get()) bar->SetFillAmount(v);
        }
    };
    // A fill below the shown one (a new level) is set at once; a rise is counted up.
    if (fill < _displayExp) {
        apply(fill);
        return;
    }
    engine::TweenManager::Default().To(_displayExp, fill, 1.0f, apply)->SetTarget(&_displayExp);
}

// Below the maximum a second line counts down to the next point: 3 of 10 gives "3/10" and then
// "04:07". At or above it, as with 12 of 10, there is one line.
std::string PanelFrameScreen::EnergyText(int energy, int maxEnergy, const PlayerGlobal::MinAndSec& next) {
    std::string text = fmt::format("{0}/{1}", energy, maxEnergy);
    if (energy < maxEnergy) text += "\n" + MinutesAndSeconds(next);
    return text;
}

// Reached from coPanelUpdate's loop as well as from repaints, so it compares with the values last
// drawn and returns early when energy, maximum and countdown are the same.
void PanelFrameScreen::UpdateEnergy() {
    PlayerGlobal& player = *PlayerGlobal::Instance();
    const int energy = player.Energy();
    const int maxEnergy = player.MaxEnergy();
    const PlayerGlobal::MinAndSec next = player.GetAddEnergyTime();
    if (energy == lastEnergy && maxEnergy == lastMaxEnergy && next.IsSame(lastMinAndSec)) return;
    lastEnergy = energy;
    lastMaxEnergy = maxEnergy;
    lastMinAndSec = next;
    if (engine::UILabel* label = lbEnergy.Get()) {
        label->SetText(EnergyText(energy, maxEnergy, next));
        // Counts the writes that really reach the label; calls stopped by the comparison above
        // don't raise it.
        ++energyLabelWrites_;
    }
    // A maximum of 0 is kept away from the division. With 7 of 10 the water stands at 0.7 and the
    // glow is off; at 10 or more the glow comes on.
    if (maxEnergy >= 1 && maxEnergy - energy != _energyDiff) {
        _energyDiff = maxEnergy - energy;
        if (UIEnergyWater* water = uiEnergyWater.Get()) water->SetValue(float(energy) / float(maxEnergy));
        if (engine::UITexture* glow = uiEnergyFullGlow.Get()) glow->SetEnabled(energy >= maxEnergy);
    }
}

// The index in fxSymbol is the grade, so only the group matching the player's rank shows its rank
// sprite, and a grade outside the list shows none. Light and effect follow the unlock state in
// each complete group.
void PanelFrameScreen::UpdateRankSymbol() {
    const bool unlocked = FunctionStateManager::Instance().CheckFunctionState(FunctionStateManager::FUNCTION_TYPE_PLAYERINFO);
    const int grade = PlayerGlobal::Instance()->GetPlayerRank();
    for (std::size_t i = 0; i < fxSymbol.size(); ++i) {
        const aGroupSymbol& group = fxSymbol[i];
        engine::UISprite* rank = group.spRank.Get();
        engine::UISprite* light = group.spRankLight.Get();
        engine::UITexture* effect = group.texRankfx.Get();
        // A group lacking one of the three parts is passed over whole, as the lines below use them
        // without a test.
        if (!rank || !light || !effect) continue;
        rank->SetColor(unlocked ? engine::Color::White() : Grey);
        light->GetGameObject().SetActive(unlocked);
        effect->GetGameObject().SetActive(unlocked);
        rank->GetGameObject().SetActive(int(i) == grade);
    }
}

// Runs from 1 at 0 ms to 0 at PingLimitMs; half the limit gives 0.5. Clamping keeps a slower ping
// from going below 0 and a negative one from going above 1.
float PanelFrameScreen::PingQuality(int pingMs) {
    return (PingLimitMs - std::clamp(float(pingMs), 0.0f, PingLimitMs)) / PingLimitMs;
}

void PanelFrameScreen::UpdatePing() {
    const int ping = SceneGlobal::lastPingTime;
    // A negative time can't be graded: the cross comes on and lastPingPercent keeps its earlier
    // value.
    if (ping >= 0) {
        Show(spPingX, false);
        const float quality = PingQuality(ping);
        lastPingPercent = quality;
        // Halves go to the even bar count.
        const int lit = int(std::nearbyint(quality * float(spPings.size())));
        for (std::size_t i = 0; i < spPings.size(); ++i)
            if (engine::UISprite* bar = spPings[i].Get()) bar->SetColor(int(i) <= lit ? engine::Color::White() : DarkBar);
    } else {
        Show(spPingX, true);
    }
    // Until PanelIn has finished shaking the warning, this leaves it alone. Afterwards it shows
    // only below a quality of 0.3, which means a ping above 70 percent of the limit.
    if (isPingReady) {
        Show(spPing, lastPingPercent < 0.3f);
        if (ping >= 0) Show(spPingX, false);
    }
}

// Sets the legend box's countdown and shows the box open or closed. Without the time label it
// returns before touching either box.
void PanelFrameScreen::UpdateGuildEnergy() {
    engine::UILabel* time = lbTime.Get();
    if (!time) return;
    const int seconds = std::max(0, ManagerLoginBonusCard::Instance().GetResetTime());
    std::string text = fmt::format("{:02}:{:02}:{:02}", (seconds / 3600) % 24, (seconds / 60) % 60, seconds % 60);
    // Whole days go in front: 90061 seconds gives "1.01:01:01".
    if (seconds >= 86400) text = fmt::format("{0}.", seconds / 86400) + text;
    // Compared after the day prefix is added. Exactly one day reads "1.00:00:00" and stays closed,
    // so only 0 seconds opens the box.
    const bool open = text == "00:00:00";
    time->SetText(open ? GameData::GetUIString(PanelUiDefine::PANEL_GUILD, LegendBoxReadyString) : text);
    Show(boxOpen, open);
    Show(boxClose, !open);
}

// The banner rests at y 2 and leaves to y 180. It stays active while away, and the tip is closed
// along with it.
void PanelFrameScreen::UpdateBannerTop() {
    engine::GameObject* banner = BannerTop.Get();
    if (!banner) return;
    if (bannerTopActive()) {
        banner->SetActive(true);
        SlideLocalY(banner, 2.0f, 0.2f, BannerSlide);
    } else {
        SlideLocalY(banner, 180.0f, 0.2f, BannerSlide);
        ShowPanelTip(false, nullptr, false);
    }
}

void PanelFrameScreen::UpdateBannerBottom() {
    engine::GameObject* heroButton = btnCmd.size() > 1 ? btnCmd[1].Get() : nullptr;
    // The button itself is moved when there is no separate slide root.
    engine::GameObject* heroRoot = btnCmdTween.size() > 1 ? btnCmdTween[1].Get() : heroButton;
    engine::GameObject* bar = BannerBottom.Get();
    switch (bannerBottomMode()) {
    case Bottom::Show:
        SlideLocalY(heroRoot, 0.0f, 0.2f, HeroButtonSlide);
        SlideLocalY(bar, 0.0f, 0.2f, BarSlide);
        // Follows the button's own active flag, which UpdateBtn has just set.
        if (engine::GameObject* effect = statElec.Get(); effect && heroButton) effect->SetActive(heroButton->ActiveSelf());
        break;
    case Bottom::Hide:
        // UpdateBtn may have hidden this button; it is turned on again whatever page is shown.
        if (heroButton) heroButton->SetActive(true);
        SlideLocalY(heroRoot, 0.0f, 0.2f, HeroButtonSlide);
        SlideLocalY(bar, -200.0f, 0.2f, BarSlide);
        Show(statElec, false);
        break;
    case Bottom::ShowHeroBtn:
        // The hero button stays in view while the rest of the bar leaves.
        if (heroButton) heroButton->SetActive(true);
        // The root rises by 200 in the same 0.2 seconds in which the bar drops by 200, so the two
        // moves cancel out. Change one and the other must follow.
        SlideLocalY(heroRoot, 200.0f, 0.2f, HeroButtonSlide);
        SlideLocalY(bar, -200.0f, 0.2f, BarSlide);
        if (engine::GameObject* effect = statElec.Get(); effect && heroButton) effect->SetActive(heroButton->ActiveSelf());
        break;
    }
}

// Places the mover on the hero button and turns it so that its y axis points at the centre part.
// It does nothing while the effect is inactive, so it is called again after steps that show the
// effect or move the button.
void PanelFrameScreen::SetStaticElectricityEffect() {
    engine::GameObject* effect = statElec.Get();
    engine::GameObject* mover = statElecMover.Get();
    engine::GameObject* centre = statElecCenter.Get();
    engine::GameObject* heroButton = btnCmd.size() > 1 ? btnCmd[1].Get() : nullptr;
    if (!effect || !effect->ActiveInHierarchy() || !mover || !centre || !heroButton) return;
    engine::Transform& transform = mover->GetTransform();
    // Moved first, because the direction below is measured from the mover's new place.
    transform.SetPosition(heroButton->GetTransform().Position());
    const glm::vec3 towards = centre->GetTransform().Position() - transform.Position();
    const float angle = std::atan2(towards.y, towards.x);
    // atan2 measures from the x axis, hence the 90 degrees taken off: with the centre straight
    // above, the angle is 90 and the mover stays upright.
    transform.SetRotation(glm::angleAxis(angle - glm::radians(90.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
}

// Starts the entrance by putting the pieces out of view and scheduling their slides and flags. The
// calls return at once; the states they lead to arrive over the next 3.75 seconds.
void PanelFrameScreen::PanelIn() {
    engine::TweenManager& tweens = engine::TweenManager::Default();
    engine::GameObject* top = BannerTop.Get();
    engine::GameObject* bottom = BannerBottom.Get();
    if (bottom) {
        bottom->SetActive(true);
        // Put out of view but not slid back here: UpdateBannerBottom brings the bar in on a
        // repaint, if the mode wants it.
        bottom->GetTransform().SetLocalPosition({0.0f, -200.0f, 0.0f});
    }
    if (top) top->GetTransform().SetLocalPosition({0.0f, 180.0f, 0.0f});
    if (top && bannerTopActive()) {
        tweens.Kill(BannerSlide);
        // Shares BannerSlide's id, so a repaint through UpdateBannerTop replaces this delayed
        // slide and doesn't run beside it.
        engine::ObjectTweens::LocalMoveAxis(top->GetTransform(), 1, 2.0f, 0.4f)->SetDelay(0.5f).SetId(BannerSlide);
    }
    engine::Ref<PanelFrameScreen> self(this);
    // Once the buttons have come in, later enables skip this part and leave them where they are.
    if (!isPanelInReady) {
        for (const auto& root : btnCmdTween) {
            if (engine::GameObject* found = root.Get()) found->GetTransform().SetLocalPosition({-700.0f, 0.0f, 0.0f});
        }
        // Roots 0 to 5 and 7 slide to their rest places, the bar's far end
        // first; root 6 (the friend button) stays out.
        static constexpr struct {
            int root;
            int rest;
            float delay;
        } Slides[] = {{0, 0, 1.5f}, {1, 1, 1.5f}, {2, 2, 1.4f}, {3, 3, 1.3f}, {4, 4, 1.2f}, {5, 5, 1.1f}, {7, 6, 1.0f}};
        for (const auto& slide : Slides) {
            // Root and rest place are separate indexes, as root 7 rests at place 6, so each is
            // checked against its own list.
            if (slide.root >= int(btnCmdTween.size()) || slide.rest >= int(btnCmdTweenReferencePos.size())) continue;
            engine::GameObject* root = btnCmdTween[std::size_t(slide.root)].Get();
            engine::GameObject* rest = btnCmdTweenReferencePos[std::size_t(slide.rest)].Get();
            if (!root || !rest) continue;
            // Only x is taken from the rest place. The hero root's y belongs to HeroButtonSlide,
            // and since this slide has no such id, ending that one leaves it running.
            engine::ObjectTweens::LocalMoveAxis(root->GetTransform(), 0, rest->GetTransform().LocalPosition().x, 0.75f)
                ->SetEase(engine::TweenEase(engine::Ease::OutExpo))
                .SetDelay(slide.delay);
        }
        // The latest delay plus the slide's length, 2.25 seconds, so it must grow with either. The
        // electricity is aimed again because the hero button has just moved.
        tweens.Call(1.5f + 0.75f, [self] {
            if (PanelFrameScreen* frame = self.Get()) {
                frame->isPanelInReady = true;
                frame->SetStaticElectricityEffect();
            }
        });
    }
    if (engine::GameObject* warning = spPing.Get()) {
        engine::Ref<engine::GameObject> ping(warning);
        tweens.Call(1.75f, [ping] {
            if (engine::GameObject* found = ping.Get()) {
                engine::Transform& transform = found->GetTransform();
                engine::Ref<engine::Transform> target(&transform);
                engine::TweenManager::Default().Shake(
                    [target] { return target ? target->LocalScale() : glm::vec3(1.0f); },
                    [target](const glm::vec3& scale) {
                        if (engine::Transform* found = target.Get()) found->SetLocalScale(scale);
                    },
                    0.7f, glm::vec3(1.0f), 10, 90.0f, true);
            }
        });
        // Falls due as the shake ends, 2.45 seconds in. The warning is hidden and isPingReady
        // hands it over to UpdatePing.
        tweens.Call(1.75f + 0.7f, [self] {
            if (PanelFrameScreen* frame = self.Get()) {
                Show(frame->spPing, false);
                frame->isPingReady = true;
            }
        });
    }
    if (btnCmd.size() > 5) {
        if (engine::GameObject* shop = btnCmd[5].Get())
            engine::ObjectTweens::Scale(shop->GetTransform(), glm::vec3(0.8f, 0.8f, 1.0f), 3.75f);
    }
    tweens.Call(3.75f, [self] {
        if (PanelFrameScreen* frame = self.Get()) {
            // Raised before the repaint is requested, so that the repaint finds it set.
            frame->isTipReady = true;
            frame->MarkUIDirty();
        }
    });
}

// Runs for the frame's lifetime. The gauges are refreshed ahead of the first wait, so they are
// right from the start and not one interval late.
Task PanelFrameScreen::coPanelUpdate() {
    engine::Ref<PanelFrameScreen> self(this);
    while (self) {
        UpdatePing();
        UpdateEnergy();
        ManagerChest::Instance().UpdateChestTime();
        UpdateGuildEnergy();
        co_yield RoutinePtr(std::make_shared<QxWaitForSeconds>(UpdateSeconds));
        // The frame may have gone during the wait, and the lines below read its members, so the
        // Ref is tested again before the loop's own test comes round.
        if (!self) co_return;
        FlowwriterEffect* marquee = flowwriter.Get();
        engine::GameObject* light = runHorseLight.Get();
        if (marquee && isRunHorseLight) {
            // Turned on first, then off again in the same round if the text has run out and no
            // notice is waiting.
            if (light) light->SetActive(true);
            if (marquee->End()) {
                if (std::optional<std::string> notice = ManagerNotice::Instance().GetNextNotice())
                    marquee->ReStart(*notice, false);
                else if (light)
                    light->SetActive(false);
            }
        } else if (light && light->ActiveSelf()) {
            light->SetActive(false);
        }
        ChatButtonUpdate();
        // One invitation at a time, none while a match is under way; it
        // shows beside this loop, so the gauges keep counting meanwhile.
        ManagerMatch& match = *ManagerMatch::Instance();
        if (!inviteShowing_ && !match.isBattleState() && match.IsGetInvite()) {
            // Raised before the routine starts, so that the next round can't start a second one.
            inviteShowing_ = true;
            GetWorker() + RoutinePtr(coShowInvite());
        }
    }
}

// The flag comes down only once coCheckInvite has ended. Lowered sooner, it would let
// coPanelUpdate open another invitation beside the first.
Task PanelFrameScreen::coShowInvite() {
    co_yield RoutinePtr(coCheckInvite());
    inviteShowing_ = false;
}

// Hands out the legend lobby's own timer by reference, so changes made through it are seen there
// too.
QXTimeCost& PanelFrameScreen::LegendMatchTimer() { return PanelLobby_Legend::MatchTimer; }

} // namespace game
