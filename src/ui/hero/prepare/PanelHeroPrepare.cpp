// The preparation screen's frame: the parameter, the page tabs and the page
// strip, the entrance, the tutorial and help hooks, and the battle's set-up
// seam.

#include "ui/hero/prepare/PanelHeroPrepare.h"

#include "battle/GameGlobal.h"
#include "core/Log.h"
#include "core/QxWaitForSeconds.h"
#include "design/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIDragDropContainer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "engine/templates/TemplateParts.h"
#include "player/equip/ManagerHero.h"
#include "player/equip/ManagerSkill.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/PlayerGlobal.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "scenes/SceneServices.h"
#include "ui/battle/hud/PanelBattle.h"
#include "panels/Lessons.h"
#include "panels/ListRowBases.h"
#include "panels/PanelManager.h"
#include "panels/UIEffectTriggers.h"
#include "panels/UISwitch.h"
#include "ui/items/ShowSkillParam.h"
#include "ui/items/HeroBigHandler.h"
#include "ui/items/Hero2DHandler.h"
#include "panels/UIPageView.h"
#include "ui/items/RuneListHandler.h"
#include "ui/items/SkillListHandler.h"
#include "ui/items/WeaponSmallHandler.h"
#include "voice/VoiceChatEvent.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

namespace {

// The features the page tabs wait for.
constexpr int FUNCTION_TYPE_RUNE_1 = 1;
// Together with the two around it, this is a key for FunctionStateManager. OnPageCmd looks it up
// by tab and refuses the tab while the check fails.
constexpr int FUNCTION_TYPE_SUMMER_SKILL = 9;
constexpr int FUNCTION_TYPE_RENT_WEAPON = 12;
// The stage whose preparation offers every skill.
constexpr int AllSkillsStage = 2;
// The UI tutorials this screen plays once, and their tutorial groups.
constexpr int LocalTutorialFlag = 9;
constexpr int LocalTutorialGroup = Lessons::LocalPrepare;
constexpr int PvpTutorialFlag = 12;
constexpr int PvpTutorialGroup = Lessons::PvpPrepare;
constexpr float TutorialDelay = 0.5f;
// The wait between the tabs' layout in OnPanelEnable and the moment coPlaceIndicator reads a tab's
// position.
constexpr float IndicatorDelay = 0.01f;

// Most parts of this screen are optional in the template, so a missing object is simply skipped.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (engine::GameObject* found = object.Get())
        found->SetActive(shown);
}

// The match manager must exist before this screen is used, as the result is a plain reference with
// no null case for callers to test.
ManagerMatch& Match() { return *ManagerMatch::Instance(); }

// No list and an empty list count the same. The voice buttons and the voice set-up depend on this
// answer.
bool HasPartners()
{
    const auto partners = Match().GetMatchPartners();
    return partners && !partners->empty();
}

bool TutorialRunning() { return PanelManager::Instance()->PanelIsActive(PanelBase::TutorialPanelName); }

// The group number becomes part of the event name: group 7 would be sent as "TUTORIALS7". Without
// a player the level goes out as 0.
void ReportTutorial(int group)
{
    const PlayerGlobal* player = PlayerGlobal::Instance();
    QXOrvoGamePlugin::spriglyEventAchievement("EVENT", QXOrvoGamePlugin::nServerId, player ? player->level() : 0,
                                             "TUTORIALS", fmt::format("TUTORIALS{}", group), "SUCCESS");
}

} // namespace

PanelHeroPrepare::PanelHeroPrepare()
{
    // The battle's set-up opens this screen; a second one (a sample shown
    // beside it) leaves the first in charge.
    if (!HeroPrepareScreen::Instance())
        HeroPrepareScreen::SetInstance(this);
}

// Only the registered screen clears the entry. When a second one is destroyed, the first stays in
// charge.
PanelHeroPrepare::~PanelHeroPrepare()
{
    if (HeroPrepareScreen::Instance() == this)
        HeroPrepareScreen::SetInstance(nullptr);
}

// Ties the names in the template to the fields of the panel. The table is built on the first call
// and shared afterwards, by the registered reader as well as by MissingParts. Parts are optional
// unless marked otherwise, so the code using an optional one has to test it. The counts of 4 match
// the tables in OnPageCmd, so a page added there needs its place here too.
const engine::TemplateParts<PanelHeroPrepare>& PanelHeroPrepare::Parts()
{
    constexpr auto optional = engine::PartNeed::Optional;
    static const auto tabs = engine::TemplateParts<TabButton>(optional)
                                 .Object("gameObject", &TabButton::gameObject)
                                 .Component("lbName", &TabButton::lbName)
                                 .Component("spLock", &TabButton::spLock);
    // The pages show what their templates have; the screen needs its page
    // buttons, its four pages and the start.
    static const auto parts =
        engine::TemplateParts<PanelHeroPrepare>(optional)
            .Component("btnTalk", &PanelHeroPrepare::btnTalk)
            .Component("btnListen", &PanelHeroPrepare::btnListen)
            .Object("thisPanel", &PanelHeroPrepare::thisPanel, engine::PartNeed::Required)
            .Objects("btnPageCmd", &PanelHeroPrepare::btnPageCmd, engine::PartCount::Exactly(4),
                     engine::PartNeed::Required)
            .Object("Btn_start", &PanelHeroPrepare::Btn_start, engine::PartNeed::Required)
            .Object("WaitOtherPlayer", &PanelHeroPrepare::WaitOtherPlayer, engine::PartNeed::Required)
            .Component("sePanel", &PanelHeroPrepare::sePanel)
            .Object("selectIndicator", &PanelHeroPrepare::selectIndicator, engine::PartNeed::Required)
            .Object("pageMover", &PanelHeroPrepare::pageMover, engine::PartNeed::Required)
            .Objects("pages", &PanelHeroPrepare::pages, engine::PartCount::Exactly(4), engine::PartNeed::Required)
            .Object("BtnClosePop", &PanelHeroPrepare::BtnClosePop)
            .Object("BtnPopInfo", &PanelHeroPrepare::BtnPopInfo)
            .Object("InfoPage", &PanelHeroPrepare::InfoPage)
            .Components("btnTUT", &PanelHeroPrepare::btnTUT)
            .Component("gridBtn", &PanelHeroPrepare::gridBtn)
            .Component("btnPickBorrowWeaponTemplate", &PanelHeroPrepare::btnPickBorrowWeaponTemplate)
            .Objects("rootsBtnBorrowWeapon", &PanelHeroPrepare::rootsBtnBorrowWeapon)
            .Component("btnCurrentBorrowWeapon", &PanelHeroPrepare::btnCurrentBorrowWeapon)
            .Group("pageWeapon", &PanelHeroPrepare::pageWeapon,
                   engine::TemplateParts<PageWeapon>(optional)
                       .Groups("tabButtons", &PageWeapon::tabButtons, tabs)
                       .Component("btnItemTemplate", &PageWeapon::btnItemTemplate)
                       .Objects("rootsBtnItem", &PageWeapon::rootsBtnItem))
            .Group("pageRune", &PanelHeroPrepare::pageRune,
                   engine::TemplateParts<PageRune>(optional)
                       .Groups("tabButtons", &PageRune::tabButtons, tabs)
                       .Component("handlersTemplate", &PageRune::handlersTemplate)
                       .Objects("rootsHandlers", &PageRune::rootsHandlers)
                       .Components("Label_Hero_Num", &PageRune::Label_Hero_Num)
                       .Components("Label_Rune_Num", &PageRune::Label_Rune_Num)
                       .Component("lbRestPoint", &PageRune::lbRestPoint))
            .Group("pageSummon", &PanelHeroPrepare::pageSummon,
                   engine::TemplateParts<PageSummon>(optional)
                       .Object("btnNext", &PageSummon::btnNext)
                       .Object("btnBefore", &PageSummon::btnBefore)
                       .Component("pvSkillPage", &PageSummon::pvSkillPage)
                       .Components("dropSummonSkill", &PageSummon::dropSummonSkill)
                       .Objects("dummySkillItem", &PageSummon::dummySkillItem)
                       .Components("Grid_button", &PageSummon::Grid_button))
            .Components("skillHandler", &PanelHeroPrepare::skillHandler)
            // The two opponents' cards.
            .Groups("_enemyPlayer", &PanelHeroPrepare::_enemyPlayer,
                    engine::TemplateParts<EnemyPlayer>(optional)
                        .Component("handler", &EnemyPlayer::handler)
                        .Component("handlerModel2D", &EnemyPlayer::handlerModel2D)
                        .Component("lbPlayerName", &EnemyPlayer::lbPlayerName))
            .Component("_friendPlayer", &PanelHeroPrepare::_friendPlayer);
    return parts;
}

std::vector<std::string> PanelHeroPrepare::MissingParts() const
{
    return Parts().Missing(*this);
}

// The battle's panel may not be there, so callers test the result.
PanelBattle* PanelHeroPrepare::Hud() { return PanelManager::Instance()->GetPanel<PanelBattle>(PanelBattle::PanelName); }

// The borrow page belongs to player battles other than challenges. The answer decides the starting
// page, the visibility of the first tab and its page, and which tutorial may run, so these have to
// keep asking the same question.
bool PanelHeroPrepare::BorrowShown() const { return Match().isPVPMode() && !Match().isChallengeMode(); }

void PanelHeroPrepare::Show(const PanelHeroEqParm& parm)
{
    PanelManager::Instance()->SetPanelActive(PanelName, true, parm);
}

void PanelHeroPrepare::Hide() { PanelManager::Instance()->SetPanelActive(PanelName, false); }

// Takes up the hero to prepare, each time the screen is opened with a parameter. The new opening
// is stored first, then InitPanelData resets the selections, and only then are the hero's own
// pages chosen, so that the reset doesn't wipe them out.
void PanelHeroPrepare::OnSetActive(bool active, const std::any& value)
{
    (void)active;
    // The pointer form of any_cast gives null for an empty value or another type instead of
    // throwing. A call without a PanelHeroEqParm therefore ends here and leaves the present
    // opening untouched.
    const auto* parm = std::any_cast<PanelHeroEqParm>(&value);
    if (!parm)
        return;
    // The voice chat is opened with the first partner only. The list, its length and the entry
    // itself are each tested, as any of them may be missing.
    const auto partners = Match().GetMatchPartners();
    if (partners && !partners->empty() && partners->front())
        VoiceChatEvent::Instance().StartVoiceChat(partners->front()->PlayerID);
    _pvpParm = *parm;
    _pvpEqMode = BorrowShown() ? ePvpEqMode::borrow : ePvpEqMode::Weapon;
    _curHeroInfo = ManagerHero::Instance().GetItem(parm->heroID);
    // Without its record the hero still waits for its set-up: the opening
    // is kept, and its send goes out without parts.
    InitPanelData();
    if (!_curHeroInfo) {
        // A developer's test battle sends its own loadout: its unit needs no record.
        if (GameGlobal::TestMode)
            Log::Info("hero preparation: the test unit {0} has no hero record", parm->objID);
        else
            Log::Error("HERO({0}) is NULL !", parm->heroID);
    } else {
        // These replace the zeros that InitPanelData has just set. A hero without a record stays
        // on page 0 of both kinds.
        _selectRunePageIndex = _curHeroInfo->UseRunePage;
        _selectWeaponPageIndex = _curHeroInfo->UseWeaponPage;
    }
    // A further hero opened on the shown screen gets no OnPanelEnable: its
    // base values are filled here, at each opening.
    UpdateHeroBaseValues();
    MarkUIDirty();
    // The countdown runs once per showing. A hero opened after it ran out
    // would wait for a start that an idle player never gives, and hold up
    // the other players' battle: it goes with the pages it opens on.
    if (_countdownOver)
        SetPlayerHero();
}

// Brings the state kept per opening back to its start, so nothing chosen for the previous hero
// carries over. It must run before the hero's pages are selected.
void PanelHeroPrepare::InitPanelData()
{
    _skillShowList.clear();
    // On this stage skills are listed even when their State is not set; elsewhere only those with
    // State are. The list is built from empty each time, so reopening doesn't double it.
    const bool everySkill = GameGlobal::StageID == AllSkillsStage;
    for (const SingleSkill& skill : ManagerSkill::Instance().GetList())
        if (everySkill || skill.State)
            _skillShowList.push_back(skill);
    _selectRunePageIndex = 0;
    _selectWeaponPageIndex = 0;
    _isSendHero = false;
    SetShown(WaitOtherPlayer, false);
    InitRunePage();
    InitBorrowPage();
}

void PanelHeroPrepare::OnPanelAwake()
{
    // The screen takes its texts from the string type of the hero equipment panel and not from one
    // of its own.
    SetUIStringType(PanelUiDefine::PANEL_HERO_EQUIP);
    if (HasPartners())
        VoiceChatEvent::Instance().InitVoiceChat(false);
    InitEventListener();
}

// The handlers are added to what the listeners already hold, so this belongs in OnPanelAwake and
// must not run again on each showing: a click would then be handled once per run. Missing parts
// are skipped and simply stay without a handler.
void PanelHeroPrepare::InitEventListener()
{
    for (std::size_t i = 0; i < btnPageCmd.size(); ++i) {
        engine::GameObject* tab = btnPageCmd[i].Get();
        if (!tab)
            continue;
        engine::UIEventListener* listener = engine::UIEventListener::Get(*tab);
        listener->parameter = static_cast<int>(i);
        // The index is captured by value, so each tab keeps its own number after the loop has
        // moved on.
        listener->onClick.Add([this, i](engine::GameObject&) { OnPageCmd(static_cast<int>(i)); });
    }
    // The weapon and the rune page share their tab click.
    for (const std::vector<TabButton>* tabs : {&pageWeapon.tabButtons, &pageRune.tabButtons})
        for (std::size_t i = 0; i < tabs->size(); ++i)
            if (engine::GameObject* tab = (*tabs)[i].gameObject.Get())
                engine::UIEventListener::Get(*tab)->onClick.Add(
                    [this, i](engine::GameObject&) { OnClickSelectPage(static_cast<int>(i)); });
    if (engine::GameObject* start = Btn_start.Get())
        engine::UIEventListener::Get(*start)->onClick.Add([this](engine::GameObject&) { onBtnStart(); });
    if (UISwitch* talk = btnTalk.Get())
        engine::UIEventListener::Get(talk->GetGameObject())->onClick.Add([this](engine::GameObject&) { OnTalk(); });
    if (UISwitch* listen = btnListen.Get())
        engine::UIEventListener::Get(listen->GetGameObject())->onClick.Add([this](engine::GameObject&) { OnListen(); });
    if (engine::GameObject* pop = BtnPopInfo.Get())
        engine::UIEventListener::Get(*pop)->onClick.Add([this](engine::GameObject&) { OnPopInfo(); });
    if (engine::GameObject* close = BtnClosePop.Get())
        engine::UIEventListener::Get(*close)->onClick.Add([this](engine::GameObject&) { OnClosePop(); });
    for (std::size_t i = 0; i < btnTUT.size(); ++i) {
        TutorialHandler* entry = btnTUT[i].Get();
        // An entry or its replay button may be missing. The others keep their own index, so
        // OnReplayTutorial still finds the right entry in btnTUT.
        engine::GameObject* replay = entry ? entry->btnReplay.Get() : nullptr;
        if (!replay)
            continue;
        engine::UIEventListener* listener = engine::UIEventListener::Get(*replay);
        listener->parameter = static_cast<int>(i);
        listener->onClick.Add([this, i](engine::GameObject&) { OnReplayTutorial(static_cast<int>(i)); });
    }
    InitSkillListeners();
    // The help page is for battles against the computer.
    SetShown(BtnPopInfo, Match().isSinglePlayer());
}

void PanelHeroPrepare::OnPanelEnable()
{
    PanelIn(thisPanel.Get(), curvePanelIn, Btn_start.Get(), true);
    if (QXUIPlaysound* sound = sePanel.Get())
        sound->Play();
    if (PanelBattle* hud = Hud())
        hud->SetHeroPrepareBlack(true);
    // The borrow tab and the borrow page are switched together. OnPanelDirty places the pages by
    // counting the active ones but takes the strip's shift from the tab, so the two would disagree
    // if only one were hidden.
    const bool borrow = BorrowShown();
    if (!btnPageCmd.empty())
        SetShown(btnPageCmd[0], borrow);
    if (!pages.empty())
        SetShown(pages[0], borrow);
    if (engine::UIGrid* grid = gridBtn.Get()) {
        // Re-enabled, the row lays its shown tabs out again.
        grid->SetEnabled(false);
        grid->SetEnabled(true);
        grid->Reposition();
    }
    SetShown(WaitOtherPlayer, false);
    UpdateHeroBaseValues();
    // The three tasks share the panel's worker. OnPanelDisable clears that worker, which ends
    // whichever of them is still waiting.
    QxCoroutineExecuter& worker = GetWorker();
    worker + RoutinePtr(coPlaceIndicator());
    worker + RoutinePtr(coCheckTutorial());
    worker + RoutinePtr(coUpdateTime());
}

// Sets the indicator straight onto the starting tab, without a tween. It works with world
// positions, so the indicator and the tab need not share a parent.
Task PanelHeroPrepare::coPlaceIndicator()
{
    co_yield QxWaitForSeconds(IndicatorDelay);
    // The same choice as the starting page in OnSetActive: tab 0 for borrowing when that page is
    // shown, and otherwise tab 1, the weapons.
    const std::size_t tab = BorrowShown() ? 0 : 1;
    engine::GameObject* indicator = selectIndicator.Get();
    engine::GameObject* target = tab < btnPageCmd.size() ? btnPageCmd[tab].Get() : nullptr;
    if (indicator && target)
        indicator->GetTransform().SetPosition(target->GetTransform().Position());
}

void PanelHeroPrepare::OnPanelDisable()
{
    if (PanelBattle* hud = Hud()) {
        hud->SetHeroPrepareBlack(false);
        hud->SetTimeLabel(std::string());
    }
    // The skill information is a panel of its own and would stay open after this screen has gone.
    if (PanelManager::Instance()->PanelIsActive(ShowSkillParam::PanelName))
        PanelManager::Instance()->SetPanelActive(ShowSkillParam::PanelName, false);
    // The countdown, the tutorial check and any voice task end here: hidden
    // in the middle of the countdown, the screen sends nothing.
    GetWorker().Clear();
    // If this stayed set, the next opening would be sent off at once by OnSetActive, before its
    // player could choose anything.
    _countdownOver = false;
    _pvpParm.reset();
}

// The distance between two neighbouring pages, in the strip's own units. A shrunken body needs a
// larger step: if PageWidth were 1000, a scale of 0.8 would give 1250. The result is then raised
// to the UI root's width if that is larger, so that a neighbouring page stays out of view on a
// wide screen; with a root 1400 wide it would be 1400.
float PanelHeroPrepare::PageStripWidth() const
{
    float width = PageWidth;
    if (engine::GameObject* body = thisPanel.Get()) {
        const float scale = body->GetTransform().LocalScale().x;
        // A scale of zero or less keeps the plain PageWidth, which also avoids a division by zero.
        if (scale > 0.0f)
            width = PageWidth / scale;
    }
    if (const engine::UIRoot* root = engine::UIRoot::Find(GetTransform()))
        width = std::max(width, root->ActiveSize().x);
    return width;
}

// Brings the layout in line with _pvpEqMode and then fills the page shown. Handlers only change
// the state and call MarkUIDirty; the movement and the redraw follow from here.
void PanelHeroPrepare::OnPanelDirty()
{
    const float width = PageStripWidth();
    // Counts only the active pages, so a hidden one leaves no gap. Without the borrow page the
    // other three stand at 0, one width and two widths.
    int before = 0;
    for (const auto& page : pages) {
        engine::GameObject* object = page.Get();
        if (!object || !object->ActiveSelf())
            continue;
        glm::vec3 position = object->GetTransform().LocalPosition();
        position.x = width * static_cast<float>(before++);
        object->GetTransform().SetLocalPosition(position);
    }
    const int page = static_cast<int>(_pvpEqMode);
    // The mode's value is one above its tab's index: value 3 belongs to btnPageCmd[2]. A value of
    // 0 is held at tab 0 rather than wrapping round in the unsigned index.
    const std::size_t tab = static_cast<std::size_t>(std::max(page - 1, 0));
    engine::GameObject* indicator = selectIndicator.Get();
    if (indicator && tab < btnPageCmd.size() && btnPageCmd[tab]) {
        const float x = btnPageCmd[tab]->GetTransform().LocalPosition().x;
        engine::ObjectTweens::LocalMoveAxis(indicator->GetTransform(), 0, x, IndicatorSeconds)
            ->SetEase(engine::TweenEase::OutCubic);
    }
    if (engine::GameObject* strip = pageMover.Get()) {
        const bool borrowShown = !btnPageCmd.empty() && btnPageCmd[0] && btnPageCmd[0]->ActiveSelf();
        // The shift is the page's place among the shown ones, and has to agree with the count
        // above. For mode value 3 it is 2 with the borrow page and 1 without, so the strip goes to
        // minus two widths or minus one.
        const int shift = borrowShown ? page - 1 : page - 2;
        engine::ObjectTweens::LocalMoveAxis(strip->GetTransform(), 0, -width * static_cast<float>(shift), StripSeconds);
    }
    UpdatePages();
    const bool partners = HasPartners();
    if (UISwitch* talk = btnTalk.Get())
        talk->GetGameObject().SetActive(partners);
    if (UISwitch* listen = btnListen.Get())
        listen->GetGameObject().SetActive(partners);
}

// The hero's information is refreshed for every mode, but of the pages only the selected one. The
// others may hold old contents until their tab is chosen, which brings a redraw with it.
void PanelHeroPrepare::UpdatePages()
{
    UpdateHeroInfo();
    switch (_pvpEqMode) {
    case ePvpEqMode::borrow:
        UpdateBorrowPage();
        break;
    case ePvpEqMode::Weapon:
        UpdateWeaponPage();
        break;
    case ePvpEqMode::Rune:
        InitRunePage();
        UpdateRunePage();
        break;
    case ePvpEqMode::Skill:
        UpdateSommonSkill();
        UpdateSkillPage();
        break;
    default:
        break;
    }
}

void PanelHeroPrepare::OnPageCmd(int tab)
{
    // Needed and Modes are read with the same index, the tab's, so their order must match each
    // other and btnPageCmd. A 0 means that the tab has no condition; here only the weapon tab is
    // always open.
    static constexpr int Needed[] = {FUNCTION_TYPE_RENT_WEAPON, 0, FUNCTION_TYPE_RUNE_1, FUNCTION_TYPE_SUMMER_SKILL};
    static constexpr ePvpEqMode Modes[] = {ePvpEqMode::borrow, ePvpEqMode::Weapon, ePvpEqMode::Rune, ePvpEqMode::Skill};
    if (tab >= 0 && tab < 4) {
        const int function = Needed[tab];
        // A locked tab shows the feature's comment and returns before anything is changed, so the
        // present page and a drag in progress stay as they are.
        if (function != 0 && !FunctionStateManager::Instance().CheckFunctionState(function)) {
            SceneServices::Global().RequestMsgbox_Confirm(FunctionStateManager::Instance().GetFunctionComment(function),
                                                          "");
            return;
        }
        _pvpEqMode = Modes[tab];
    }
    // A slot number being dragged means something only on the page it was taken from, so it is
    // dropped along with the page.
    draggingSlot = -1;
    MarkUIDirty();
}

// Lets a tutorial step drive the screen. The first number picks the weapon, rune or skill page for
// 1, 2 and 3, without the feature check that a tab click goes through, and 4 sends the hero as the
// start would. Other numbers and an empty list do nothing.
void PanelHeroPrepare::onPanelTutorial(const std::vector<int>& parm)
{
    if (parm.empty())
        return;
    switch (parm[0]) {
    case 1:
        _pvpEqMode = ePvpEqMode::Weapon;
        break;
    case 2:
        _pvpEqMode = ePvpEqMode::Rune;
        break;
    case 3:
        _pvpEqMode = ePvpEqMode::Skill;
        break;
    case 4:
        SetPlayerHero();
        return;
    default:
        return;
    }
    draggingSlot = -1;
    MarkUIDirty();
}

// Plays each of the two tutorials at most once per player, by the flag kept in
// FunctionStateManager. It waits a little first, so the entrance has begun before anything is laid
// over it.
Task PanelHeroPrepare::coCheckTutorial()
{
    co_yield QxWaitForSeconds(TutorialDelay);
    FunctionStateManager& functions = FunctionStateManager::Instance();
    if (Match().isSinglePlayer() && !GameGlobal::TestMode && !functions.CheckUITutorial(LocalTutorialFlag) &&
        !TutorialRunning()) {
        ReportTutorial(LocalTutorialGroup);
        PlayTutorial(LocalTutorialGroup);
        // The flag is set as soon as the tutorial has been started, so one that is broken off
        // doesn't come back at the next battle.
        functions.SetUITutorial(LocalTutorialFlag);
    }
    // Whether a tutorial is running is asked again here, because the block above may have just
    // started one.
    if (BorrowShown() && !functions.CheckUITutorial(PvpTutorialFlag) && !TutorialRunning()) {
        ReportTutorial(PvpTutorialGroup);
        PlayTutorial(PvpTutorialGroup);
        functions.SetUITutorial(PvpTutorialFlag);
    }
}

void PanelHeroPrepare::OnPopInfo() { SetShown(InfoPage, true); }

void PanelHeroPrepare::OnClosePop() { SetShown(InfoPage, false); }

void PanelHeroPrepare::OnReplayTutorial(int entry)
{
    // The help page closes before the entry is checked, so a click with an unknown entry still
    // takes the player back to the screen.
    SetShown(InfoPage, false);
    MarkUIDirty();
    if (entry < 0 || static_cast<std::size_t>(entry) >= btnTUT.size())
        return;
    if (TutorialHandler* handler = btnTUT[static_cast<std::size_t>(entry)].Get())
        GetWorker() / RoutinePtr(handler->coReplayTutorial());
}

} // namespace game
