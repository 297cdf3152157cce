/*
 * Runs the start-up as a queue of coroutines on the scene's worker: two for the panel, then a
 * chain that starts the platform, downloads, loads the design data and preloads panels before
 * switching scene. A step that cannot go on shows a status text and yields Break, which ends the
 * chain. Steps worth repeating first set isDownloadAborted_, and the per-frame update queues the
 * chain again once the worker is idle. Other failures leave the flag false, so neither the update
 * nor a tap restarts them.
 */
#include "scenes/ScenePrelogin.h"

#include "assets/QxAssetManager.h"
#include "core/ClientPrefs.h"
#include "core/Log.h"
#include "core/QxCoroutine.h"
#include "core/QxWaitForCondition.h"
#include "design/GameData.h"
#include "design/GameDataInternal.h"
#include "engine/core/Time.h"
#include "engine/system/ScreenSleep.h"
#include "engine/system/SystemClock.h"
#include "engine/web/WebRequest.h"
#include "scenes/AudioManager.h"
#include "scenes/IPreloginPanel.h"
#include "scenes/QXOrvoGamePlugin.h"
#include "scenes/QXPlugin.h"
#include "scenes/QxConfigAsset.h"
#include "scenes/SceneController.h"
#include "scenes/SceneGlobal.h"
#include "scenes/SceneNameDefine.h"
#include "scenes/SocialSignIn.h"
#include "scenes/UpdateNotice.h"
#include "scenes/VyrGlobal.h"

namespace game {

namespace {

// The body of the update notice, kept in memory (a notice is a few lines;
// anything beyond 64 KiB is refused).
class NoticeText final : public engine::DownloadHandler {
public:
    static constexpr std::size_t Limit = 64 * 1024;
    bool ReceiveData(std::span<const std::uint8_t> block) override {
        // The sum is tested before anything is appended, so the text never exceeds the limit: with
        // 65,000 bytes held, a block of 536 still fits (65,536) and one of 537 is refused whole.
        if (text.size() + block.size() > Limit) return false;
        text.append(block.begin(), block.end());
        return true;
    }
    std::string text;
};

// The function-local static is created on first use, so a touch can be installed at any time, even
// during static initialisation. The returned reference lets the setter replace it.
std::function<void()>& AttributionTouch() {
    static std::function<void()> touch;
    return touch;
}

std::function<void()>& NotificationsTouch() {
    static std::function<void()> touch;
    return touch;
}

constexpr int DownloadFrameRate = 60;
constexpr int NormalFrameRate = 30;

} // namespace

void ScenePrelogin::SetAttributionTouch(std::function<void()> touch) { AttributionTouch() = std::move(touch); }
void ScenePrelogin::SetNotificationsTouch(std::function<void()> touch) { NotificationsTouch() = std::move(touch); }

void ScenePrelogin::OnSceneAwake() {
    // The music and effects of every later screen play through it, and the
    // downloads and loads through the asset manager.
    AudioManager::Touch();
    QxAssetManager::Touch();
}

void ScenePrelogin::OnSceneStart() {
    CoroutineWorker() / RoutinePtr(coShowPanel());
    CoroutineWorker() / RoutinePtr(coWaitPanel());
    // Queued behind the panel routines so that status texts have a panel to appear on. It is a
    // separate method because a restart repeats the chain but not the panel.
    QueueChain();
}

void ScenePrelogin::QueueChain() {
    CoroutineWorker() / RoutinePtr(coSdkStartup());
    CoroutineWorker() / RoutinePtr(coCheckAndDownloadBundle());
    CoroutineWorker() / RoutinePtr(coProcessingWhenSceneAwake());
    CoroutineWorker() / RoutinePtr(coPreloadAssets());
}

void ScenePrelogin::OnSceneSwitched() { SceneGlobal::SetLoginState(eLoginState::Title); }

void ScenePrelogin::OnSceneUpdate() { CheckReContinueDownload(); }

void ScenePrelogin::CheckReContinueDownload() {
    // The counter goes one past the limit on purpose. Aborts 1, 2 and 3 raise it to 1, 2 and 3 and
    // restart; the fourth raises it to 4, restarts nothing, and from then on this test returns at
    // once. A tap calls OnContinueDownload directly, so it still works and does not count.
    if (checkingTimes_ > MaxAutomaticRestarts || !isDownloadAborted_ || !CoroutineWorker().isIdle()) return;
    ++checkingTimes_;
    if (checkingTimes_ <= MaxAutomaticRestarts) OnContinueDownload();
}

void ScenePrelogin::OnContinueDownload() {
    // Both conditions matter: without the idle test, a second tap or an update during a running
    // chain could queue the steps twice. The flag is cleared before queueing, so only a new
    // failure can set it again.
    if (!isDownloadAborted_ || !CoroutineWorker().isIdle()) return;
    isDownloadAborted_ = false;
    QueueChain();
}

void ScenePrelogin::EndDownloadMode() {
    engine::Time::SetTargetFrameRate(NormalFrameRate);
    engine::ScreenSleep::Set(engine::ScreenSleep::Timeout::SystemSetting);
}

void ScenePrelogin::ShowText(const std::string& text) {
    // Without a current panel the text is dropped, not kept for later.
    if (IPreloginPanel* panel = IPreloginPanel::Current()) panel->UpdateText(text);
}

Task ScenePrelogin::coShowPanel() {
    RoutinePtr shown = ShowPanel(PanelName);
    co_yield shown;
    co_yield SceneReady();
}

Task ScenePrelogin::coWaitPanel() {
    while (IPreloginPanel::Current() == nullptr) co_yield nullptr;
    ShowText(GameDataInternal::GetSystemString(3));
    co_yield nullptr;
    co_yield nullptr;
}

Task ScenePrelogin::coSdkStartup() {
    // A restart after a failed download passes through here again; co_return ends only this step
    // and lets the chain go on, unlike Break.
    if (QXOrvoGamePlugin::varnelInitialized()) co_return;
    co_yield QXOrvoGamePlugin::coOrvoInitPlugin();
    if (QXOrvoGamePlugin::varnelInitialized()) co_return;
    ShowText(GameDataInternal::GetSystemString(7, QXOrvoGamePlugin::nErrorCode));
    isDownloadAborted_ = true;
    co_yield QxCoroutine::Break;
}

Task ScenePrelogin::coCheckAndDownloadBundle() {
    const std::string base = QXOrvoGamePlugin::GetCDNServerIP();
    // This break comes before the screen and frame rate are changed, so it needs no
    // EndDownloadMode. Every later exit does.
    if (base.empty()) {
        ShowText(GameDataInternal::GetSystemString(4));
        co_yield QxCoroutine::Break;
    }
    const std::string folder = UpdateNotice::ContentFolder(base);
    QXOrvoGamePlugin::spriglyTrackSequentialEvents("INFLOW_SEQUENTIAL", "CDN_DOWNLOAD_S");
    // Nobody touches the screen during the download: it stays awake, and
    // runs faster, until the download ends or a step breaks off.
    engine::ScreenSleep::Set(engine::ScreenSleep::Timeout::NeverSleep);
    engine::Time::SetTargetFrameRate(DownloadFrameRate);

    // The request writes into this object through a plain pointer, so it is declared first and
    // destroyed after the request and the lambda that shares it.
    NoticeText notice;
    // The minute count in the query changes the address every minute, which keeps caches from
    // answering with an old notice.
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(
        folder + "update.txt?" + std::to_string(UpdateNotice::MinutesSinceYearOne(engine::SystemClock::EpochSeconds())),
        &notice, {"Pragma: no-cache"});
    auto answered = [request] { return request->isDone(); };
    co_yield QxWaitForCondition(answered, NoticeTimeout);
    std::string text;
    // A timeout, a network error, any status but 200 and an empty body all leave the text empty
    // and share the one failure path below.
    if (request->isDone() && !request->isNetworkError() && request->responseCode() == 200) text = notice.text;
    if (!request->isDone()) request->Abort();
    request.reset();
    if (text.empty()) {
        ShowText(GameDataInternal::GetSystemString(4));
        EndDownloadMode();
        co_yield QxCoroutine::Break;
    }
    std::string fault;
    const std::optional<int> patch = UpdateNotice::PatchOf(text, VyrGlobal::buildNumber, &fault);
    // Tested ahead of the patch check, so that a damaged notice ends here and gets neither the
    // text for a missing patch nor a download.
    if (patch == UpdateNotice::Unreadable) {
        // As a notice that did not come: the store is no answer to a damaged file.
        Log::Error("ScenePrelogin: the update notice cannot be read: {0}", fault);
        ShowText(GameDataInternal::GetSystemString(4));
        EndDownloadMode();
        co_yield QxCoroutine::Break;
    }
    if (!patch || *patch == 0) {
        ShowText(GameDataInternal::GetSystemString(5));
        EndDownloadMode();
        co_yield QxCoroutine::Break;
    }

    QxAssetManager& assets = *QxAssetManager::Instance();
    co_yield assets.CheckAndDownloadObjects(folder, *patch);
    // Called before the results are looked at, so it covers both failures and success.
    EndDownloadMode();
    // A negative count is a failure of its own and does not set the restart flag. A shortfall,
    // such as 11 of 12 files, does, and the chain runs again.
    if (assets.filesDownloaded < 0) {
        ShowText(GameDataInternal::GetSystemString(11));
        co_yield QxCoroutine::Break;
    }
    if (assets.filesDownloaded != assets.filesDownloading) {
        ShowText(GameDataInternal::GetSystemString(4));
        isDownloadAborted_ = true;
        co_yield QxCoroutine::Break;
    }
    QXOrvoGamePlugin::spriglyTrackSequentialEvents("INFLOW_SEQUENTIAL", "CDN_DOWNLOAD_E");
}

Task ScenePrelogin::coProcessingWhenSceneAwake() {
    QxConfigAsset::PlayerSetupPatch();
    const std::string language = ClientPrefs::GameLanguage();
    const std::string bundle = "asset/design/" + language;
    // Must follow the download step, as the bundle it reads may just have been replaced.
    GameData::Instance().LoadDesignDataFromBundle(language);
    if (!GameData::Instance().LastLoadInstalled()) {
        // A damaged design bundle installed nothing: it is fetched again on
        // the next restart instead of login going on without design data.
        Log::Error("ScenePrelogin: the design data of {0} is damaged; it is downloaded again", bundle);
        QxAssetManager& assets = *QxAssetManager::Instance();
        // Without this the restarted chain could take the damaged bundle as already present and
        // fail the same way again.
        assets.ForgetDownload(bundle);
        // It ends as an incomplete download does: the start-up panel shows
        // the status text again instead of the finished progress.
        assets.timesDownloading = 0;
        ShowText(GameDataInternal::GetSystemString(4));
        isDownloadAborted_ = true;
        co_yield QxCoroutine::Break;
    }
    const QxAssetData* entry = QxAssetManager::Instance()->FindEntry(bundle);
    Log::Info("ScenePrelogin: the design data {0} came from {1}", bundle,
              entry && entry->state == eAssetState::Downloaded ? "the downloaded bundle" : "the built-in resources");
    QxAssetManager::Touch();
    AudioManager::Touch();
    // The global scene is the client's from its boot on (on the overlay).

    // The social sign-in starts once; nothing waits for it.
    if (!SocialSignIn::IsInitialized()) SocialSignIn::Initialize([] { (void)SocialSignIn::CurrentAccessToken(); });
    // The first call fetches the stored function, the second runs it; an empty one is skipped
    // because calling it would throw.
    if (AttributionTouch()) AttributionTouch()();
    QXPlugin::SetAccbinderURL(QXOrvoGamePlugin::GetAccbinderURL());
    if (NotificationsTouch()) NotificationsTouch()();
}

Task ScenePrelogin::coPreloadAssets() {
    for (const char* panel : {"Panel_battle_main", "Panel_battle_info", "Panel_battlefield", "Panel_hero_prepare",
                              "Panel_battle_store", "Panel_battle_sub", "Panel_login"}) {
        // Panels load one after another, each awaited before the next begins.
        RoutinePtr preload = PreloadPanel(panel);
        co_yield preload;
    }
    // Reached only when no step broke off. The scene's own parameter is handed on to login.
    SceneController::Instance()->SwitchScene(std::string(SceneNameDefine::MAIN_SCENE_LOGIN), paramValue(), false);
}

} // namespace game
