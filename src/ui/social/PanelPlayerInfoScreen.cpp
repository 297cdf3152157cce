/*
 * Runs the profile panel for the player's own data or for another player, with pages for the
 * ranking list, the profile and two kinds of replays. OnSetActive and taps on ranking rows choose
 * whose data is shown and note in _Entrance where the visit began, which OnBack uses to find the
 * way back. The tab handlers set the page mode and mark the panel dirty; OnPanelDirty then shows
 * the page of that mode and fills it. _PlayerID and ShowPlayerData have to fit together, because
 * the profile page compares _PlayerID with the own ID to pick its data source.
 */
#include "ui/social/PanelPlayerInfoScreen.h"

#include "battle/ManagerReplay.h"
#include "core/Log.h"
#include "design/GameData.h"
#include "design/MailRewardDataPacket.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformExtension.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/templates/TemplateParts.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "net/NetSenderGlobal.h"
#include "player/equip/ManagerHero.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/PlayerGlobal.h"
#include "player/social/ManagerRank.h"
#include "player/social/SinglePlayer.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneNameDefine.h"
#include "ui/lobby/scene/LobbyScreens.h"
#include "panels/InfoPageHandler.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "panels/QxScrollView.h"
#include "panels/UIVariableHeightItemList.h"
#include "ui/items/HeroBigHandler.h"
#include "ui/items/HeroHandler.h"
#include "ui/items/WyVipMark.h"
#include "ui/social/RankHandler.h"
#include "ui/social/ReplayExpandableHandler.h"
#include "ui/social/SocialRows.h"

#include <fmt/format.h>

namespace game {

namespace {

using Mode = PanelPlayerInfo::ePlayerInfoMode;

constexpr float TabSeconds = 0.25f;
constexpr engine::Color Grey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr engine::Color DarkGrey{0.3f, 0.3f, 0.3f, 1.0f};
constexpr engine::Color White{1.0f, 1.0f, 1.0f, 1.0f};
constexpr int OtherPlayerBackground = 7;
// Titles, section PANEL_AD.
constexpr int RankTitle = 6;
constexpr int ProfileTitle = 34;
constexpr int ReplayTitle = 17;
constexpr int ClientReplayTitle = 30;
constexpr int CountDayText = 38;
constexpr int TopHeroCount = 4;
constexpr int FreeMatchFunction = 24;
constexpr const char* FriendAddPanel = "Panel_friend_Add";
constexpr const char* ReplayRowPart = "gui/parts/ReplayRow";

// Gives null while no scene controller exists, so callers test the result before changing scenes.
SceneBase* CurrentScene() { return SceneController::IsTouched() ? SceneController::Instance()->CurScene() : nullptr; }

void Show(engine::GameObject* object, bool active) { SocialRows::Show(object, active); }
void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text) { SocialRows::SetText(label.Get(), text); }

// The label of a tab (its first label below it) and its sprite (the first
// sprite below it).
engine::UILabel* TabLabel(engine::GameObject* tab) { return tab ? tab->GetComponentInChildren<engine::UILabel>(true) : nullptr; }
// The search begins at the children, so a sprite on the tab object itself is passed over.
engine::UISprite* TabSprite(engine::GameObject* tab)
{
    if (!tab)
        return nullptr;
    for (engine::Transform* child : tab->GetTransform().Children())
        if (auto* sprite = child->GetGameObject().GetComponentInChildren<engine::UISprite>(true))
            return sprite;
    return nullptr;
}

// The label and the sprite dim to different greys, and a tab lacking one of them still gets the
// other tinted.
void Tint(engine::GameObject* tab, bool selected)
{
    if (engine::UILabel* label = TabLabel(tab))
        label->SetColor(selected ? White : Grey);
    if (engine::UISprite* sprite = TabSprite(tab))
        sprite->SetColor(selected ? White : DarkGrey);
}

// The move starts from wherever the object stands when the tween begins, so callers that need a
// fixed start use Place first.
void MoveLocal(engine::GameObject* object, const glm::vec3& to, float delay)
{
    if (!object)
        return;
    engine::ObjectTweens::LocalMove(object->GetTransform(), to, TabSeconds)
        ->SetEase(engine::TweenEase::OutCubic)
        .SetDelay(delay);
}

void Place(engine::GameObject* object, const glm::vec3& at)
{
    if (object)
        object->GetTransform().SetLocalPosition(at);
}

void SetScale(engine::GameObject* object, float scale)
{
    if (object)
        object->GetTransform().SetLocalScale(glm::vec3(scale, scale, 1.0f));
}

// any_cast matches the exact stored type, so a guild member is not found by the first cast
// although it converts to a SinglePlayer pointer. Other contents, an empty value or a stored null
// give null, which OnSetActive takes as a visit to the player's own profile.
std::shared_ptr<SinglePlayer> PlayerOf(const std::any& value)
{
    if (const auto* player = std::any_cast<std::shared_ptr<SinglePlayer>>(&value))
        return *player;
    if (const auto* member = std::any_cast<std::shared_ptr<SingleGuildMember>>(&value))
        return *member;
    return nullptr;
}

// Without player data the ID is 0, so code that goes on to read PlayerGlobal tests IsTouched as
// well.
std::uint32_t OwnID() { return PlayerGlobal::IsTouched() ? PlayerGlobal::Instance()->playerID() : 0; }

} // namespace

std::string PanelPlayerInfoScreen::RankName(int grade, int level) { return SocialRows::RankName(grade, level); }

const engine::TemplateParts<PanelPlayerInfoScreen>& PanelPlayerInfoScreen::Parts()
{
    // Parts marked optional may be absent from a template, which is why the methods below test
    // them for null before use.
    constexpr auto optional = engine::PartNeed::Optional;
    static const auto parts = engine::TemplateParts<PanelPlayerInfoScreen>()
        .Object("btn01", &PanelPlayerInfoScreen::btn01)
        .Object("btn02", &PanelPlayerInfoScreen::btn02, optional)
        .Object("btn03", &PanelPlayerInfoScreen::btn03)
        .Object("btn04", &PanelPlayerInfoScreen::btn04)
        .Object("btn05", &PanelPlayerInfoScreen::btn05)
        .Object("Spriteback", &PanelPlayerInfoScreen::Spriteback, optional)
        .Object("selectIndicator", &PanelPlayerInfoScreen::selectIndicator)
        .Component("psIndicator", &PanelPlayerInfoScreen::psIndicator, optional)
        .Components("uiIndicator", &PanelPlayerInfoScreen::uiIndicator, optional)
        .Object("PageInfo", &PanelPlayerInfoScreen::PageInfo)
        .Object("PageWPCT", &PanelPlayerInfoScreen::PageWPCT)
        .Object("PageREPLAY", &PanelPlayerInfoScreen::PageREPLAY)
        .Object("PageTop", &PanelPlayerInfoScreen::PageTop, optional)
        .Object("FirstPart", &PanelPlayerInfoScreen::FirstPart, optional)
        .Object("SecondPart", &PanelPlayerInfoScreen::SecondPart, optional)
        .Object("topAnchor", &PanelPlayerInfoScreen::topAnchor, optional)
        .Object("page_topAnchor", &PanelPlayerInfoScreen::page_topAnchor, optional)
        .Object("btnBack", &PanelPlayerInfoScreen::btnBack)
        .Object("btnInfoPage", &PanelPlayerInfoScreen::btnInfoPage)
        .Object("btnOpenRankResult", &PanelPlayerInfoScreen::btnOpenRankResult, optional)
        .Object("btnChangeHero", &PanelPlayerInfoScreen::btnChangeHero, optional)
        .Component("infoPage", &PanelPlayerInfoScreen::infoPage)
        .Component("Hero", &PanelPlayerInfoScreen::Hero, optional)
        .Components("FreeModeHero", &PanelPlayerInfoScreen::FreeModeHero, optional)
        .Object("gpWyVip", &PanelPlayerInfoScreen::gpWyVip, optional)
        .Object("Group_friendInfo", &PanelPlayerInfoScreen::Group_friendInfo, optional)
        .Object("Group_btnRank", &PanelPlayerInfoScreen::Group_btnRank, optional)
        .Object("RankInfo", &PanelPlayerInfoScreen::RankInfo, optional)
        .Component("svRankList", &PanelPlayerInfoScreen::svRankList)
        .Component("vhiReplaylist", &PanelPlayerInfoScreen::vhiReplaylist)
        .Component("lbNoReplayTip", &PanelPlayerInfoScreen::lbNoReplayTip, optional)
        .Object("replayExpandableHandlerTemplate", &PanelPlayerInfoScreen::replayExpandableHandlerTemplate)
        .Component("Label_Title", &PanelPlayerInfoScreen::Label_Title)
        .Component("Label_CountDay", &PanelPlayerInfoScreen::Label_CountDay)
        .Component("Label_Back01", &PanelPlayerInfoScreen::Label_Back01, optional)
        .Component("Label_Back02", &PanelPlayerInfoScreen::Label_Back02, optional)
        .Component("Label_Back03", &PanelPlayerInfoScreen::Label_Back03, optional)
        .Component("txtPlayerName", &PanelPlayerInfoScreen::txtPlayerName)
        .Component("lbMasterCount", &PanelPlayerInfoScreen::lbMasterCount, optional)
        .Component("spRank1v1", &PanelPlayerInfoScreen::spRank1v1, optional)
        .Component("Label_1v1Level", &PanelPlayerInfoScreen::Label_1v1Level)
        .Component("Label_1v1Score", &PanelPlayerInfoScreen::Label_1v1Score, optional)
        .Component("Label_1v1RankNum", &PanelPlayerInfoScreen::Label_1v1RankNum, optional)
        .Objects("tf1v1Rank", &PanelPlayerInfoScreen::tf1v1Rank, engine::PartCount::Exactly(GradeCount))
        .Objects("tf1v1Stars", &PanelPlayerInfoScreen::tf1v1Stars, engine::PartCount::Exactly(3))
        .Component("Label_Num01", &PanelPlayerInfoScreen::Label_Num01, optional)
        .Component("Label_Num02", &PanelPlayerInfoScreen::Label_Num02, optional)
        .Component("Label_Num03", &PanelPlayerInfoScreen::Label_Num03, optional)
        .Component("Label_Num04", &PanelPlayerInfoScreen::Label_Num04, optional)
        .Component("Label_Num05", &PanelPlayerInfoScreen::Label_Num05, optional)
        .Components("HeroHandler", &PanelPlayerInfoScreen::HeroHandlers)
        .Components("HeroWins", &PanelPlayerInfoScreen::HeroWins, optional);
    return parts;
}

std::vector<std::string> PanelPlayerInfoScreen::MissingParts() const
{
    std::vector<std::string> missing = Parts().Missing(*this);
    // Each portrait shows its wins beside it.
    if (HeroWins.size() != HeroHandlers.size())
        missing.emplace_back("HeroWins");
    return missing;
}

std::vector<engine::GameObject*> PanelPlayerInfoScreen::Tabs() const
{
    return {btn01.Get(), btn02.Get(), btn03.Get(), btn04.Get(), btn05.Get()};
}

void PanelPlayerInfoScreen::OnPanelAwake()
{
    SetUIStringType(PanelUiDefine::PANEL_PLAYER_INFO);
    // A button the template does not have is skipped. The action is moved into the listener, which
    // keeps it for later taps.
    auto bind = [this](const engine::Ref<engine::GameObject>& button, std::function<void()> action) {
        if (engine::GameObject* object = button.Get())
            UIEvent(*object)->onClick = [action = std::move(action)](engine::GameObject&) { action(); };
    };
    bind(btnBack, [this] { OnBack(); });
    bind(btnInfoPage, [this] { OnClickInfoPage(); });
    // Opening the result page waits for the popup's routine, so this button returns a routine
    // while the ones above run plain functions.
    if (engine::GameObject* result = btnOpenRankResult.Get())
        UIEvent(*result)->runClick = [this](engine::GameObject&) { return RoutinePtr(OnOpenResultPage()); };
    bind(btn01, [this] { GoShowRankinfo(); });
    bind(btn03, [this] { GoSetTopHero(); });
    bind(btn04, [this] { GoReplay(); });
    bind(btn05, [this] { GoClientReplay(); });
    if (engine::GameObject* change = btnChangeHero.Get())
        if (engine::UILabel* caption = change->GetComponentInChildren<engine::UILabel>(true)) {
            caption->SetText(GetUIString(ChangeHeroText));
            caption->SetColor(White);
        }
    SetText(Label_Back01, GetUIString(RankedWinsText));
    SetText(Label_Back02, GetUIString(HeroesDefeatedText));
    SetText(Label_Back03, GetUIString(MinionsDefeatedText));
    // The pool is built once; each pooled row is bound once and reads the
    // record it shows at the time of the tap.
    if (QxScrollView* list = svRankList.Get())
        list->Reposition([this](engine::Transform& item, int) {
            QxEventListener* relay = UIEvent(item.GetGameObject());
            relay->onClick = [this, relay](engine::GameObject&) {
                if (const auto* record = std::any_cast<std::shared_ptr<SinglePlayer>>(&relay->parameter))
                    OnClickHeroIcon(*record);
            };
        });
    // The replay rows are the shared replay row's copies unless the template
    // brings its own row.
    if (!replayExpandableHandlerTemplate && vhiReplaylist)
        replayExpandableHandlerTemplate = engine::TemplateLibrary::Shared().Instantiate(
            ReplayRowPart, &vhiReplaylist->GetGameObject().GetTransform());
    // The template row itself is no replay and stays hidden; FillReplays makes the rows that are
    // shown.
    Show(replayExpandableHandlerTemplate.Get(), false);
}

void PanelPlayerInfoScreen::OnPanelStart()
{
    const glm::vec3 top = PanelFrame::GetTopAnchor();
    for (engine::GameObject* anchor : {topAnchor.Get(), page_topAnchor.Get()})
        if (anchor) {
            // Just the height comes from the frame's top anchor; x and z stay as the template
            // placed them.
            glm::vec3 at = anchor->GetTransform().LocalPosition();
            at.y = top.y;
            anchor->GetTransform().SetLocalPosition(at);
        }
}

// Runs for opening and for closing, and in both cases the value decides whose data is set up
// first. A value holding a player shows that player without the help button; anything else shows
// the own profile.
void PanelPlayerInfoScreen::OnSetActive(bool active, const std::any& value)
{
    if (std::shared_ptr<SinglePlayer> player = PlayerOf(value)) {
        // InfoType tells a recommended player from a friend. The difference matters in OnBack,
        // which opens the friend-add panel again for FriendAdd.
        _Entrance = ManagerRank::Instance().InfoType == ManagerRank::PlayerInfoType::ReCommend ? eEntrance::FriendAdd
                                                                                                : eEntrance::Friend;
        SetOthersPlayerInfo(player);
        Show(btnInfoPage.Get(), false);
    } else {
        _Entrance = eEntrance::Home;
        SetMyPlayerInfo();
        Show(btnInfoPage.Get(), true);
    }
    if (!active) {
        // Closing puts the mode back to the profile page, so the next opening starts there and not
        // on the page last seen.
        PlayerInfoMode(Mode::WPCT);
        return;
    }
    FunctionStateManager& functions = FunctionStateManager::Instance();
    // The first-visit tutorial belongs to the own profile, so a visit to another player neither
    // plays it nor uses up its flag.
    if (_Entrance == eEntrance::Home && !functions.CheckUITutorial(FirstVisitFlag)) {
        const PlayerGlobal* player = PlayerGlobal::IsTouched() ? PlayerGlobal::Instance() : nullptr;
        QXOrvoGamePlugin::spriglyEventAchievement("EVENT", QXOrvoGamePlugin::nServerId, player ? player->level() : 0,
                                                 "TUTORIALS", fmt::format("TUTORIALS{}", FirstVisitTutorial),
                                                 "SUCCESS");
        PlayTutorial(FirstVisitTutorial);
        // Setting the flag keeps the tutorial and its event from repeating on the next opening.
        functions.SetUITutorial(FirstVisitFlag);
    }
}

void PanelPlayerInfoScreen::OnPanelEnable()
{
    PanelFrame::isRunHorseLight = true;
    PanelFrame::bannerTopActive(false);
    PanelFrame::bannerBottomMode(PanelFrame::eFrameBottom::Show);
    // Cleared on each enabling so that the first showGroupBtn call fades the group in again; later
    // calls merely switch it.
    _isInit = false;
    PanelInStep(FirstPart.Get(), SecondPart.Get(), curvePanelIn, nullptr, false);
    ButtonIn();
    // Both commands go out on each enabling, and nothing here waits for an answer.
    NetSenderGlobal& sender = NetSenderGlobal::Instance();
    sender.SendSimpleCommand1(RequestUpdateRank, 0);
    sender.SendSimpleCommand1(RequestMasterFight, 0);
}

void PanelPlayerInfoScreen::OnPanelDisable()
{
    PanelFrame::isRunHorseLight = false;
    // All pages are hidden, so none from the last visit is showing before SetPage picks one.
    for (engine::GameObject* page : {PageInfo.Get(), PageTop.Get(), PageWPCT.Get(), PageREPLAY.Get()})
        Show(page, false);
    // The tints are set outright, without a tween: btn01 looks selected until the next SelectTab.
    for (engine::GameObject* tab : Tabs())
        Tint(tab, tab == btn01.Get());
}

// Plays the entrance of the tabs: they are put 220 to the right and slide to x 0 one after
// another. Each slide takes 0.25 seconds after its delay, so btn01 arrives after 0.5 seconds and
// btn05 after 0.7. The starting y already is the final one, which lets SelectTab read a tab's
// height while it is still sliding.
void PanelPlayerInfoScreen::ButtonIn()
{
    Place(selectIndicator.Get(), {351.0f, 0.0f, 0.0f});
    Place(btn01.Get(), {220.0f, 0.0f, 0.0f});
    // btn03 takes the second slot, one BUTTON_POS_Y below btn01, and btn04 and btn05 follow at two
    // and three times that distance.
    Place(btn03.Get(), {220.0f, -BUTTON_POS_Y, 0.0f});
    Place(btn04.Get(), {220.0f, -2.0f * BUTTON_POS_Y, 0.0f});
    Place(btn05.Get(), {220.0f, -3.0f * BUTTON_POS_Y, 0.0f});
    // The backing starts with no height, so that the scale tween at the end can unfold it to 1.6.
    if (engine::GameObject* back = Spriteback.Get())
        back->GetTransform().SetLocalScale({1.0f, 0.0f, 1.0f});
    if (engine::GameObject* indicator = selectIndicator.Get()) {
        // A move still running from an earlier tab change would pull the indicator away from the
        // place just set.
        engine::TweenManager::Default().KillTarget(&indicator->GetTransform());
        // btn01 has just been placed at x 220, so the indicator heads for that point, not for the
        // tab's resting place at 0. SetIndicator later stops this move and brings it to x 0.
        const glm::vec3 first = btn01 ? btn01->GetTransform().LocalPosition() : glm::vec3(220.0f, 0.0f, 0.0f);
        MoveLocal(indicator, first, TabSeconds);
    }
    MoveLocal(btn01.Get(), {0.0f, 0.0f, 0.0f}, 0.25f);
    MoveLocal(btn03.Get(), {0.0f, -BUTTON_POS_Y, 0.0f}, 0.35f);
    MoveLocal(btn04.Get(), {0.0f, -2.0f * BUTTON_POS_Y, 0.0f}, 0.4f);
    MoveLocal(btn05.Get(), {0.0f, -3.0f * BUTTON_POS_Y, 0.0f}, 0.45f);
    // The scales are set directly here to match a selected btn01; SelectTab later moves them by
    // tween to fit the chosen tab.
    SetScale(btn01.Get(), 1.1f);
    for (engine::GameObject* tab : {btn03.Get(), btn04.Get(), btn05.Get()})
        SetScale(tab, 1.0f);
    if (engine::GameObject* back = Spriteback.Get())
        engine::ObjectTweens::Scale(back->GetTransform(), {1.0f, 1.6f, 1.0f}, 0.5f)->SetEase(engine::Ease::OutSine);
}

// The x passed in is ignored, because a tab may still be sliding when it is selected and its x
// would be a point on the way. The tabs come to rest at x 0, so the indicator goes there.
void PanelPlayerInfoScreen::SetIndicator(float /*x*/, float y, float z)
{
    engine::GameObject* indicator = selectIndicator.Get();
    if (!indicator)
        return;
    // Ends the previous move first, so that two quick tab changes do not leave two tweens pulling
    // at one transform.
    engine::TweenManager::Default().KillTarget(&indicator->GetTransform());
    engine::ObjectTweens::LocalMove(indicator->GetTransform(), {0.0f, y, z}, TabSeconds)
        ->SetEase(engine::TweenEase::OutCubic);
}

void PanelPlayerInfoScreen::ClearIndicator() { Show(selectIndicator.Get(), false); }

// Applies one value from 0 to 1 to sparks and widgets alike. The particle colour is scaled in all
// four channels, so the sparks darken as well as turn transparent.
void PanelPlayerInfoScreen::FadeSelectIndicator(float v)
{
    if (engine::ParticleSystem* sparks = psIndicator.Get()) {
        const engine::Color colour(v, v, v, v);
        // Both start colours get the same value, which leaves no range between them for new
        // particles to vary in.
        sparks->Settings().startColorA = colour;
        sparks->Settings().startColorB = colour;
        sparks->SettingsChanged();
    }
    for (const engine::Ref<engine::UIWidget>& widget : uiIndicator)
        if (engine::UIWidget* shown = widget.Get())
            shown->SetAlpha(v);
}

// Tints and scales the tabs and sends the indicator to the selected one. With null, the tabs that
// exist are all shown as unselected and the indicator stays where it is.
void PanelPlayerInfoScreen::SelectTab(engine::GameObject* selected)
{
    for (engine::GameObject* tab : Tabs()) {
        if (!tab)
            continue;
        Tint(tab, tab == selected);
        const float scale = tab == selected ? 1.1f : 1.0f;
        engine::ObjectTweens::Scale(tab->GetTransform(), {scale, scale, 1.0f}, TabSeconds)
            ->SetEase(engine::TweenEase::OutCubic);
    }
    if (selected) {
        const glm::vec3 at = selected->GetTransform().LocalPosition();
        SetIndicator(at.x, at.y, at.z);
    }
}

// The first call after enabling hides the group and brings it up after a short pause; further
// calls switch it at once, so that redraws do not repeat the fade.
void PanelPlayerInfoScreen::showGroupBtn(bool show, engine::GameObject* group)
{
    if (!group)
        return;
    if (_isInit) {
        group->SetActive(show);
        return;
    }
    _isInit = true;
    group->SetActive(false);
    // The callback runs after the tween, when the group may already be gone, so it holds a Ref and
    // tests it instead of keeping the bare pointer.
    engine::Ref<engine::GameObject> held(group);
    // The scale tween serves as a timer of 0.1 seconds whose end switches the group on. The alpha
    // fade has the same delay, so it starts as the group appears and runs from 0.1 to 1 in 0.8
    // seconds.
    engine::ObjectTweens::Scale(group->GetTransform(), {1.0f, 1.0f, 1.0f}, 0.1f)->OnComplete([held] {
        if (engine::GameObject* shown = held.Get())
            shown->SetActive(true);
    });
    if (show) {
        if (auto* panel = group->GetComponent<engine::UIPanel>()) {
            panel->SetAlpha(0.1f);
            engine::ObjectTweens::Alpha(*panel, 1.0f, 0.8f)->SetDelay(0.1f);
        }
    }
}

void PanelPlayerInfoScreen::SetMyPlayerInfo()
{
    const std::uint32_t own = OwnID();
    // Compared before _PlayerID is overwritten. On the way back from a ranking record _PlayerID
    // still holds that player's ID, so ShowPlayerData survives and ShowRank can scroll to the
    // record. Setting up the own profile again finds the own ID and drops it.
    if (_PlayerID == own && _Entrance != eEntrance::TopRank)
        ShowPlayerData = nullptr;
    if (HeroBigHandler* hero = Hero.Get(); hero && PlayerGlobal::IsTouched())
        hero->SetSkin(PlayerGlobal::Instance()->myShowSkin());
    _PlayerID = own;
    PanelFrame::displaybackGround = 0;
    Show(Group_friendInfo.Get(), false);
    // Brings back the tabs that SetOthersPlayerInfo hides.
    for (engine::GameObject* tab : {btn01.Get(), btn04.Get(), btn05.Get()})
        Show(tab, true);
    MarkUIDirty();
}

// Turns the panel to another player; a null player leaves all state as it was. It sets neither the
// entrance nor the page mode, which are left to the caller.
void PanelPlayerInfoScreen::SetOthersPlayerInfo(const std::shared_ptr<SinglePlayer>& player)
{
    if (!player)
        return;
    ShowPlayerData = player;
    _PlayerID = player->dwPlayerID;
    PanelFrame::displaybackGround = OtherPlayerBackground;
    if (engine::GameObject* vip = gpWyVip.Get())
        if (auto* badge = vip->GetComponent<WyVipMark>())
            badge->SetInfo(player->isYearWyVip(), player->isSuperWyVip(), player->nWyVipLevel());
    if (HeroBigHandler* hero = Hero.Get())
        hero->SetSkin(player->nHeroID);
    // Of the tabs bound to a page, btn03 with the profile is left; the ranking and replay tabs are
    // for the own visit.
    for (engine::GameObject* tab : {btn01.Get(), btn04.Get(), btn05.Get()})
        Show(tab, false);
    MarkUIDirty();
}

void PanelPlayerInfoScreen::GoShowRankinfo()
{
    PlayerInfoMode(Mode::Rank);
    MarkUIDirty();
}

void PanelPlayerInfoScreen::GoSetTopHero()
{
    PlayerInfoMode(Mode::WPCT);
    MarkUIDirty();
}

void PanelPlayerInfoScreen::GoReplay()
{
    PlayerInfoMode(Mode::REPLAY);
    MarkUIDirty();
}

void PanelPlayerInfoScreen::GoClientReplay()
{
    PlayerInfoMode(Mode::CLIENTREPLAY);
    MarkUIDirty();
}

// Redraws the panel for the present mode. A pending return from a replay comes first: it changes
// the mode and ends the pass, and the renewed dirty mark leads to another pass that draws the
// page.
void PanelPlayerInfoScreen::OnPanelDirty()
{
    ManagerReplay& replays = ManagerReplay::Instance();
    if (replays.returnToMasterFight) {
        GoReplay();
        // Cleared so that the next pass gets beyond this test. If both return flags are set, the
        // master fights are handled first and the personal replays on the following pass, which
        // therefore decide the page.
        replays.returnToMasterFight = false;
        return;
    }
    if (replays.returnToPersonalReplay) {
        GoClientReplay();
        replays.returnToPersonalReplay = false;
        return;
    }
    // Visibility follows the mode before the content is filled, so the page of the previous mode
    // is already off.
    SetPage();
    switch (PlayerInfoMode()) {
    case Mode::Rank:
        ShowRank();
        SetText(Label_Title, GameData::GetUIString(PanelUiDefine::PANEL_AD, RankTitle));
        break;
    case Mode::WPCT:
        ShowRankInfo();
        SetText(Label_Title, GameData::GetUIString(PanelUiDefine::PANEL_AD, ProfileTitle));
        break;
    case Mode::REPLAY:
        SetReplay();
        SetText(Label_Title, GameData::GetUIString(PanelUiDefine::PANEL_AD, ReplayTitle));
        break;
    case Mode::CLIENTREPLAY:
        SetClientReplay();
        SetText(Label_Title, GameData::GetUIString(PanelUiDefine::PANEL_AD, ClientReplayTitle));
        break;
    }
}

void PanelPlayerInfoScreen::SetPage()
{
    const Mode mode = PlayerInfoMode();
    // Both replay modes share one page; they differ in the records and the row type given to
    // FillReplays.
    Show(PageREPLAY.Get(), mode == Mode::REPLAY || mode == Mode::CLIENTREPLAY);
    Show(PageWPCT.Get(), mode == Mode::WPCT);
    Show(PageInfo.Get(), mode == Mode::Rank);
}

// Fills the ranking list, returns to the record looked at last, and writes the time left in the
// season.
void PanelPlayerInfoScreen::ShowRank()
{
    SelectTab(btn01.Get());
    ManagerRank::PlayerList* list = ManagerRank::Instance().GetRankList(ManagerRank::RankType::TopRank1v1);
    // A copy that the row callback captures by value: rows filled later, while scrolling, still
    // find the records of this redraw even if the manager's list has changed. A missing list
    // becomes an empty one.
    const ManagerRank::PlayerList shown = list ? *list : ManagerRank::PlayerList{};
    if (QxScrollView* view = svRankList.Get()) {
        view->SetContent(
            static_cast<int>(shown.size()),
            [this, shown](engine::Transform& item, int index) {
                if (index < 0 || index >= static_cast<int>(shown.size()))
                    return;
                const std::shared_ptr<SinglePlayer>& record = shown[static_cast<std::size_t>(index)];
                // The tap handler bound in OnPanelAwake reads this parameter, so it has to change
                // along with the row's content.
                UIEvent(item.GetGameObject())->parameter = record;
                if (RankHandler* row = item.GetGameObject().GetComponent<RankHandler>())
                    row->SetInfo(record, ManagerRank::RankType::TopRank1v1);
            },
            true);
        // Lists of five or fewer are not scrolled, which also keeps the divisor below above zero.
        if (ShowPlayerData && shown.size() > 5) {
            for (std::size_t i = 0; i < shown.size(); ++i)
                if (shown[i] && shown[i]->nRankNum + 1 == ShowPlayerData->nRankNum) {
                    // The index becomes a fraction of the list length less five rows: index 10 of
                    // 25 records gives 10 / 20, or 0.5.
                    view->SetDragAmount(0.0f, static_cast<float>(i) / static_cast<float>(shown.size() - 5), false);
                    break;
                }
        }
    }
    if (engine::UILabel* days = Label_CountDay.Get()) {
        days->GetGameObject().SetActive(true);
        const std::string left = PlayerGlobal::IsTouched() ? PlayerGlobal::Instance()->SeasonTime.GetTimeString(5) : "1";
        days->SetText(GetUIString(CountDayText, left));
    }
}

// Writes rank values for either data source, so the own profile and another player's are laid out
// alike.
void PanelPlayerInfoScreen::ShowRankOf(int grade, int level, int star, int score, int ranking, int masterCount)
{
    SocialRows::ShowCount(lbMasterCount.Get(), masterCount);
    SocialRows::ShowCount(Label_1v1RankNum.Get(), ranking);
    SetText(Label_1v1Level, RankName(grade, level));
    SetText(Label_1v1Score, std::to_string(score));
    SocialRows::ShowOne(tf1v1Rank, grade);
    // Stars light up from the first: with star 2, indexes 0 and 1 show and index 2 is hidden. With
    // 0 all are hidden.
    for (std::size_t i = 0; i < tf1v1Stars.size(); ++i)
        Show(tf1v1Stars[i].Get(), static_cast<int>(i) < star);
}

// Fills the profile page from PlayerGlobal for the own ID and from ShowPlayerData for another
// player. With neither at hand the labels keep their text. The portraits are filled last by
// SetTopHero.
void PanelPlayerInfoScreen::ShowRankInfo()
{
    SelectTab(btn03.Get());
    showGroupBtn(true, Group_btnRank.Get());
    Show(RankInfo.Get(), true);
    Show(Label_Num04 ? &Label_Num04->GetGameObject() : nullptr, true);
    Show(Label_Num05 ? &Label_Num05->GetGameObject() : nullptr, true);
    if (_PlayerID == OwnID() && PlayerGlobal::IsTouched()) {
        const PlayerGlobal& own = *PlayerGlobal::Instance();
        // Names are escaped so that characters the label would read as markup appear as plain
        // text.
        SetText(txtPlayerName, engine::TextMarkup::Escape(own.Name()));
        ShowRankOf(own.Rank_rank(), own.Rank_level(), own.Rank_star(), own.Rank_Score, own.Rank_ranking(),
                   own.MasterCount());
        SetText(Label_Num01, std::to_string(own.RankWin()));
        SetText(Label_Num02, std::to_string(own.RankKillHero()));
        SetText(Label_Num03, std::to_string(own.RankKillMinion()));
        SetText(Label_Num04, RankName(own.RankSeasonHigh.rank, own.RankSeasonHigh.level));
        SetText(Label_Num05, RankName(own.RankLifeHigh.rank, own.RankLifeHigh.level));
    } else if (const SinglePlayer* other = ShowPlayerData.get()) {
        SetText(txtPlayerName, engine::TextMarkup::Escape(other->szName));
        // The icon number is one above the grade: grade 0 asks for icon 1.
        SetUIIcon(spRank1v1.Get(), 9, other->Rank1v1_rank + 1);
        ShowRankOf(other->Rank1v1_rank, other->Rank1v1_level, other->Rank1v1_star, other->Rank1v1Score(),
                   other->nRankNum, other->MasterCount);
        SetText(Label_Num01, std::to_string(other->RankWin));
        SetText(Label_Num02, std::to_string(other->RankKillHero));
        SetText(Label_Num03, std::to_string(other->RankKillMinion));
        SetText(Label_Num04, RankName(other->Rank1v1SeasonHigh.rank, other->Rank1v1SeasonHigh.level));
        SetText(Label_Num05, RankName(other->Rank1v1LifeHigh.rank, other->Rank1v1LifeHigh.level));
    }
    SetTopHero();
}

// Shows the heroes with their wins: the own ones in the order GetSortHerosByWins gives, another
// player's from the list in the record.
void PanelPlayerInfoScreen::SetTopHero()
{
    // All portraits are switched off first, and fill switches on those that get a hero. Slots left
    // over from a longer list therefore do not stay visible.
    for (const engine::Ref<HeroHandler>& portrait : HeroHandlers)
        if (HeroHandler* shown = portrait.Get())
            shown->GetGameObject().SetActive(false);
    // Ignores an index beyond the portraits or an empty slot, and leaves out the wins where there
    // is no label for them.
    auto fill = [this](std::size_t i, int heroID, int wins) {
        if (i >= HeroHandlers.size() || !HeroHandlers[i])
            return;
        HeroHandlers[i]->GetGameObject().SetActive(true);
        HeroHandlers[i]->SetHero(heroID);
        if (i < HeroWins.size())
            SetText(HeroWins[i], std::to_string(wins));
    };
    if (_PlayerID == OwnID()) {
        if (PlayerGlobal::IsTouched())
            SetText(txtPlayerName, engine::TextMarkup::Escape(PlayerGlobal::Instance()->Name()));
        const std::vector<SingleHero*> heroes = ManagerHero::Instance().GetSortHerosByWins();
        // A player without heroes sees the default hero with 0 wins in the first slot instead of
        // an empty row. The loop below then has nothing to do.
        if (heroes.empty())
            fill(0, DefaultHero, 0);
        for (std::size_t i = 0; i < HeroHandlers.size() && i < heroes.size(); ++i)
            fill(i, heroes[i]->ID(), heroes[i]->wins);
        return;
    }
    const SinglePlayer* other = ShowPlayerData.get();
    if (!other)
        return;
    SetText(txtPlayerName, engine::TextMarkup::Escape(other->szName));
    // The hero list is read just from a fully loaded record. Otherwise the name is shown, the
    // portraits stay hidden and an error is logged.
    if (!other->fullData) {
        Log::Error("玩家 \"{0}\" 完整資料沒有被載入....", other->szName);
        return;
    }
    for (std::size_t i = 0; i < TopHeroCount && i < other->TopHeroList.size(); ++i) {
        const SinglePlayer::TopHero& entry = other->TopHeroList[i];
        // A hero that ManagerHero does not know leaves its slot hidden, and the others do not move
        // up. If entry 1 is unknown, the portraits at 0, 2 and 3 are filled.
        if (ManagerHero::Instance().GetItem(entry.HeroID))
            fill(i, entry.HeroID, entry.win);
    }
}

void PanelPlayerInfoScreen::ShowFreeinfo()
{
    SelectTab(btn02.Get());
    showGroupBtn(false, Group_btnRank.Get());
    Show(RankInfo.Get(), false);
    auto firstCard = [this](int heroID, int grade) {
        if (FreeModeHero.empty() || !FreeModeHero[0])
            return;
        FreeModeHero[0]->SetHero(heroID, 0);
        FreeModeHero[0]->SetRank(grade);
    };
    if (_PlayerID == OwnID() && PlayerGlobal::IsTouched()) {
        const PlayerGlobal& own = *PlayerGlobal::Instance();
        SetText(Label_Num01, std::to_string(own.FreeWin()));
        SetText(Label_Num02, std::to_string(own.FreeKillHero()));
        SetText(Label_Num03, std::to_string(own.FreeKillMinion()));
        Show(Label_Num04 ? &Label_Num04->GetGameObject() : nullptr, false);
        Show(Label_Num05 ? &Label_Num05->GetGameObject() : nullptr, false);
        firstCard(ManagerHero::Instance().HeroFreeRank, own.Rank_rank());
    } else if (const SinglePlayer* other = ShowPlayerData.get()) {
        SetText(Label_Num01, std::to_string(other->FreeWin));
        SetText(Label_Num02, std::to_string(other->FreeKillHero));
        SetText(Label_Num03, std::to_string(other->FreeKillMinion));
        firstCard(other->HeroFreeRank, other->Rank1v1_rank);
    }
    if (FreeModeHero.size() > 1 && FreeModeHero[1])
        FreeModeHero[1]->GetGameObject().SetActive(FunctionStateManager::Instance().CheckFunctionState(FreeMatchFunction));
}

// Shows replays_ in the replay list, so the caller has to set that member first. The type reaches
// the rows and tells master fights from client replays.
void PanelPlayerInfoScreen::FillReplays(int type)
{
    UIVariableHeightItemList* list = vhiReplaylist.Get();
    engine::GameObject* row = replayExpandableHandlerTemplate.Get();
    if (!list || !row)
        return;
    // The shared replay row is made from its part, one per replay: it is no
    // widget the list can copy.
    // A row made after the panel was loaded is made on the default layer:
    // joined to the list, it takes the list's layer, so that the UI camera
    // hands its buttons their touches.
    engine::Transform& rows = list->GetGameObject().GetTransform();
    // Rows are added but not taken away here: with 3 rows and 5 replays two more are made, and
    // with 2 replays none. SetContent gets the true count.
    while (list->items.size() < replays_.size()) {
        engine::GameObject* made = engine::TemplateLibrary::Shared().Instantiate(ReplayRowPart, &rows);
        if (made)
            engine::TransformExtension::AddChild(rows, made->GetTransform());
        ReplayExpandableHandler* item = made ? made->GetComponent<ReplayExpandableHandler>() : nullptr;
        // Leaving the loop matters, because a row that could not be made does not bring the list
        // any closer to the wanted size and the loop would not end.
        if (!item) {
            Log::Error("PanelPlayerInfo: the replay row {0} could not be made", ReplayRowPart);
            break;
        }
        list->Add(*item);
    }
    const auto replayType = static_cast<ReplayExpandableHandler::ReplayType>(type);
    list->SetContent<ReplayExpandableHandler>(*row, static_cast<int>(replays_.size()),
                                              [this, replayType, list](ReplayExpandableHandler& item, int index) {
                                                  // The callback reads replays_ at the time it runs,
                                                  // and a later tab change may have put a shorter list
                                                  // there.
                                                  if (index < 0 || index >= static_cast<int>(replays_.size()))
                                                      return;
                                                  item.SetInfo(index, replays_[static_cast<std::size_t>(index)]);
                                                  item.SetType(replayType);
                                                  // Laid out again once the row has its record and
                                                  // type, so that the positions follow the filled
                                                  // rows.
                                                  list->Reposition();
                                              });
}

void PanelPlayerInfoScreen::SetReplay()
{
    SelectTab(btn04.Get());
    // The page works on its own copy, so the indexes the rows use stay valid if the manager's list
    // changes.
    replays_ = ManagerReplay::Instance().MasterFight;
    FillReplays(static_cast<int>(ReplayExpandableHandler::ReplayType::MasterFight));
    ShowNoReplayTip(NoMasterReplayText);
}

// Has to run after replays_ is set: the tip shows exactly when that list is empty, with the text
// of the calling page.
void PanelPlayerInfoScreen::ShowNoReplayTip(int text)
{
    engine::UILabel* tip = lbNoReplayTip.Get();
    if (!tip)
        return;
    tip->GetGameObject().SetActive(replays_.empty());
    if (replays_.empty())
        tip->SetText(GetUIString(text));
}

void PanelPlayerInfoScreen::SetClientReplay()
{
    SelectTab(btn05.Get());
    replays_.clear();
    // Replays with fewer than two players are left out. With player counts 2, 1 and 10, rows 0 and
    // 1 show the first and third replay, so a row index is a place in replays_ and not in
    // PersonalReplay.
    for (const SingleReplay& replay : ManagerReplay::Instance().PersonalReplay)
        if (replay.PlayerList.size() > 1)
            replays_.push_back(replay);
    FillReplays(static_cast<int>(ReplayExpandableHandler::ReplayType::ClientReplay));
    ShowNoReplayTip(NoOwnReplayText);
}

// Opens the profile behind a ranking row, at once if the record is complete and otherwise through
// a routine that fetches the rest. A null record is ignored.
void PanelPlayerInfoScreen::OnClickHeroIcon(const std::shared_ptr<SinglePlayer>& record)
{
    if (!record)
        return;
    ManagerRank::Instance().InfoType = ManagerRank::PlayerInfoType::Rank;
    if (record->fullData) {
        // TopRank makes OnBack return to the ranking page inside this panel instead of leaving the
        // scene.
        _Entrance = eEntrance::TopRank;
        SetOthersPlayerInfo(record);
        PlayerInfoMode(Mode::WPCT);
        MarkUIDirty();
        return;
    }
    GetWorker() + RoutinePtr(coClickHeroIcon(record));
}

// The record is taken by value, so the routine shares its ownership and the record outlives a
// change of the ranking list during the wait.
Task PanelPlayerInfoScreen::coClickHeroIcon(std::shared_ptr<SinglePlayer> record)
{
    // The panel can be destroyed while the fetch runs. The Ref is tested before any member is
    // touched, and a failed fetch leaves the ranking page as it is.
    engine::Ref<PanelPlayerInfoScreen> self(this);
    RoutinePtr fetch(SocialRows::coFullRecord(record->dwPlayerID));
    co_yield fetch;
    if (!self || !QxCoroutine::GetResult<bool>(fetch, false))
        co_return;
    _Entrance = eEntrance::TopRank;
    SetOthersPlayerInfo(record);
    PlayerInfoMode(Mode::WPCT);
    MarkUIDirty();
}

// Goes back by the way the panel was entered: from a ranking record to the ranking page, from the
// own profile to the home scene, and from a friend to the previous sub scene.
void PanelPlayerInfoScreen::OnBack()
{
    switch (_Entrance) {
    case eEntrance::TopRank:
        // Set before SetMyPlayerInfo, which looks at the entrance when it decides whether to drop
        // ShowPlayerData.
        _Entrance = eEntrance::Home;
        SetMyPlayerInfo();
        PlayerInfoMode(Mode::Rank);
        MarkUIDirty();
        return;
    case eEntrance::Home:
        if (SceneBase* scene = CurrentScene())
            scene->SwitchSubScene(std::string(SceneNameDefine::SUB_SCENE_HOME), {}, false, false);
        return;
    case eEntrance::Friend:
    case eEntrance::FriendAdd:
        break;
    }
    // Kept before the scene changes, because OnSetActive writes _Entrance on closing too and may
    // set it to Home before the test below.
    const eEntrance entrance = _Entrance;
    SceneBase* scene = CurrentScene();
    if (!scene)
        return;
    // Without an earlier sub scene the way leads home, and the frame's mode is changed to match in
    // both cases.
    if (scene->BackLastSubScene()) {
        PanelFrame::BackPreviousMode();
    } else {
        scene->SwitchSubScene(std::string(SceneNameDefine::SUB_SCENE_HOME), {}, false, false);
        PanelFrame::BackHomeMode();
    }
    if (entrance != eEntrance::FriendAdd)
        return;
    PanelManager* manager = PanelManager::Instance();
    // An already active friend-add panel is activated again through the manager; otherwise the
    // scene's routine for showing it is handed to the worker.
    if (manager && manager->PanelIsActive(FriendAddPanel))
        manager->SetPanelActive(FriendAddPanel, true);
    else
        GetWorker() + scene->ShowPanel(FriendAddPanel);
}

// Puts the help pages together anew on each tap, since their number depends on how the panel was
// entered.
void PanelPlayerInfoScreen::OnClickInfoPage()
{
    InfoPageHandler* view = infoPage.Get();
    if (!view)
        return;
    std::vector<InfoPageHandler::Info> pages{{GetUIString(HelpRankingTitle), GetUIString(HelpRankingText)},
                                             {GetUIString(HelpProfileTitle), GetUIString(HelpProfileText)}};
    // The own profile gets a third page with a title and an empty text; other entrances have the
    // two pages above.
    if (_Entrance == eEntrance::Home)
        pages.emplace_back(GetUIString(HelpTutorialTitle), std::string());
    const std::vector<InfoPageHandler::Tutorial> tutorials{
        {2, FirstVisitTutorial, GetUIString(TutorialTitle), GetUIString(TutorialText), {0.0f, 38.0f}, 1.0f}};
    view->Show();
    view->SetInfo(std::string(), std::move(pages), nullptr, &tutorials);
}

// Opens the popup with the season reward for the highest grade of the season, or for grade 0
// without player data.
Task PanelPlayerInfoScreen::OnOpenResultPage()
{
    const int grade = PlayerGlobal::IsTouched() ? PlayerGlobal::Instance()->RankSeasonHigh.rank : 0;
    // Season rewards lie in the mail reward table from a fixed offset on, one row per grade.
    // Without a row the routine ends before any popup opens.
    const MailRewardDataGameData* row = GameData::Instance().GetMailRewardData(grade + SeasonRewardRowOffset);
    if (!row)
        co_return;
    PanelManager* manager = PanelManager::Instance();
    const std::string name(IRankResultScreen::PanelName);
    // The popup is activated before it is looked up, so that GetPanel can find it. If it is absent
    // or of another type the cast gives null and no reward is shown.
    manager->SetPanelActive(name, true);
    auto* popup = dynamic_cast<IRankResultScreen*>(manager->GetPanel(name));
    if (!popup)
        co_return;
    RoutinePtr reward = popup->ShowRankReward(row->reward_type, row->reward_id, row->reward_count);
    co_yield reward;
}

// The first number picks the step and the rest are not read. An empty list or an unknown number
// does nothing.
void PanelPlayerInfoScreen::onPanelTutorial(const std::vector<int>& parm)
{
    if (parm.empty())
        return;
    switch (parm[0]) {
    case 1:
        GoReplay();
        break;
    case 2:
        GoShowRankinfo();
        break;
    case 3: {
        // Asks for the battle log of the first master fight; with no fights nothing is sent.
        const std::vector<SingleReplay>& fights = ManagerReplay::Instance().MasterFight;
        if (!fights.empty())
            NetSenderGlobal::Instance().SendSimpleStrCommand(GetBattleLog, 0, fights.front().ReplayID);
        break;
    }
    default:
        break;
    }
}

} // namespace game
