#include "scenes/SceneInit.h"

#include "core/ClientPrefs.h"
#include "core/HighPerformanceCommand.h"
#include "design/GameData.h"
#include "design/GameDataInternal.h"
#include "engine/ui/UITooltip.h"
#include "scenes/ManagedDesignAssetSource.h"
#include "scenes/QxConfigAsset.h"
#include "scenes/SceneGlobalLogin.h"
#include "scenes/SceneServices.h"

namespace game {

void SceneInit::OnSceneAwake() {
    engine::UITooltip::SetOn(false);
    // Design bundles come through the asset manager from here on: from the
    // bundle cache once the content server's index lists them.
    ManagedDesignAssetSource::Install();
    QxConfigAsset::PlayerSetupResource();
    SceneServices::Game().StartCrashReporting();
    GameDataInternal::Instance().LoadDesignDataFromAsset(ClientPrefs::GameLanguage());
    // The game's tables in the same language: the player data's records are
    // made from them (GameData's load hook).
    GameData::Instance().LoadDesignDataFromBundle(ClientPrefs::GameLanguage());
    ClientPrefs::ApplyAudioVolume();
    HighPerformanceCommand::Register();
}

void SceneInit::OnSceneStart() {
    // The return to login marks the account as failed (Account_Fail); the
    // process has only started, so the state after it is Init.
    SceneServices::Game().SwitchLogin(std::nullopt);
    SceneGlobalLogin::Get().SetLoginState(eLoginState::Init);
}

} // namespace game
