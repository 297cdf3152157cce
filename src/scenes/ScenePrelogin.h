#pragma once

#include "core/Task.h"
#include "scenes/SceneBase.h"

#include <functional>
#include <string>

namespace game {

// The main scene "prelogin": brings the client up to date before anybody
// signs in. It shows the start-up panel, starts the publisher platform, reads
// the content server's update notice for this build's patch version, lets
// the asset manager fetch the index and the missing bundles, reloads the
// design data from them, preloads the battle and login panels and goes on to
// "login". A failed step stops the chain with a status text on the panel; an
// incomplete download or a platform start-up failure restarts it by itself
// up to three times, then on a tap of the status text (OnContinueDownload).
class ScenePrelogin final : public SceneBase {
public:
    static constexpr const char* PanelName = "Panel_prelogin";
    // Seconds the update notice may take.
    static constexpr float NoticeTimeout = 30.0f;
    static constexpr unsigned MaxAutomaticRestarts = 3;

    ScenePrelogin() : SceneBase(game::SceneType::Main) {}

    // The player tapped the status text: restarts an aborted chain.
    void OnContinueDownload();

    // The attribution plug-in lives with the player data, above the scenes:
    // the client installs its touch here (none: nothing is touched).
    static void SetAttributionTouch(std::function<void()> touch);
    // The local notifications read the player's chests and energy, so they
    // live there too and come in the same way.
    static void SetNotificationsTouch(std::function<void()> touch);

    bool isDownloadAborted() const { return isDownloadAborted_; }
    unsigned checkingTimes() const { return checkingTimes_; }

protected:
    void OnSceneAwake() override;
    void OnSceneStart() override;
    void OnSceneUpdate() override;
    void OnSceneEnabled() override {}
    void OnSceneDisabled() override {}
    void OnSceneDestroy() override {}
    // On arrival the login state is Title.
    void OnSceneSwitched() override;

private:
    Task coShowPanel();
    Task coWaitPanel();
    Task coSdkStartup();
    Task coCheckAndDownloadBundle();
    Task coProcessingWhenSceneAwake();
    Task coPreloadAssets();
    void QueueChain();
    void CheckReContinueDownload();
    void ShowText(const std::string& text);
    // The frame rate and the screen's sleep go back to normal: at the end of
    // the download and at every break after it began.
    void EndDownloadMode();

    bool isDownloadAborted_ = false;
    unsigned checkingTimes_ = 0;
};

} // namespace game
