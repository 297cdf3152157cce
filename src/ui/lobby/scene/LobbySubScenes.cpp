/*
 * Switches the lobby between its pages, each a sub scene tied to one panel. Enabling a page
 * borrows the parent's UI camera, queues the routine that shows the panel and then the one that
 * reports the scene ready; disabling it hides the panel again. The daily bonus, item pack, friend
 * and settings pages wrap that path with their own steps before or after it. The shop does not
 * share it: it keeps its page in class-wide state, drives two panels and changes the music.
 */
#include "ui/lobby/scene/LobbySubScenes.h"

#include "core/Log.h"
#include "design/GameData.h"
#include "design/PanelUiDefine.h"
#include "player/commerce/ManagerShop.h"
#include "scenes/QXPlugin.h"
#include "scenes/ShopScreenStatics.h"
#include "scenes/SceneGlobal.h"
#include "scenes/SceneNameDefine.h"
#include "scenes/SceneServices.h"
#include "panels/PanelManager.h"
#include "panels/WidgetNeighbours.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

PanelManager& Panels() { return *PanelManager::Instance(); }

// Sub scenes show their panels below the lobby's UI camera.
void TakeParentCamera(SceneBase& scene) {
    // A camera the scene already has is kept, so the repeated call on enabling only fills a gap
    // left when the parent had no camera at awake time.
    if (SceneBase* parent = scene.Parent(); parent && !scene.UICamera()) scene.SetUICamera(parent->UICamera());
}

void HideFrameBars() {
    PanelFrame::bannerTopActive(false);
    PanelFrame::bannerBottomMode(PanelFrame::eFrameBottom::Hide);
}

// A JSON number as an integer; 0 for anything else.
int NumberOf(const nlohmann::json& reply, const char* key) {
    const auto found = reply.find(key);
    if (found == reply.end() || !found->is_number()) return 0;
    // A fractional number is cut towards zero, so 101.9 reads as 101.
    return found->is_number_float() ? static_cast<int>(found->get<double>()) : found->get<int>();
}

} // namespace

LobbyPageSubScene::LobbyPageSubScene(std::string_view name, std::string_view panel, Value value)
    : name_(name), panel_(panel), value_(value) {}

void LobbyPageSubScene::OnSceneAwake() {
    SetSceneName(name_);
    TakeParentCamera(*this);
}

void LobbyPageSubScene::OnSceneEnabled() {
    TakeParentCamera(*this);
    // Queued ahead of SceneReady, so the switch completes only after the panel has had its chance
    // to load. With Value::None the switch value is dropped and the panel gets an empty one.
    CoroutineWorker() / ShowPanel(panel_, value_ == Value::Switch ? paramValue() : std::any());
    CoroutineWorker() / RoutinePtr(SceneReady());
}

void LobbyPageSubScene::OnSceneDisabled() { HidePanel(panel_); }

void LobbyPageSubScene::HidePanel(const std::string& panel) {
    // Asking first makes this harmless for a panel that never loaded.
    if (Panels().PanelIsExist(panel)) Panels().SetPanelActive(panel, false);
}

void SubSceneFriend::OnSceneDisabled() {
    LobbyPageSubScene::OnSceneDisabled();
    HidePanel("Panel_friend_Add");
}

void SubSceneDailyBonus::OnSceneEnabled() {
    HideFrameBars();
    LobbyPageSubScene::OnSceneEnabled();
}

void SubSceneItemPack::OnSceneEnabled() {
    // While this is set, SceneLobby's event loop skips its passes, so no tutorial or bonus opens
    // over the pack. It is raised before the panel starts to load and lowered as soon as the page
    // is left.
    ShowItemPack = true;
    HideFrameBars();
    LobbyPageSubScene::OnSceneEnabled();
}

void SubSceneItemPack::OnSceneDisabled() {
    ShowItemPack = false;
    LobbyPageSubScene::OnSceneDisabled();
}

void SubSceneConfig::OnSceneEnabled() {
    // Connected before the panel is queued, so a result cannot arrive while the page shows and its
    // handlers are missing.
    ConnectQXPluginEvent();
    LobbyPageSubScene::OnSceneEnabled();
}

void SubSceneConfig::OnSceneDisabled() {
    DisconnectQXPluginEvent();
    LobbyPageSubScene::OnSceneDisabled();
}

// Disabling, destroying and destruction all disconnect; the repeats do nothing because the first
// one clears plugin_.
SubSceneConfig::~SubSceneConfig() { DisconnectQXPluginEvent(); }

void SubSceneConfig::OnSceneDestroy() { DisconnectQXPluginEvent(); }

bool SubSceneConfig::Connected() const { return static_cast<bool>(plugin_); }

void SubSceneConfig::ConnectQXPluginEvent() {
    // Without this, a second connect would overwrite the stored ids, and the first pair of
    // handlers could no longer be removed.
    DisconnectQXPluginEvent();
    QXPlugin* plugin = QXPlugin::Instance();
    plugin_ = plugin;
    // The handlers are static, so the events hold no pointer to this sub scene.
    successId_ = plugin->OnSuccess.Add(&SubSceneConfig::OnBindSuccess);
    errorId_ = plugin->OnError.Add(&SubSceneConfig::OnBindError);
}

void SubSceneConfig::DisconnectQXPluginEvent() {
    if (QXPlugin* plugin = plugin_.Get()) {
        plugin->OnSuccess.Remove(successId_);
        plugin->OnError.Remove(errorId_);
    }
    plugin_.Reset();
    successId_ = errorId_ = 0;
}

void SubSceneConfig::OnBindSuccess(const std::string&, const nlohmann::json*) {
    SceneServices::Global().RequestMsgbox_Confirm(GameData::GetUIString(PanelUiDefine::PANEL_CONFIG, 48), "");
}

void SubSceneConfig::OnBindError(const std::string& msg, const nlohmann::json* reply) {
    // Without a JSON object there is no replyID to judge by, so nothing is shown, not even msg.
    if (!reply || !reply->is_object()) return;
    const int replyID = NumberOf(*reply, "replyID");
    const int code = NumberOf(*reply, "code");
    // Only the bind notice gets a text chosen by its code; other replies show msg as it came.
    if (replyID != BindNoticeReply) {
        SceneServices::Global().RequestMsgbox_Confirm(msg, "");
        return;
    }
    // Code 101 and above pick text 46; 100, or a missing code read as 0, picks 47. The code itself
    // is passed on as the text's argument.
    const int text = code >= 101 ? 46 : 47;
    SceneServices::Global().RequestMsgbox_Confirm(
        GameData::GetUIString(PanelUiDefine::PANEL_CONFIG, text, std::to_string(code)), "");
}

void SubSceneShop::OnSceneAwake() {
    SetSceneName(std::string(SceneNameDefine::SUB_SCENE_SHOP));
    TakeParentCamera(*this);
    // A buy made elsewhere in the lobby (the hero view the shop opened)
    // comes back to this page at the page of the item's kind.
    ManagerShop::InstallShopPageOpener(this, [this](ManagerShop::eShopMode page) {
        // The parent is looked up at each call, so without one the opener does nothing.
        if (SceneBase* lobby = Parent())
            lobby->SwitchSubScene(SceneName(), PanelShopStatics::PageValue{static_cast<int>(page)}, false, true);
    });
}

// The opener captured this sub scene, so it must be gone before the object is; the same pointer is
// the key it was installed under.
SubSceneShop::~SubSceneShop() { ManagerShop::RemoveShopPageOpener(this); }

void SubSceneShop::SetShopPanel(eShopMode type) {
    // A panel that is already active gets marked dirty, as activating it again is no change of
    // state. The type decides only about the cash panel and is not stored, so shopMode has to be
    // set beforehand.
    if (Panels().PanelIsActive(ShopPanel)) Panels().MarkPanelDirty(ShopPanel);
    if (Panels().PanelIsActive(CashPanel)) Panels().MarkPanelDirty(CashPanel);
    Panels().SetPanelActive(ShopPanel, true);
    Panels().SetPanelActive(CashPanel, type == eShopMode::Cash);
}

void SubSceneShop::OnSceneEnabled() {
    TakeParentCamera(*this);
    // Settled before the value is read, so a refused value still leaves a real page to show.
    if (shopMode == eShopMode::None) shopMode = eShopMode::Cardpack;
    const std::any& value = paramValue();
    if (value.has_value()) {
        // The value is an int array whose first element is the page; anything
        // else keeps the page shown last.
        const auto* list = std::any_cast<std::vector<int>>(&value);
        // Pages 1 to 6 are accepted: {6} opens the cash page, while {0}, {7} and an empty list
        // leave shopMode as it was.
        if (list && !list->empty() && list->front() >= int(eShopMode::Cardpack) && list->front() <= int(eShopMode::Cash)) {
            shopMode = static_cast<eShopMode>(list->front());
        } else {
            Log::Warn("the shop was opened with a page it does not have: page {0} stays", int(shopMode));
        }
    }
    if (!Panels().PanelIsExist(ShopPanel)) CoroutineWorker() / ShowPanel(ShopPanel, value);
    // The cash panel is loaded only when its page is first asked for.
    if (shopMode == eShopMode::Cash && !Panels().PanelIsExist(CashPanel)) CoroutineWorker() / ShowPanel(CashPanel);
    CoroutineWorker() / RoutinePtr(SceneReady());
    SetShopPanel(shopMode);
    PlayBgm(MusicShop);
}

void SubSceneShop::OnSceneDisabled() {
    // The lobby's music returns whichever page follows.
    PlayBgm(MusicLobby);
    LobbyPageSubScene::HidePanel(ShopPanel);
    LobbyPageSubScene::HidePanel(CashPanel);
}

Task SubSceneShop::coNotSupportAppBilling() {
    auto box = SceneServices::Global().RequestMsgbox_Confirm(
        GameData::GetUIString(PanelUiDefine::PANEL_SHOP_CASH, NotSupportBillingString), "");
    // Waits for the message box to finish, so the player has read the notice before the scene goes
    // back.
    co_yield RoutinePtr(box);
    SceneGlobal::RunBackLastScene();
}

void SubSceneShopCash::OnSceneAwake() { SetSceneName(std::string(SceneNameDefine::SUB_SCENE_SHOPCASH)); }

} // namespace game
