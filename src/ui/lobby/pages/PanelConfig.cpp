/*
 * Runs the settings screen: a column of page buttons, one of them current, and the pages for
 * account, sound, invites, reminders and language. Handlers store the wanted page in _ConfigMode
 * and mark the panel dirty; OnPanelDirty then shows that page and fills it from the stored state.
 * Volume runs the other way: a routine polls the sliders and copies them into ClientPrefs. The
 * portrait skin and the invite bits are kept as copies while the screen is shown, and
 * OnPanelDisable writes them to PlayerGlobal and sends them to the server. Handlers that need an
 * answer are routines that yield a message box or a shared record.
 */
#include "ui/lobby/pages/PanelConfig.h"

#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/templates/TemplateParts.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEase.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "net/NetSenderGlobal.h"
#include "player/equip/ManagerHero.h"
#include "player/platform/QXNotificationMgr.h"
#include "player/profile/FunctionStateManager.h"
#include "player/profile/PlayerGlobal.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "scenes/SceneController.h"
#include "scenes/SceneGlobal.h"
#include "scenes/SceneServices.h"
#include "scenes/VyrGlobal.h"
#include "ui/lobby/scene/LobbyScreens.h"
#include "ui/lobby/scene/SceneLobby.h"
#include "panels/PanelHeroParm.h"
#include "panels/PanelManager.h"
#include "panels/QxEventListener.h"
#include "panels/UIEffectTriggers.h"
#include "panels/UISwitch.h"
#include "panels/WidgetNeighbours.h"
#include "ui/items/HeroHandler.h"

#ifdef TACTICS_DEVELOPMENT
#include "battle/ManagerReplay.h"
#include "battle/ReplayBattleLauncher.h"
#endif

#include <algorithm>
#include <string_view>

namespace game {

namespace {

using Mode = PanelConfig::eConfigMode;

// PANEL_CONFIG strings.
constexpr int NoticeTitle = 7;
constexpr int HelpTitle = 8;
constexpr int PortraitHint = 35;
constexpr int LanguageQuestion = 41;
constexpr int NotGuestWarning = 42;
constexpr int ExperienceTitle = 70;
// PANEL_MSGBOX "Level {0}", PANEL_FRAME "Rename for {0} gold", common "{0} / {1}".
constexpr int LevelText = 21;
constexpr int RenameTitle = 9;
constexpr int ExperienceDetail = 46;
// Use-number type of the rename price.
constexpr int RenamePriceType = 32;
// OnChangeName uses this name twice, to show the dialog and to check that it is there, so both
// must mean the same panel.
constexpr const char* RenamePanel = "Panel_Rename";
constexpr const char* FriendPanel = "Panel_friend";
constexpr const char* LoadingBlockPanel = "Panel_loading_block";
// The sign-in type of the platform account (ClientPrefs::LastLoginType).
constexpr int PlatformLoginType = 3;
#ifdef TACTICS_DEVELOPMENT
// Request 335's sub-type of a server replay asked for by name.
constexpr std::uint32_t ServerReplayCommand = 3;
#endif

// The caption tints of the current page button and of the others; SetPageButtonLook picks between
// them.
const engine::Color SelectedCaption = engine::Color::White();
const engine::Color OtherCaption{0.55f, 0.55f, 0.55f, 1.0f};

// An unbound part gives null and is skipped, so optional parts can be passed without a check.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

// Null for a missing button as well as for one without a label; the caller has to test the result.
engine::UILabel* CaptionOf(engine::GameObject* button) {
    return button ? button->GetComponentInChildren<engine::UILabel>(true) : nullptr;
}

// IsTouched is asked first, so an untouched controller gives null here and Instance() is not
// called. Callers take null as "no scene" and leave.
SceneBase* CurrentScene() { return SceneController::IsTouched() ? SceneController::Instance()->CurScene() : nullptr; }

} // namespace

// Row j describes btnInvite[j]: the bit it flips in the invite config, then the function that must
// be open before it may change. Parts() demands exactly as many buttons as there are rows, so a
// new row needs a new button in the template. Rows 0 and 2 share function 21 and so are open or
// closed together.
const std::vector<PanelConfig::InviteSwitch>& PanelConfig::InviteSwitches() {
    static const std::vector<InviteSwitch> switches{
        {PlayerGlobal::INVITE_FREE_1V1, 21},   {PlayerGlobal::INVITE_RANK_1V1, 22},
        {PlayerGlobal::INVITE_FRIEND_1V1, 21}, {PlayerGlobal::INVITE_FRIEND_WEAPON, 30},
        {PlayerGlobal::INVITE_FREE_2V2, 23},   {PlayerGlobal::INVITE_RANK_2V2, 24},
    };
    return switches;
}

// The first GM button sends these in this order, one string command for each line.
const std::vector<std::string>& PanelConfig::MoneyCommands() {
    static const std::vector<std::string> commands{"addmoney 1000", "addgold 1000", "addcrafting 1000",
                                                   "addupgradestone 1000"};
    return commands;
}

// Built on the first call and kept, so the template reader and MissingParts share one list. The
// code below tests parts for null even where they are not marked optional.
const engine::TemplateParts<PanelConfig>& PanelConfig::Parts() {
    constexpr auto optional = engine::PartNeed::Optional;
    static const auto parts = engine::TemplateParts<PanelConfig>()
        .Objects("pages", &PanelConfig::pages)
        .Objects("btnPages", &PanelConfig::btnPages)
        .Object("Spriteback", &PanelConfig::Spriteback, optional)
        .Object("selectIndicator", &PanelConfig::selectIndicator)
        .Object("MenuGM", &PanelConfig::MenuGM)
        .Object("GMBtn", &PanelConfig::GMBtn)
        .Objects("btnCmd", &PanelConfig::btnCmd, optional)
        .Object("btnBack", &PanelConfig::btnBack)
        .Component("heroIcon", &PanelConfig::heroIcon)
        .Component("lbHeroIconHint", &PanelConfig::lbHeroIconHint, optional)
        .Object("heroSkinPrev", &PanelConfig::heroSkinPrev)
        .Object("heroSkinNext", &PanelConfig::heroSkinNext)
        .Component("inputMyWord", &PanelConfig::inputMyWord, optional)
        .Object("inputMyWordBlankTip", &PanelConfig::inputMyWordBlankTip, optional)
        .Object("btnMusic", &PanelConfig::btnMusic, optional)
        .Object("btnSe", &PanelConfig::btnSe, optional)
        .Component("sliderMusic", &PanelConfig::sliderMusic)
        .Component("sliderSe", &PanelConfig::sliderSe)
        .Component("seTest", &PanelConfig::seTest, optional)
        .Objects("btnInvite", &PanelConfig::btnInvite, engine::PartCount::Exactly(InviteSwitches().size()))
        .Object("btnPushStatus", &PanelConfig::btnPushStatus, optional)
        .Object("groupPush", &PanelConfig::groupPush, optional)
        .Object("btnTreasureBox", &PanelConfig::btnTreasureBox, optional)
        .Object("btnEnergy", &PanelConfig::btnEnergy, optional)
        .Objects("btnLangs", &PanelConfig::btnLangs, optional)
        .Object("gpBind", &PanelConfig::gpBind, optional)
        .Object("gpOrvoBind", &PanelConfig::gpOrvoBind, optional)
        .Component("lbAccount", &PanelConfig::lbAccount)
        .Component("lbPassword", &PanelConfig::lbPassword, optional)
        .Object("btnPassword", &PanelConfig::btnPassword, optional)
        .Object("selectFacebook", &PanelConfig::selectFacebook, optional)
        .Object("selectGoogle", &PanelConfig::selectGoogle, optional)
        .Object("selectOrvo", &PanelConfig::selectOrvo, optional)
        .Object("btnFacebook", &PanelConfig::btnFacebook, optional)
        .Object("btnGoogle", &PanelConfig::btnGoogle, optional)
        .Object("btnOrvo", &PanelConfig::btnOrvo, optional)
        .Object("btnLogin", &PanelConfig::btnLogin, optional)
        .Component("lbPlayerName", &PanelConfig::lbPlayerName)
        .Object("btnChangeName", &PanelConfig::btnChangeName, optional)
        .Component("_expLbLevel", &PanelConfig::_expLbLevel, optional)
        .Component("_expLbExpPercent", &PanelConfig::_expLbExpPercent, optional)
        .Component("_expLbExpDetail", &PanelConfig::_expLbExpDetail, optional)
        .Component("_expSpExpProgress", &PanelConfig::_expSpExpProgress, optional)
        .Value("curvePanelIn", &PanelConfig::curvePanelIn);
    return parts;
}

std::vector<std::string> PanelConfig::MissingParts() const {
    return Parts().Missing(*this);
}

// Sets the string table that the short GetUIString calls read, then binds the clicks.
// UpdateBtnState gives the sliders the stored volumes before OnPanelEnable starts the volume
// routine, which would otherwise take the template's slider values for the player's choice.
void PanelConfig::OnPanelAwake() {
    SetUIStringType(PanelUiDefine::PANEL_CONFIG);
    InitEventListener();
    UpdateBtnState();
}

void PanelConfig::InitEventListener() {
    // Buttons beyond BTN_COUNT stay unbound. Modes count from one: button 0 sends mode 1, which
    // OnPanelDirty turns back into page 0.
    const int buttons = std::min<int>(int(btnPages.size()), BTN_COUNT);
    for (int i = 0; i < buttons; ++i) {
        if (engine::GameObject* button = btnPages[std::size_t(i)].Get()) {
            QxEventListener* event = UIEvent(*button);
            event->parameter = i + 1;
            event->onClick = [this, i](engine::GameObject&) { OnMainButton(i + 1); };
        }
    }
    if (HeroHandler* portrait = heroIcon.Get()) UIEvent(*portrait)->onClick = [this](engine::GameObject&) { GoChangeHead(); };
    if (engine::GameObject* prev = heroSkinPrev.Get()) UIEvent(*prev)->onClick = [this](engine::GameObject&) { OnPrevHeroSkin(); };
    if (engine::GameObject* next = heroSkinNext.Get()) UIEvent(*next)->onClick = [this](engine::GameObject&) { OnNextHeroSkin(); };
    // runClick takes a handler that returns a routine, as the rename waits for a dialog; onClick
    // is for handlers that finish at once. The name label and the rename button start the same
    // routine.
    if (engine::UILabel* name = lbPlayerName.Get())
        UIEvent(*name)->runClick = [this](engine::GameObject&) { return RoutinePtr(OnChangeName()); };
    if (engine::GameObject* rename = btnChangeName.Get())
        UIEvent(*rename)->runClick = [this](engine::GameObject&) { return RoutinePtr(OnChangeName()); };
    for (const auto& push : {btnTreasureBox, btnEnergy, btnPushStatus})
        if (engine::GameObject* button = push.Get())
            UIEvent(*button)->onClick = [this](engine::GameObject& pressed) { OnClickPushButton(pressed); };
    // The index is captured by value, since the loop variable is gone by the time of a click. It
    // picks the row of InviteSwitches().
    for (std::size_t j = 0; j < btnInvite.size(); ++j) {
        if (engine::GameObject* button = btnInvite[j].Get()) {
            QxEventListener* event = UIEvent(*button);
            event->parameter = int(j);
            event->onClick = [this, j](engine::GameObject& pressed) { OnReceiveInviteButton(pressed, int(j)); };
        }
    }
    // Our template binds the music and sound switches too: each mutes or
    // restores its volume (the slider follows).
    for (const auto& sound : {btnMusic, btnSe})
        if (engine::GameObject* button = sound.Get())
            UIEvent(*button)->onClick = [this](engine::GameObject& pressed) { OnSoundeffectButton(pressed); };
    if (engine::GameObject* password = btnPassword.Get())
        UIEvent(*password)->onClick = [this](engine::GameObject&) { OnPassword(); };
    // The four buttons share one routine, which tells them apart by the pressed object.
    for (const auto& login : {btnFacebook, btnGoogle, btnOrvo, btnLogin})
        if (engine::GameObject* button = login.Get())
            UIEvent(*button)->runClick = [this](engine::GameObject& pressed) { return RoutinePtr(OnLogin(pressed)); };
    if (engine::GameObject* back = btnBack.Get()) UIEvent(*back)->onClick = [this](engine::GameObject&) { OnBack(); };
    // Button k stands for language number k, so the template's order must follow eLanguageMode.
    // Buttons past LanguageModeCount get no handler.
    const int languages = std::min<int>(int(btnLangs.size()), LanguageModeCount);
    for (int k = 0; k < languages; ++k) {
        if (engine::GameObject* button = btnLangs[std::size_t(k)].Get()) {
            QxEventListener* event = UIEvent(*button);
            event->parameter = k;
            event->runClick = [this, k](engine::GameObject&) { return RoutinePtr(coLanguage(k)); };
        }
    }
    // The command buttons are bound for a GM only; for other players both the menu and the button
    // that opens it are hidden.
    if (PlayerGlobal::Instance()->isGM()) {
        if (engine::GameObject* expand = GMBtn.Get())
            UIEvent(*expand)->onClick = [this](engine::GameObject&) { OnMenuExpandFold(); };
        for (std::size_t k = 0; k < btnCmd.size(); ++k) {
            if (engine::GameObject* button = btnCmd[k].Get()) {
                QxEventListener* event = UIEvent(*button);
                event->parameter = int(k);
                event->runClick = [this, k](engine::GameObject&) { return RoutinePtr(OnGMCmd(int(k))); };
            }
        }
    } else {
        Show(MenuGM, false);
        Show(GMBtn, false);
    }
    // The limit is set in code, whatever the template gives, and each change of the text then
    // passes the filter in onCBUIMsgInput.
    if (engine::UIInput* input = inputMyWord.Get()) {
        input->byteLimit = InputByteLimit;
        input->onChange.Add([this](const std::string& text) { onCBUIMsgInput(text); });
    }
}

// Only picks the page; drawing it is left to OnPanelDirty. The pointer form of any_cast gives null
// for another type instead of throwing, so both kinds of value can be tried in turn.
void PanelConfig::OnSetActive(bool, const std::any& value) {
    // The sub scene's value: a page number, or the lobby's int array of one.
    const int* mode = std::any_cast<int>(&value);
    if (const auto* list = std::any_cast<std::vector<int>>(&value); list && !list->empty()) mode = &list->front();
    // 0 to BTN_COUNT is accepted. A negative or larger number, an empty list and a value of any
    // other type all open the account page.
    _ConfigMode = mode && *mode >= 0 && *mode <= BTN_COUNT ? Mode(*mode) : Mode::Account;
}

// Takes fresh copies of the invite bits and the portrait skin. OnPanelDisable writes these copies
// back, so they must hold the player's values before the screen counts as shown.
void PanelConfig::OnPanelEnable() {
    _myInviteConfig = PlayerGlobal::Instance()->myInviteConfig();
    _myShowSkin = PlayerGlobal::Instance()->myShowSkin();
    PanelFrame::bannerTopActive(false);
    PanelFrame::bannerBottomMode(PanelFrame::eFrameBottom::Show);
    // The routine loops without end, so starting it at each opening would pile up copies that all
    // poll the same sliders. The flag starts it once for this panel.
    if (!volumeSyncStarted_) {
        volumeSyncStarted_ = true;
        GetWorker() + RoutinePtr(coPanelUpdate());
    }
    Show(btnBack, true);
    PanelIn(&GetGameObject(), curvePanelIn, nullptr, false);
    ButtonIn();
    UpdateBtnState();
    // Both binding groups are hidden when the last sign-in was made with the platform account.
    const bool platformAccount = ClientPrefs::LastLoginType() == PlatformLoginType;
    Show(gpBind, !platformAccount);
    Show(gpOrvoBind, !platformAccount);
    // Set last, when the copies above hold real values: from here on closing the screen saves
    // them.
    shownSinceEnable_ = true;
}

void PanelConfig::OnPanelDisable() {
    // Only a screen that was shown holds edits: a template hidden as it
    // loads must not overwrite the player's portrait with its empty state.
    if (!shownSinceEnable_) return;
    // Cleared before anything is sent, so a second disable without an enable in between sends
    // nothing.
    shownSinceEnable_ = false;
    PlayerGlobal& player = *PlayerGlobal::Instance();
    // The player's data is written first, and the commands below read it back from there, so the
    // server gets what was stored. Both settings are sent at each close, changed or not.
    player.myShowSkin(_myShowSkin);
    player.myInviteConfig(_myInviteConfig);
    NetSenderGlobal& sender = NetSenderGlobal::Instance();
    sender.SendSimpleCommand2(PlayerSettingsCommand, ShowSkinSetting, player.myShowSkin());
    sender.SendSimpleCommand2(PlayerSettingsCommand, InviteConfigSetting, static_cast<std::int32_t>(player.myInviteConfig()));
}

// The index is not checked here and must lie within btnPages; both callers take it from a loop
// over that list.
void PanelConfig::SetPageButtonLook(int index, bool current) {
    engine::GameObject* button = btnPages[std::size_t(index)].Get();
    if (!button) return;
    if (engine::UILabel* caption = CaptionOf(button)) caption->SetColor(current ? SelectedCaption : OtherCaption);
}

// Plays the entrance: the buttons slide in from the side one after another, the strip behind them
// unfolds and the indicator moves to the first row. Row i stands at y = -80 * i, the spacing
// OnPanelDirty uses too, so the two must change together. The first button is highlighted here
// whatever page is wanted; OnPanelDirty sets the look for the real one.
void PanelConfig::ButtonIn() {
    engine::TweenManager& tweens = engine::TweenManager::Default();
    for (std::size_t i = 0; i < btnPages.size(); ++i) {
        engine::GameObject* button = btnPages[i].Get();
        if (!button) continue;
        engine::Transform& transform = button->GetTransform();
        // A move left over from an earlier opening would keep writing the position set below. The
        // kill has to come before the new scale tween starts, or it would end that one as well.
        tweens.KillTarget(&transform);
        SetPageButtonLook(int(i), i == 0);
        engine::ObjectTweens::Scale(transform, glm::vec3(i == 0 ? 1.1f : 1.0f), 0.15f);
        transform.SetLocalPosition({190.0f, -80.0f * float(i), 0.0f});
    }
    // Flattened to no height here, so that the tween further down can unfold it.
    if (engine::GameObject* strip = Spriteback.Get()) {
        tweens.KillTarget(&strip->GetTransform());
        strip->GetTransform().SetLocalScale({1.0f, 0.0f, 1.0f});
    }
    if (engine::GameObject* indicator = selectIndicator.Get()) {
        tweens.KillTarget(&indicator->GetTransform());
        indicator->GetTransform().SetLocalPosition({284.0f, 0.0f, 0.0f});
    }
    // The moves start in a second pass, once all start positions stand. The delay grows by 0.05 s
    // a row: button 0 sets off at 0.2 s, button 3 at 0.2 + 0.15 = 0.35 s, arriving at 0.6 s.
    for (std::size_t j = 0; j < btnPages.size(); ++j) {
        engine::GameObject* button = btnPages[j].Get();
        if (!button) continue;
        engine::ObjectTweens::LocalMove(button->GetTransform(), {0.0f, -80.0f * float(j), 0.0f}, 0.25f)
            ->SetEase(engine::TweenEase::OutCubic)
            .SetDelay(0.2f + 0.05f * float(j));
    }
    // Grows from height 0 to 1.6 in 0.5 s, without a delay, so it is already opening when the
    // first button sets off.
    if (engine::GameObject* strip = Spriteback.Get())
        engine::ObjectTweens::Scale(strip->GetTransform(), {1.0f, 1.6f, 1.0f}, 0.5f)
            ->SetEase(engine::TweenEase(engine::Ease::OutSine));
    if (!btnPages.empty())
        if (engine::GameObject* first = btnPages.front().Get()) first->GetTransform().SetLocalScale(glm::vec3(1.1f));
    // Same delay, length and easing as button 0, so the indicator travels together with it.
    if (engine::GameObject* indicator = selectIndicator.Get())
        engine::ObjectTweens::LocalMove(indicator->GetTransform(), {0.0f, 0.0f, 0.0f}, 0.25f)
            ->SetEase(engine::TweenEase::OutCubic)
            .SetDelay(0.2f);
}

// Copies the stored settings into the controls and changes no setting itself. As the sliders get
// exactly the stored volumes, the volume routine sees no difference afterwards.
void PanelConfig::UpdateBtnState() {
    // Modes count from one, hence the - 1. The size check covers a template with fewer buttons.
    for (const int mode : {int(Mode::Notice), int(Mode::FeedBack)})
        if (std::size_t(mode - 1) < btnPages.size()) Show(btnPages[std::size_t(mode - 1)], true);
    if (engine::UISlider* slider = sliderSe.Get()) slider->SetValue(ClientPrefs::VolumeSfx());
    if (engine::UISlider* slider = sliderMusic.Get()) slider->SetValue(ClientPrefs::VolumeBgm());
    const std::uint32_t bits = PlayerGlobal::Instance()->myInviteConfig();
    const auto& switches = InviteSwitches();
    // Stops at the shorter of the two lists, so neither index can run past its end.
    for (std::size_t j = 0; j < btnInvite.size() && j < switches.size(); ++j)
        if (engine::GameObject* button = btnInvite[j].Get())
            if (UISwitch* toggle = button->GetComponent<UISwitch>())
                toggle->SetToggle(PlayerGlobal::GetInviteConfig(bits, switches[j].bit));
    using Kind = QXNotificationMgr::eLocalNotiType;
    const std::pair<const engine::Ref<engine::GameObject>*, Kind> reminders[] = {
        {&btnTreasureBox, Kind::TreasureBoxUnlocked}, {&btnEnergy, Kind::EnergyFull}};
    for (const auto& [button, kind] : reminders)
        if (engine::GameObject* object = button->Get())
            if (UISwitch* toggle = object->GetComponent<UISwitch>()) toggle->SetToggle(QXNotificationMgr::GetPushStatus(kind));
    // The switch only tells on from off: a volume of 0.3 and one of 1.0 both show it on, 0 shows
    // it off.
    for (const auto& [sound, volume] :
         {std::pair{btnMusic, ClientPrefs::VolumeBgm()}, std::pair{btnSe, ClientPrefs::VolumeSfx()}})
        if (engine::GameObject* object = sound.Get())
            if (UISwitch* toggle = object->GetComponent<UISwitch>()) toggle->SetToggle(volume > 0.0f);
}

// Brings the screen in line with _ConfigMode: the page, the button looks, the indicator and the
// page's content. Mode m stands for pages[m - 1] and btnPages[m - 1]; mode 2, for example, shows
// pages[1] and sends the indicator to y = -80.
void PanelConfig::OnPanelDirty() {
    if (_ConfigMode == Mode::None) _ConfigMode = Mode::Settings;
    const int mode = int(_ConfigMode);
    // The banner list opens over the screen: the page under it stays.
    if (_ConfigMode != Mode::Info)
        for (const auto& page : pages) Show(page, false);
    // A mode beyond the template's pages shows nothing new; the test also keeps the - 1 from
    // reaching below the first page.
    if (mode >= 1 && std::size_t(mode) <= pages.size()) Show(pages[std::size_t(mode - 1)], true);

    // Goes through the other buttons too, so that the one that was current shrinks back and loses
    // its bright caption.
    for (std::size_t i = 0; i < btnPages.size(); ++i) {
        engine::GameObject* button = btnPages[i].Get();
        if (!button) continue;
        const bool current = int(i) == mode - 1;
        button->GetTransform().SetLocalScale(current ? glm::vec3(1.1f, 1.1f, 1.0f) : glm::vec3(1.0f));
        SetPageButtonLook(int(i), current);
        if (current)
            if (engine::GameObject* indicator = selectIndicator.Get()) {
                // The entrance's own indicator move would carry it back to
                // the first button after this one: it gives way.
                engine::TweenManager::Default().KillTarget(&indicator->GetTransform());
                engine::ObjectTweens::LocalMove(indicator->GetTransform(), {0.0f, -80.0f * float(i), 0.0f}, 0.25f)
                    ->SetEase(engine::TweenEase::OutCubic);
            }
    }

    // Filled anew at each refresh, so a handler only has to change the stored state and mark the
    // panel dirty. The remaining modes have nothing to fill.
    switch (_ConfigMode) {
    case Mode::Language: UpdateLanguageMode(); break;
    case Mode::Settings: UpdateBtnState(); break;
    case Mode::Account:
        UpdateMyInfo();
        UpdateAccount();
        break;
    default: break;
    }
}

// Notice and FeedBack open a board of the platform plugin and leave _ConfigMode alone, so the page
// and the highlight stay where they were. The other modes are stored and drawn at the next
// refresh.
void PanelConfig::OnMainButton(int mode) {
    switch (Mode(mode)) {
    case Mode::Info:
        // The banners load in a routine of their own; the change of mode below does not wait for
        // them.
        GetWorker() / RoutinePtr(SceneLobby::coLoadBanner());
        _ConfigMode = Mode::Info;
        MarkUIDirty();
        break;
    case Mode::Notice: QXOrvoGamePlugin::noticeShowBoard(0, GetUIString(NoticeTitle), std::string()); break;
    case Mode::FeedBack: QXOrvoGamePlugin::noticeShowBoard(1, GetUIString(HelpTitle), std::string()); break;
    default:
        _ConfigMode = Mode(mode);
        MarkUIDirty();
        break;
    }
}

// Polls the sliders instead of listening to them, so a drag and a value set by code end up in the
// same place. The sliders win over ClientPrefs here: code that changes a volume must move its
// slider as well.
Task PanelConfig::coPanelUpdate() {
    for (;;) {
        engine::UISlider* music = sliderMusic.Get();
        engine::UISlider* sound = sliderSe.Get();
        // Both sliders are needed; with one of them missing nothing is stored.
        if (music && sound && (music->Value() != ClientPrefs::VolumeBgm() || sound->Value() != ClientPrefs::VolumeSfx())) {
            ClientPrefs::SetVolumeBgm(music->Value());
            // Has to be asked before the next line stores the new value, as the two would be equal
            // after it and the sample would not play. A change of the music alone plays no sample.
            if (sound->Value() != ClientPrefs::VolumeSfx()) _playSeTest = true;
            ClientPrefs::SetVolumeSfx(sound->Value());
            ClientPrefs::ApplyAudioVolume();
            // Comes after ApplyAudioVolume, so the sample is played with the new volume in force.
            if (_playSeTest) {
                if (QXUIPlaysound* sample = seTest.Get()) sample->Play();
                // Counts the times a sample was due, even when the template has no seTest.
                ++samplePlays_;
                _playSeTest = false;
            }
        }
        // Stands outside the test, so control is handed back in quiet rounds too; without it the
        // loop would never let go.
        co_yield nullptr;
    }
}

// Null means the button cannot act as a switch. The callers then leave before changing any
// setting.
UISwitch* PanelConfig::SwitchOf(engine::GameObject& pressed) {
    UISwitch* toggle = pressed.GetComponent<UISwitch>();
    if (!toggle) Log::Error("Button {0} does not have UISwitch component.", pressed.Name());
    return toggle;
}

// On means full volume: the earlier level is not remembered, so music at 0.4 that is switched off
// and on again comes back at 1.0.
void PanelConfig::OnSoundeffectButton(engine::GameObject& pressed) {
    UISwitch* toggle = SwitchOf(pressed);
    if (!toggle) return;
    const bool wasOn = toggle->Value();
    toggle->SetToggle(!wasOn);
    const float volume = wasOn ? 0.0f : 1.0f;
    // The slider follows, or the volume sync would put the old value back.
    if (&pressed == btnMusic.Get()) {
        // With the preference and the slider both at the new value the volume routine finds no
        // change, so the sound switch does not set off the test sample.
        ClientPrefs::SetVolumeBgm(volume);
        if (engine::UISlider* slider = sliderMusic.Get()) slider->SetValue(volume);
    } else if (&pressed == btnSe.Get()) {
        ClientPrefs::SetVolumeSfx(volume);
        if (engine::UISlider* slider = sliderSe.Get()) slider->SetValue(volume);
    }
    ClientPrefs::ApplyAudioVolume();
}

// The switch is flipped from what it shows and the reminder from what is stored. They keep in step
// because UpdateBtnState sets the switch from the stored status.
void PanelConfig::OnClickPushButton(engine::GameObject& pressed) {
    UISwitch* toggle = SwitchOf(pressed);
    if (!toggle) return;
    toggle->SetToggle(!toggle->Value());
    using Kind = QXNotificationMgr::eLocalNotiType;
    if (&pressed == btnTreasureBox.Get())
        QXNotificationMgr::SetPushStatus(Kind::TreasureBoxUnlocked, !QXNotificationMgr::GetPushStatus(Kind::TreasureBoxUnlocked));
    else if (&pressed == btnEnergy.Get())
        QXNotificationMgr::SetPushStatus(Kind::EnergyFull, !QXNotificationMgr::GetPushStatus(Kind::EnergyFull));
}

// Flips one invite bit, provided its function is open to the player. While it is closed the player
// gets that function's comment in a message box, and both bit and switch stay as they are.
void PanelConfig::OnReceiveInviteButton(engine::GameObject& pressed, int index) {
    UISwitch* toggle = SwitchOf(pressed);
    if (!toggle) return;
    const auto& switches = InviteSwitches();
    if (index < 0 || std::size_t(index) >= switches.size()) return;
    const InviteSwitch& entry = switches[std::size_t(index)];
    FunctionStateManager& functions = FunctionStateManager::Instance();
    if (!functions.CheckFunctionState(entry.function)) {
        SceneServices::Global().RequestMsgbox_Confirm(functions.GetFunctionComment(entry.function), "");
        return;
    }
    PlayerGlobal& player = *PlayerGlobal::Instance();
    player.SetInviteConfig(entry.bit, !PlayerGlobal::GetInviteConfig(player.myInviteConfig(), entry.bit));
    toggle->SetToggle(!toggle->Value());
    // OnPanelDisable writes this copy over the player's config, so without this line closing the
    // screen would undo the click.
    _myInviteConfig = player.myInviteConfig();
    MarkUIDirty();
}

// Hides the languages that cannot be used and turns on the switch of the current one alone, so it
// can be run again at any time to undo a stray look.
void PanelConfig::UpdateLanguageMode() {
    const auto current = VyrGlobal::Instance().languageMode();
    const int languages = std::min<int>(int(btnLangs.size()), LanguageModeCount);
    for (int k = 0; k < languages; ++k) {
        engine::GameObject* button = btnLangs[std::size_t(k)].Get();
        if (!button) continue;
        const bool usable = VyrGlobal::isCanUseLanguage(VyrGlobal::eLanguageMode(k));
        button->SetActive(usable);
        if (UISwitch* toggle = button->GetComponent<UISwitch>()) {
            toggle->SetEnabledAlpha(usable);
            toggle->SetToggle(int(current) == k);
        }
    }
    // The usable languages stand one under another without gaps where the
    // others are hidden: the switches' grid lays out the shown ones again.
    if (!btnLangs.empty() && btnLangs.front())
        if (engine::GameObject* list = btnLangs.front()->Parent())
            if (auto* grid = list->GetComponent<engine::UIGrid>()) grid->Reposition();
}

// The number is checked before it counts as a language, and nothing changes until the player has
// answered Yes. A missing box is taken as a refusal.
Task PanelConfig::coLanguage(int mode) {
    if (mode < 0 || mode >= LanguageModeCount) co_return;
    const auto language = VyrGlobal::eLanguageMode(mode);
    if (!VyrGlobal::isCanUseLanguage(language)) co_return;
    const ISceneGlobal::MsgboxPtr box = SceneServices::Global().RequestMsgbox_YesNo(GetUIString(LanguageQuestion), false);
    co_yield box;
    if (!box || box->ack != MsgboxAck::Yes) co_return;
    UpdateLanguageMode();
    VyrGlobal::Instance().ChangeLanguage(language);
}

void PanelConfig::UpdateMyInfo() {
    PlayerGlobal& player = *PlayerGlobal::Instance();
    _myShowSkin = player.myShowSkin();
    // The arrows walk through the bought skins of the hero whose skin is shown. If that skin or
    // its hero is not found, the list stays empty and the arrows are hidden.
    skinList.clear();
    if (SingleSkin* shown = ManagerHero::Instance().GetSkin(_myShowSkin))
        if (SingleHero* hero = shown->Hero())
            for (const auto& skin : hero->SkinList())
                if (skin && skin->isBought()) skinList.push_back(skin);
    Show(heroSkinPrev, skinList.size() > 1);
    Show(heroSkinNext, skinList.size() > 1);
    if (engine::UILabel* hint = lbHeroIconHint.Get()) hint->SetText(GetUIString(PortraitHint));
    SetHeroSkin(_myShowSkin);
    // The name is free text; escaping keeps characters in it from being read as the label's
    // markup.
    if (engine::UILabel* name = lbPlayerName.Get()) name->SetText(engine::TextMarkup::Escape(player.Name()));
    if (engine::UILabel* level = _expLbLevel.Get())
        level->SetText(GameData::GetUIString(PanelUiDefine::PANEL_MSGBOX, LevelText, std::to_string(player.level())));
    if (engine::UILabel* title = _expLbExpPercent.Get()) title->SetText(GetUIString(ExperienceTitle));
    // expBottom and expTop enclose the current level, and the label shows the part within it: 1250
    // points between 1000 and 1500 give 250 of 500. The numbers are unsigned, so each subtraction
    // is tested first; otherwise a value below the bottom would wrap round to a huge one.
    const std::uint64_t bottom = player.expBottom();
    const std::uint64_t gained = player.exp() > bottom ? player.exp() - bottom : 0;
    const std::uint64_t span = player.expTop() > bottom ? player.expTop() - bottom : 0;
    if (engine::UILabel* detail = _expLbExpDetail.Get())
        detail->SetText(GameData::GetCommonString(ExperienceDetail, std::to_string(gained), std::to_string(span)));
    if (engine::UISprite* bar = _expSpExpProgress.Get()) bar->SetFillAmount(player.GetExpPercent());
}

// Changes only the copy and the portrait on this screen; the player's own setting follows when the
// screen closes.
void PanelConfig::SetHeroSkin(int skinID) {
    _myShowSkin = skinID;
    if (HeroHandler* portrait = heroIcon.Get()) {
        portrait->SetSkin(skinID);
        portrait->HideRank();
        portrait->HideName();
    }
}

// -1 when the shown skin is not in the list of bought ones. Both arrow handlers rely on that
// value.
int PanelConfig::ShownSkinPosition() const {
    const auto found = std::find_if(skinList.begin(), skinList.end(), [this](const auto& skin) { return skin->ID() == _myShowSkin; });
    return found == skinList.end() ? -1 : int(found - skinList.begin());
}

void PanelConfig::OnPrevHeroSkin() {
    if (skinList.empty()) return;
    const int p = ShownSkinPosition();
    // Below 1 covers the first place and -1 alike, and both go to the last skin. With three skins
    // the steps are 2 to 1, 1 to 0 and 0 to 2.
    SetHeroSkin(p < 1 ? skinList.back()->ID() : skinList[std::size_t(p - 1)]->ID());
}

void PanelConfig::OnNextHeroSkin() {
    if (skinList.empty()) return;
    const int p = ShownSkinPosition();
    // The sum is made as int before the cast, so -1 becomes 0 and leads to the first skin. With
    // three skins, place 2 gives 3, which is past the end, and wraps to the first.
    SetHeroSkin(std::size_t(p + 1) >= skinList.size() ? skinList.front()->ID() : skinList[std::size_t(p + 1)]->ID());
}

// Goes to the hero sub scene with the ChangeHead mode as its parameter; without a current scene
// nothing happens.
void PanelConfig::GoChangeHead() {
    PanelHeroParm parm;
    parm.PanelHeroMode = PanelHeroParm::ePanelHeroMode::ChangeHead;
    if (SceneBase* scene = CurrentScene()) scene->SwitchSubScene("hero", parm);
}

// Asks for a new name and waits for the answer. The record is shared, so it stays alive for this
// routine and the dialog whichever ends first. The price in the title depends on how often the
// player has renamed already.
Task PanelConfig::OnChangeName() {
    PlayerGlobal& player = *PlayerGlobal::Instance();
    const int price = GameData::GetUseNumValue(RenamePriceType, player.RenameCount());
    auto record = std::make_shared<RenamePram>();
    record->title = GameData::GetUIString(PanelUiDefine::PANEL_FRAME, RenameTitle, std::to_string(price));
    record->name = player.Name();
    SceneBase* scene = CurrentScene();
    if (!scene) co_return;
    // Two waits follow each other: this one for the dialog to be shown, the later one for the
    // record to be answered.
    co_yield scene->ShowPanel(RenamePanel, record);
    // Without the dialog nobody would ever answer the record.
    if (!PanelManager::Instance()->PanelIsExist(RenamePanel)) {
        Log::Error("{0} cannot be shown: the name stays as it is", RenamePanel);
        co_return;
    }
    co_yield record;
    if (record->ack != MsgboxAck::Yes) co_return;
    // Nothing is written into the labels here: the refresh reads the name again from PlayerGlobal.
    PanelManager::Instance()->MarkPanelDirty(PanelName);
    PanelManager::Instance()->MarkPanelDirty(FriendPanel);
}

// Picks the account text by the kind of sign-in. A typed account stands in brackets behind the id:
// id 1001 with account abc gives "1001(abc)". Other kinds leave the text empty.
void PanelConfig::UpdateAccount() {
    std::string account;
    switch (SceneGlobal::LoginType) {
    case SceneGlobal::eLoginType::GUEST_LOGIN: account = ClientPrefs::LoginGuestAcc(); break;
    case SceneGlobal::eLoginType::GID_LOGIN: account = ClientPrefs::LoginGIDAcc(); break;
    case SceneGlobal::eLoginType::INPUT_LOGIN: account = ClientPrefs::PlayerGID() + "(" + ClientPrefs::LoginAccount() + ")"; break;
    case SceneGlobal::eLoginType::ORVO_LOGIN: account = ClientPrefs::PlayerGID(); break;
    default: break;
    }
    if (engine::UILabel* label = lbAccount.Get()) label->SetText(engine::TextMarkup::Escape(account));
    // Names only: no password is ever read or shown here.
    if (engine::UILabel* password = lbPassword.Get()) {
        password->SetText(std::string());
        password->GetGameObject().SetActive(false);
    }
}

// Serves two sorts of button: the three providers only move the selection mark, while btnLogin
// starts the binding.
Task PanelConfig::OnLogin(engine::GameObject& pressed) {
    const std::pair<engine::GameObject*, engine::Ref<engine::GameObject>*> choices[] = {
        {btnFacebook.Get(), &selectFacebook}, {btnGoogle.Get(), &selectGoogle}, {btnOrvo.Get(), &selectOrvo}};
    for (const auto& [button, mark] : choices) {
        // A provider button the template lacks is null here and so cannot equal the pressed one.
        if (button != &pressed) continue;
        // Compares the addresses of the mark fields, so the pressed provider's mark is shown and
        // the other two are hidden.
        for (const auto& [other, otherMark] : choices) Show(*otherMark, otherMark == mark);
        co_return;
    }
    if (&pressed == btnLogin.Get()) co_yield coOrvoBind();
}

// Only a guest account goes on to the binding. With any other provider the player gets a warning,
// and the routine ends once that box is done.
Task PanelConfig::coOrvoBind() {
    if (QXOrvoGamePlugin::ownerProviderId != GuestProvider) {
        const ISceneGlobal::MsgboxPtr box = SceneServices::Global().RequestMsgbox_Warning(GetUIString(NotGuestWarning), -1);
        co_yield box;
        co_return;
    }
    co_yield QXOrvoGamePlugin::coOrvoLoginBind();
}

// Keeps the last accepted text and puts it back when a new one is refused. A text that hits the
// filter is refused, and so is an empty one: after "hello" was accepted, clearing the field brings
// "hello" back.
void PanelConfig::onCBUIMsgInput(const std::string& text) {
    engine::UIInput* input = inputMyWord.Get();
    if (!text.empty() && !GameData::CheckStrFilter(text)) {
        inputMyWordTemp = text;
    } else if (input && !restoringInput_ && text != inputMyWordTemp) {
        // Setting the value calls this again with the accepted text.
        restoringInput_ = true;
        input->SetValue(inputMyWordTemp);
        restoringInput_ = false;
    }
    // Asks the field and not the parameter, because the restore above may have changed what it
    // holds.
    Show(inputMyWordBlankTip, !input || input->Value().empty());
}

void PanelConfig::OnBack() {
    SceneBase* scene = CurrentScene();
    if (!scene) return;
    // Goes home only when there is no earlier sub scene to return to.
    if (!scene->BackLastSubScene()) scene->SwitchSubScene("home");
}

void PanelConfig::OnMenuExpandFold() {
    ishowGM = !ishowGM;
    Show(MenuGM, ishowGM);
}

// The number is the button's place in btnCmd, so the template's order decides which command it
// sends. Numbers without a case do nothing.
Task PanelConfig::OnGMCmd(int button) {
    NetSenderGlobal& sender = NetSenderGlobal::Instance();
    switch (button) {
    case 0:
        for (const std::string& line : MoneyCommands()) sender.SendStrCommand(line);
        break;
    case 1: sender.SendStrCommand("powerkzv"); break;
    case 3:
        // Shown and hidden in the same step, with no wait in between.
        PanelManager::Instance()->SetPanelActive(LoadingBlockPanel, true);
        PanelManager::Instance()->SetPanelActive(LoadingBlockPanel, false);
        break;
    case 4: co_yield coServerReplay(); break;
    default: break;
    }
}

// Shows the prompt and waits for it. Outside development builds the routine ends there.
Task PanelConfig::coServerReplay() {
    const ISceneGlobal::MsgboxPtr box = SceneServices::Global().RequestMsgbox_Warning(ServerReplayPrompt, -1);
    co_yield box;
#ifdef TACTICS_DEVELOPMENT
    // Development builds ask for the log's name: a built-in battle log of
    // that name plays here, any other name is asked of the server.
    const ISceneGlobal::MsgboxPtr input =
        SceneServices::Global().RequestMsgbox_InputPage(ServerReplayPrompt, std::string(), 0, std::string(), InputByteLimit);
    co_yield input;
    // A missing box, a refusal and an empty name all end the routine without a replay.
    if (!input || input->ack != MsgboxAck::Yes || input->arg.empty()) co_return;
    // False covers two cases: a name that is no log name, which onSetServerReplayID turns down as
    // well, and a log the launcher did not play, which is then asked of the server.
    if (!onSetClientReplayID(input->arg)) onSetServerReplayID(input->arg);
#endif
}

#ifdef TACTICS_DEVELOPMENT
// An empty path marks a name that is no log name, and the launcher is not called with it.
// Otherwise its result is passed on, so the caller knows whether to turn to the server.
bool PanelConfig::onSetClientReplayID(const std::string& name) {
    if (ManagerReplay::BattleLogPath(name).empty()) return false;
    return ReplayBattleLauncher::Instance().PlayTypedBattleLog(name);
}

void PanelConfig::onSetServerReplayID(const std::string& name) {
    // The same name rule as the built-in logs: a typed name reaches the
    // server only when it is a plain log name.
    if (ManagerReplay::BattleLogPath(name).empty()) {
        Log::Warn("the replay name is not a log name; nothing was asked");
        return;
    }
    NetSenderGlobal::Instance().SendSimpleStrCommand(ServerReplayCommand, 0, name);
}
#endif

} // namespace game
