#pragma once

#include "core/Task.h"
#include "engine/core/Ref.h"
#include "panels/PanelBase.h"

#include <string>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class AudioSource;
class GameObject;
class UILabel;
} // namespace engine

namespace game {

// The versus screen ("Panel_showvs"), the lobby's "showvs" page between the
// lobby and a battle: it plays the versus animation, offers a cancel while
// the server still gathers the players of a match against others, shows the
// expected wait and hands over to the battle once the match is ready.
class PanelshowVs final : public PanelBase {
public:
    static constexpr const char* PanelName = "Panel_showvs";
    static constexpr float InitSeconds = 0.35f;
    static constexpr float EndSeconds = 0.3f;
    static constexpr std::uint32_t BackLobbyCommand = 15;
    // The wait shown when nobody is counted online, and the most a player
    // (not a game master) is told.
    static constexpr int DefaultWaitSeconds = 30;
    static constexpr int WaitDividend = 3600;

    engine::Ref<engine::GameObject> btnBack, page_topAnchor, AniRolling;
    engine::Ref<engine::UILabel> MatchTime;
    engine::Ref<engine::AudioSource> audioHeroSlide;

    // The expected wait in seconds for an online count (0: none counted).
    static int ExpectedWait(int online);
    void UpdateMatchInfo();
    Task ShowVsReset();
    Task Init();
    Task MatchBattle();
    Task ShowEnd();
    Task OnClickBack();
    // The match was given up while waiting and the switch home was asked for.
    bool HomeRequested() const { return homeRequested_; }

    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelshowVs>& Parts();
    std::vector<std::string> MissingParts() const override;

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override;
    void OnPanelEnable() override;
    void OnPanelDisable() override;
    void OnPanelDirty() override { UpdateMatchInfo(); }
    void OnPanelDestroy() override {}

private:
    void SetRollingAlpha(float alpha);
    bool homeRequested_ = false;
};

} // namespace game
