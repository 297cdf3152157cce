/*
 * Draws the frame around the guild pages and decides which page shows. Handlers for the tabs,
 * back, home and search mostly change the class-wide GuildScreenPage state and mark the panel
 * dirty; OnPanelDirty later reads that state, shows the matching page object and calls that page's
 * own Set method. The init flag asks a page to load afresh, and the search flag tells search
 * results from the plain list. Beside this, a coroutine started in OnPanelStart keeps the
 * time-dependent captions current. A match under way changes what back and home do, so both ask
 * for it first.
 */
#include "ui/social/PanelGuild.h"

#include "core/Log.h"
#include "core/QxWaitForSeconds.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/Color.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/templates/TemplateParts.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "net/FlashAsyncRequest.h"
#include "panels/UIVariableHeightItemList.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/ManagerMatch.h"
#include "player/profile/PlayerGlobal.h"
#include "player/social/ManagerGuild.h"
#include "player/social/SocialRequests.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "scenes/SceneBase.h"
#include "scenes/SceneController.h"
#include "scenes/SceneNameDefine.h"
#include "scenes/SceneServices.h"
#include "ui/items/HeroHandler.h"
#include "ui/lobby/scene/HeroScrollControler.h"
#include "ui/lobby/scene/SubSceneHome.h"
#include "panels/QxEventListener.h"
#include "panels/QxScrollView.h"
#include "panels/UISwitch.h"
#include "panels/WidgetNeighbours.h"
#include "ui/social/GuildChatHandler.h"
#include "ui/social/RankNum.h"

#include <fmt/format.h>

namespace game {

namespace {

// PANEL_GUILD entries of the member tab's caption.
constexpr int MemberTabString = 49;
// Caption while a guild's player is on the settings page; on the other pages the tab reads
// MemberTabString.
constexpr int MemberTabConfigString = 20;
// Caption for a player without a guild, for whom the same tab leads to founding one.
constexpr int MemberTabCreateString = 3;
// GUILD_ERROR: the cooldown box's title.
constexpr int CooldownString = 10;
// PANEL_LOBBY_CENTER: the legend countdown runs; the match can be called off.
constexpr int LegendCountdownString = 21;
constexpr int CallOffString = 19;
// PANEL_FRAME: "Home".
constexpr int HomeString = 1;
// Common: no leaving during a match.
constexpr int MatchRunsString = 68;
// Message number that coCancelBattle sends to call a match off.
constexpr int CancelBattleRequest = 56;
// Pause between two passes of coPanelUpdate. It is well under a second, so a caption counting
// whole seconds lags by little.
constexpr float RefreshSeconds = 0.1f;
constexpr engine::Color CountdownColour{1.0f, 0.0f, 0.0f, 1.0f};

// Accepts null, so parts that are optional in the template can be passed straight from Get()
// without a test at each call.
void Show(engine::GameObject* object, bool active)
{
    if (object)
        object->SetActive(active);
}

// Null while the controller is untouched, so callers test the result before they switch scenes.
SceneBase* CurrentScene() { return SceneController::IsTouched() ? SceneController::Instance()->CurScene() : nullptr; }

// An untouched ManagerMatch counts as no match. Banner, home caption, home click and back all
// share this one test, which keeps them in agreement.
bool MatchUnderWay() { return ManagerMatch::IsTouched() && ManagerMatch::Instance()->isBattleState(); }

// Sends the tutorial's number as part of the event name: 7 becomes "TUTORIALS7". The level goes
// out as 0 when there is no PlayerGlobal yet.
void ReportTutorial(int tutorial)
{
    const PlayerGlobal* player = PlayerGlobal::IsTouched() ? PlayerGlobal::Instance() : nullptr;
    QXOrvoGamePlugin::spriglyEventAchievement("EVENT", QXOrvoGamePlugin::nServerId, player ? player->level() : 0,
                                             "TUTORIALS", fmt::format("TUTORIALS{}", tutorial), "SUCCESS");
}

// The search button's pictures: plain, or lit while search results show.
constexpr const char* MagnifierAtlas = "art/atlas/shop.json#";

// The name is appended to the atlas path after its '#', so "magnifier -5" looks up
// "art/atlas/shop.json#magnifier -5"; the space belongs to the name. A sprite that is not found
// yields a default Look.
engine::UIButton::Look LookOf(const std::string& name)
{
    engine::UIButton::Look look;
    if (const engine::Sprite* found = engine::ArtLibrary::Shared().GetSprite(MagnifierAtlas + name)) {
        look.texture = found->texture;
        look.frame = engine::UISprite::FrameOf(*found);
        look.name = found->name;
    }
    return look;
}

void SetButtonLook(engine::UIButton& button, const std::string& normal, const std::string& pressed)
{
    button.normalSprite = LookOf(normal);
    button.pressedSprite = LookOf(pressed);
    // Comes after both looks are assigned, so the state is entered with the new pictures in place.
    button.SetState(engine::UIButton::State::Normal);
}

} // namespace

// Ties each name in the template to the field that receives it. The strings must match the
// template's object names, so renaming a field does not mean renaming its string. Parts marked
// optional may be absent, which is why the code tests their Get() before use.
const engine::TemplateParts<PanelGuild>& PanelGuild::Parts()
{
    constexpr auto optional = engine::PartNeed::Optional;
    // Built on the first call and shared by every instance, which works because the table holds
    // member pointers and not objects.
    static const auto parts = engine::TemplateParts<PanelGuild>()
        .Object("btnMember", &PanelGuild::btnMember)
        .Object("btnGuild", &PanelGuild::btnGuild)
        .Object("btnMemberSprite", &PanelGuild::btnMemberSprite, optional)
        .Object("btnGuildSprite", &PanelGuild::btnGuildSprite, optional)
        .Component("lbJoinCount", &PanelGuild::lbJoinCount, optional)
        .Object("btnBack", &PanelGuild::btnBack)
        .Object("btnHome", &PanelGuild::btnHome)
        .Object("btnMagnifier", &PanelGuild::btnMagnifier, optional)
        .Object("fxMagnifier", &PanelGuild::fxMagnifier, optional)
        .Object("btnFirstTutorial", &PanelGuild::btnFirstTutorial, optional)
        .Object("PageChat", &PanelGuild::PageChat, optional)
        .Object("PageConfig", &PanelGuild::PageConfig, optional)
        .Object("PageCreate", &PanelGuild::PageCreate)
        .Object("PageList", &PanelGuild::PageList, optional)
        .Object("PageStatus", &PanelGuild::PageStatus, optional)
        .Object("PageSearch", &PanelGuild::PageSearch)
        .Component("svGuild", &PanelGuild::svGuild)
        .Component("lbNoMsgTip", &PanelGuild::lbNoMsgTip)
        .Component("InputName_Search", &PanelGuild::InputName_Search, optional)
        .Object("InputNameBlock_Search", &PanelGuild::InputNameBlock_Search, optional)
        .Component("InputNumDown_Search", &PanelGuild::InputNumDown_Search, optional)
        .Component("InputNumUp_Search", &PanelGuild::InputNumUp_Search, optional)
        .Component("InputPower_Search", &PanelGuild::InputPower_Search, optional)
        .Components("Group_btnAdd_Search", &PanelGuild::Group_btnAdd_Search, optional)
        .Components("Group_btnRank_Search", &PanelGuild::Group_btnRank_Search, optional)
        .Object("btnSearch", &PanelGuild::btnSearch)
        .Object("btnSearchBack", &PanelGuild::btnSearchBack, optional)
        .Component("lbGuildMsg", &PanelGuild::lbGuildMsg, optional)
        .Component("lbOnlineList", &PanelGuild::lbOnlineList, optional)
        .Component("svMember", &PanelGuild::svMember)
        .Object("btnGuildSetting", &PanelGuild::btnGuildSetting, optional)
        .Object("btnGuildRetire", &PanelGuild::btnGuildRetire)
        .Component("gridBtn", &PanelGuild::gridBtn, optional)
        .Component("lbMemberName", &PanelGuild::lbMemberName, optional)
        .Component("lbMemberGrade", &PanelGuild::lbMemberGrade, optional)
        .Component("spMemberHero", &PanelGuild::spMemberHero, optional)
        .Component("lbLevel1v1", &PanelGuild::lbLevel1v1, optional)
        .Component("RankNum1v1", &PanelGuild::RankNum1v1, optional)
        .Component("lbWin1v1", &PanelGuild::lbWin1v1, optional)
        .Component("lbHero1v1", &PanelGuild::lbHero1v1, optional)
        .Component("lbMinMinion1v1", &PanelGuild::lbMinMinion1v1, optional)
        .Component("lbRank1v1SeasonHigh", &PanelGuild::lbRank1v1SeasonHigh, optional)
        .Component("lbRank1v1LifeHigh", &PanelGuild::lbRank1v1LifeHigh, optional)
        .Objects("tf1v1Rank", &PanelGuild::tf1v1Rank, optional)
        .Objects("tf1v1Stars", &PanelGuild::tf1v1Stars, optional)
        .Object("btnGradeUp", &PanelGuild::btnGradeUp, optional)
        .Object("btnGradeDown", &PanelGuild::btnGradeDown, optional)
        .Object("btnRemove", &PanelGuild::btnRemove, optional)
        .Components("HeroHandler", &PanelGuild::HeroHandler, optional)
        .Components("HeroWins", &PanelGuild::HeroWins, optional)
        .Component("InputName", &PanelGuild::InputName)
        .Component("InputMsg", &PanelGuild::InputMsg)
        .Object("goNameInput", &PanelGuild::goNameInput, optional)
        .Object("InputNameBlock", &PanelGuild::InputNameBlock, optional)
        .Object("InputMsgBlock", &PanelGuild::InputMsgBlock, optional)
        .Component("lbNameTip", &PanelGuild::lbNameTip, optional)
        .Component("lbMsgTip", &PanelGuild::lbMsgTip, optional)
        .Components("Group_btnAdd", &PanelGuild::Group_btnAdd, engine::PartCount::Exactly(3))
        .Components("Group_btnRank", &PanelGuild::Group_btnRank)
        .Component("spGuildPicConfig", &PanelGuild::spGuildPicConfig, optional)
        .Object("GuildPicBack", &PanelGuild::GuildPicBack, optional)
        .Object("heroSkinPrev", &PanelGuild::heroSkinPrev, optional)
        .Object("heroSkinNext", &PanelGuild::heroSkinNext, optional)
        .Object("btnDiamonBuild", &PanelGuild::btnDiamonBuild, optional)
        .Object("btnMoneyBuild", &PanelGuild::btnMoneyBuild)
        .Object("btnSetting", &PanelGuild::btnSetting)
        .Component("lbDiamonPrice", &PanelGuild::lbDiamonPrice, optional)
        .Component("lbMoneyPrice", &PanelGuild::lbMoneyPrice, optional)
        .Component("lbGuildName", &PanelGuild::lbGuildName)
        .Component("lbGuildPowerChat", &PanelGuild::lbGuildPowerChat, optional)
        .Component("GuildRankChat", &PanelGuild::GuildRankChat, optional)
        .Component("spGuildPicChat", &PanelGuild::spGuildPicChat, optional)
        .Component("InputChat", &PanelGuild::InputChat, optional)
        .Component("vhiChat", &PanelGuild::vhiChat, optional)
        .Component("chatTemplate", &PanelGuild::chatTemplate, optional)
        .Component("_scPanel", &PanelGuild::_scPanel, optional)
        .Component("_inputRoot", &PanelGuild::_inputRoot, optional)
        .Object("btnSend", &PanelGuild::btnSend, optional)
        .Object("btnEnergy", &PanelGuild::btnEnergy, optional)
        .Object("btnGuildLegend", &PanelGuild::btnGuildLegend, optional)
        .Component("lbTime", &PanelGuild::lbTime, optional);
    return parts;
}

std::vector<std::string> PanelGuild::MissingParts() const
{
    return Parts().Missing(*this);
}

void PanelGuild::OnPanelAwake()
{
    // Selects the text table for the one-argument GetUIString calls, such as the tab captions in
    // SetBtnTab.
    SetUIStringType(PanelUiDefine::PANEL_GUILD);
    _showGuildID = ManagerGuild::Instance().SelfGuildID;
    InitEventListener();
    // The chat input bar rises by the keyboard's height, measured in the
    // design height.
    const int screenHeight = engine::Screen::Height() > 0 ? engine::Screen::Height() : DesignHeight;
    // Design units per screen pixel. A screen 1920 high gives 1280 / 1920 = 0.667, and the field
    // height below becomes 126 after truncation; with no known height the scale is 1 and the field
    // stays 190. The casts to float matter, since integer division would give 0 on any screen
    // taller than 1280.
    _defaultHeightScale = static_cast<float>(DesignHeight) / static_cast<float>(screenHeight);
    _defaultInputFieldHeight = static_cast<int>(_defaultHeightScale * InputFieldDesignHeight);
}

// The refresh loop has no end condition of its own, so it is started here once and not at each
// showing.
void PanelGuild::OnPanelStart() { GetWorker() + RoutinePtr(coPanelUpdate()); }

void PanelGuild::InitEventListener()
{
    // Wires a plain click handler and skips a button the template lacks. The handlers capture this
    // panel.
    auto bind = [this](const engine::Ref<engine::GameObject>& button, std::function<void()> action) {
        if (engine::GameObject* object = button.Get())
            UIEvent(*object)->onClick = [action = std::move(action)](engine::GameObject&) { action(); };
    };
    // GoMemberList is a coroutine, so it goes through runClick, which takes a routine, while the
    // other frame buttons use onClick.
    if (engine::GameObject* member = btnMember.Get())
        UIEvent(*member)->runClick = [this](engine::GameObject&) { return RoutinePtr(GoMemberList()); };
    bind(btnGuild, [this] { GoGuild(); });
    bind(btnMagnifier, [this] { GoSearch(); });
    bind(btnBack, [this] { OnBack(); });
    bind(btnHome, [this] { OnHome(); });
    bind(btnFirstTutorial, [this] { OnFirstTutorial(); });
    InitEventListener_Search();
    InitEventListener_List();
    InitEventListener_Config();
    InitEventListener_Chat();
}

// Handles two kinds of opening: a return to a page named in value, which keeps that page's state,
// and a fresh opening, which picks the page from guild membership.
void PanelGuild::OnSetActive(bool active, const std::any& value)
{
    if (!active)
        return;
    // The pointer form of any_cast gives null on another type instead of throwing, so an empty or
    // unrelated value simply falls through to the fresh opening.
    const auto* mode = std::any_cast<eGuildMode>(&value);
    const auto* number = std::any_cast<int>(&value);
    // The page may arrive as the enum or as a plain int. An int is taken only between GuildList
    // and Status, so these must remain the first and last pages of the enum; one outside that
    // range counts as a fresh opening.
    if (mode || (number && *number >= GuildList && *number <= Status)) {
        // The hero screen comes back to the settings page this way, with
        // what the player had typed still there.
        GuildScreenPage::page = mode ? *mode : *number;
        MarkUIDirty();
        return;
    }
    GuildScreenPage::init = true;
    if (ManagerGuild::Instance().HasGuild()) {
        GuildScreenPage::page = Chat;
        // Two redraws scroll the chat to its end: SetChat scrolls and marks the panel dirty while
        // the count is above 1, then scrolls a last time at 1. A changed number of chat lines adds
        // one more round.
        _SetDragAmountTimes = 2;
    } else {
        GuildScreenPage::page = GuildList;
        GuildScreenPage::search = false;
    }
    // Plays only for a player landing on the list whose tutorial flag is not set.
    // PlayGuildTutorial sets that flag, so the next opening skips it.
    if (GetPage() == GuildList && !FunctionStateManager::Instance().CheckUITutorial(GuildUITutorial))
        PlayGuildTutorial(FirstVisitTutorial);
    Show(btnFirstTutorial.Get(), false);
    MarkUIDirty();
}

// Shared by the first visit and the tutorial button, so starting either lesson marks the guild
// tutorial as seen. The flag is set as soon as PlayTutorial returns.
void PanelGuild::PlayGuildTutorial(int tutorial)
{
    ReportTutorial(tutorial);
    PlayTutorial(tutorial);
    FunctionStateManager::Instance().SetUITutorial(GuildUITutorial);
    Show(btnFirstTutorial.Get(), false);
}

// Passing init true makes the page load afresh at its next redraw and, for the guild list, drops
// the search results. Passing false keeps both, which lets back return to results still on show.
// Nothing is drawn here; the redraw follows from MarkUIDirty.
void PanelGuild::ChangePage(eGuildMode mode, bool init)
{
    if (mode == GuildList && init)
        GuildScreenPage::search = false;
    GuildScreenPage::init = init;
    GuildScreenPage::page = mode;
    MarkUIDirty();
}

// The frame comes first because SetBtnTab sets a general tab highlight that the chat and member
// pages then replace with a more exact one.
void PanelGuild::OnPanelDirty()
{
    SetPage();
    SetBtnTab();
    SetBannerBottom();
    switch (GetPage()) {
    case GuildList:
        if (engine::GameObject* magnifier = btnMagnifier.Get())
            if (auto* button = magnifier->GetComponent<engine::UIButton>()) {
                // The magnifier stays lit for as long as the list holds search results, both in
                // its two pictures and in its effect object.
                const bool search = IsSearch();
                SetButtonLook(*button, search ? "magnifier -5" : "magnifier -1", search ? "magnifier -6" : "magnifier -2");
            }
        Show(fxMagnifier.Get(), IsSearch());
        SetGuildList();
        break;
    case Config:
        SetConfig();
        break;
    case Chat:
        SetTabHighlight(false);
        SetChat();
        break;
    case MemberList:
        SetTabHighlight(ShowsOwnGuild());
        // For another guild's members the call above lights the guild tab, so it is put out here
        // and neither tab is lit. For the own guild it is already out.
        Show(btnGuildSprite.Get(), false);
        SetList();
        SetGuildListButton();
        break;
    case Status:
        SetStatus();
        break;
    default:
        break;
    }
}

// Exactly the page object of the current mode is shown. The object names differ from the modes:
// PageCreate carries the guild list and PageList the members, while founding a guild happens on
// PageConfig. PageSearch is not touched, being an overlay that GoSearch opens.
void PanelGuild::SetPage()
{
    const eGuildMode mode = GetPage();
    Show(PageChat.Get(), mode == Chat);
    Show(PageConfig.Get(), mode == Config);
    Show(PageCreate.Get(), mode == GuildList);
    Show(PageList.Get(), mode == MemberList);
    Show(PageStatus.Get(), mode == Status);
    // Brings back the button that GoSearch hid.
    Show(btnBack.Get(), true);
}

// Lights one tab and puts out the other.
void PanelGuild::SetTabHighlight(bool member)
{
    Show(btnMemberSprite.Get(), member);
    Show(btnGuildSprite.Get(), !member);
}

void PanelGuild::SetBtnTab()
{
    ManagerGuild& guild = ManagerGuild::Instance();
    const eGuildMode mode = GetPage();
    if (guild.HasGuild()) {
        if (engine::GameObject* member = btnMember.Get())
            SetButtonText(member, GetUIString(mode == Config ? MemberTabConfigString : MemberTabString));
        const int applicants = ManagerGuild::GetJoinMemberCount(guild.MemberList);
        if (engine::UILabel* count = lbJoinCount.Get()) {
            // The applicant count is shown only to members whose grade holds GUILD_PERM_GRADE, and
            // not when it is zero.
            const bool shown = applicants > 0 && guild.CheckGradePerm(ManagerGuild::GUILD_PERM_GRADE);
            count->GetGameObject().SetActive(shown);
            count->SetText(std::to_string(applicants));
        }
    } else {
        if (engine::UILabel* count = lbJoinCount.Get())
            count->GetGameObject().SetActive(false);
        if (engine::GameObject* member = btnMember.Get())
            SetButtonText(member, GetUIString(MemberTabCreateString));
    }
    // Status and Config belong to the member tab because they are reached from it, Config also by
    // a player without a guild.
    SetTabHighlight(mode == MemberList || mode == Status || mode == Config);
}

void PanelGuild::SetBannerBottom()
{
    // During a match the frame keeps the mode it has; the bottom and top banners are set either
    // way.
    if (!MatchUnderWay())
        PanelFrame::panelFrameMode(PanelFrame::eFrameMode::Guild);
    PanelFrame::bannerBottomMode(PanelFrame::eFrameBottom::Show);
    PanelFrame::bannerTopActive(false);
}

// Each pass updates before it waits, so the captions are right from the first pass. UpdateEnergy
// and ChatButtonUpdate return early when their label or button is absent.
Task PanelGuild::coPanelUpdate()
{
    while (true) {
        UpdateEnergy();
        ChatButtonUpdate();
        co_yield std::make_shared<QxWaitForSeconds>(RefreshSeconds);
    }
}

// Despite its name this writes the home button. It has three states, which OnHome mirrors: "Home"
// without a match, the red seconds while the countdown runs, and the call-off text once it is up.
// White is passed explicitly so the red does not linger.
void PanelGuild::ChatButtonUpdate()
{
    engine::GameObject* home = btnHome.Get();
    if (!home)
        return;
    if (!MatchUnderWay()) {
        SetButtonText(home, GameData::GetUIString(PanelUiDefine::PANEL_FRAME, HomeString), engine::Color::White());
        return;
    }
    QXTimeCost& countdown = PanelLobby_Legend::MatchTimer;
    if (!countdown.IsTimeUp())
        SetButtonText(home, std::to_string(static_cast<int>(countdown.GetLifeSeconds())), CountdownColour);
    else
        SetButtonText(home, GameData::GetUIString(PanelUiDefine::PANEL_LOBBY_CENTER, CallOffString),
                      engine::Color::White());
}

// Acts on the state the caption shows: go home, warn that the countdown runs, or call the match
// off. Keep its tests in step with ChatButtonUpdate, or the button would do something other than
// it says.
void PanelGuild::OnHome()
{
    if (!MatchUnderWay()) {
        if (SceneBase* scene = CurrentScene())
            scene->SwitchSubScene(std::string(SceneNameDefine::SUB_SCENE_HOME), {}, false, false);
        PanelFrame::BackHomeMode();
        return;
    }
    if (!PanelLobby_Legend::MatchTimer.IsTimeUp()) {
        SceneServices::Global().RequestMsgbox_Warning(
            GameData::GetUIString(PanelUiDefine::PANEL_LOBBY_CENTER, LegendCountdownString), -1);
        return;
    }
    GetWorker() + RoutinePtr(coCancelBattle());
}

Task PanelGuild::coCancelBattle()
{
    // Calling a match off must go out even while another request waits.
    auto request = std::make_shared<FlashAsyncRequest>(CancelBattleRequest);
    // Control returns here when the request ends, with or without an answer, hence the test of
    // both below. Without an answer the hero lock stays as it is.
    co_yield RoutinePtr(request);
    if (!request->isDone() || !request->response())
        co_return;
    // Code 0 means the match was called off, so the lobby lets the player change heroes again. Any
    // other code leaves the lock.
    if (request->response()->ReadAnswerCode() == 0) SubSceneHome::LobbyHeroScroller().isLockHero = false;
}

// Steps back one level, and the order of the branches matters: search results go to the plain
// list, the list to the own chat, status or settings to the own members, another guild's members
// to the list. What remains, such as the chat or the own member page, leaves the screen.
void PanelGuild::OnBack()
{
    if (MatchUnderWay()) {
        SceneServices::Global().RequestMsgbox_Warning(GameData::GetUIString(PanelUiDefine::COMMON, MatchRunsString), -1);
        return;
    }
    ManagerGuild& guild = ManagerGuild::Instance();
    const eGuildMode mode = GetPage();
    // Membership is tested too, so that equal ids alone do not count as an own guild for a player
    // who has none.
    const bool ownGuildShown = guild.HasGuild() && _showGuildID == guild.SelfGuildID;
    if (mode == GuildList && IsSearch()) {
        // The page stays GuildList here, so the flags are set directly and the MarkUIDirty at the
        // end of the method brings the redraw.
        GuildScreenPage::init = true;
        GuildScreenPage::search = false;
    } else if (mode == GuildList && guild.HasGuild()) {
        ChangePage(Chat, false);
        _SetDragAmountTimes = 1;
    } else if ((mode == Status || mode == Config) && guild.HasGuild()) {
        // Another guild's id may still be held from an earlier visit, and the member page has to
        // show the own guild again.
        _showGuildID = guild.SelfGuildID;
        ChangePage(MemberList, false);
    } else if (mode == MemberList && !ownGuildShown) {
        // With init false the search flag survives, so a guild opened from search results leads
        // back to those results.
        ChangePage(GuildList, false);
    } else if (SceneBase* scene = CurrentScene()) {
        // The frame's mode must follow the scene: previous mode if there was a sub scene to return
        // to, home mode if the home scene is opened instead.
        if (scene->BackLastSubScene()) {
            PanelFrame::BackPreviousMode();
        } else {
            scene->SwitchSubScene(std::string(SceneNameDefine::SUB_SCENE_HOME), {}, false, false);
            PanelFrame::BackHomeMode();
        }
    }
    MarkUIDirty();
}

// Members land in the chat, scrolled to its newest line by one redraw; others get the full list,
// with earlier search results dropped.
void PanelGuild::GoGuild()
{
    GuildScreenPage::init = true;
    GuildScreenPage::search = false;
    if (ManagerGuild::Instance().HasGuild()) {
        GuildScreenPage::page = Chat;
        _SetDragAmountTimes = 1;
    } else {
        GuildScreenPage::page = GuildList;
    }
    // Lights the tab at once instead of waiting for the redraw.
    SetTabHighlight(false);
    MarkUIDirty();
}

// One tab, two uses. A member gets the own guild's member page, loaded afresh. A player without a
// guild gets the founding page, after two checks that each end in a message box: the guild
// function must be unlocked, and the cooldown must have run out.
Task PanelGuild::GoMemberList()
{
    ManagerGuild& guild = ManagerGuild::Instance();
    if (guild.HasGuild()) {
        _showGuildID = guild.SelfGuildID;
        ChangePage(MemberList, true);
        SetTabHighlight(true);
        co_return;
    }
    FunctionStateManager& functions = FunctionStateManager::Instance();
    if (!functions.CheckFunctionState(GuildFunction)) {
        SceneServices::Global().RequestMsgbox_Confirm(functions.GetFunctionComment(GuildFunction), {});
        co_return;
    }
    // The remaining time is read once and handed to the box, so the value tested is the value
    // shown. Zero or less lets the player through.
    if (const int cooldown = guild.GetCooldownTime(); cooldown > 0) {
        SceneServices::Global().RequestMsgbox_TimeCost(GameData::GetUIString(PanelUiDefine::GUILD_ERROR, CooldownString),
                                                       cooldown);
        co_return;
    }
    ChangePage(Config, true);
    SetTabHighlight(true);
}

// A tutorial step whose first parameter is 1 presses the member tab for the player; an empty list
// or another number does nothing.
void PanelGuild::onPanelTutorial(const std::vector<int>& parm)
{
    if (!parm.empty() && parm[0] == 1)
        GetWorker() / RoutinePtr(GoMemberList());
}

void PanelGuild::OnFirstTutorial()
{
    // Neither reloads the list nor clears the search flag, so the lesson runs over the list as it
    // stands.
    ChangePage(GuildList, false);
    PlayGuildTutorial(ButtonTutorial);
}

// Lays the search form over the current page without changing page or flags, so no redraw is
// requested. The frame's back button is hidden until SetPage next runs.
void PanelGuild::GoSearch()
{
    Show(PageSearch.Get(), true);
    Show(btnBack.Get(), false);
}

} // namespace game
