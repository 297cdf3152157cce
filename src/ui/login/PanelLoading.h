#pragma once

#include "core/Task.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "scenes/ILoadingBehavior.h"
#include "panels/PanelBase.h"

#include <glm/vec3.hpp>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class AudioSource;
class GameObject;
class ParticleSystem;
class Transform;
class UILabel;
class UIProgressBar;
class UISprite;
class UITexture;
class UIWidget;
} // namespace engine

namespace game {

class HeroBigHandler;
class WyVipMark;
class MatchPlayer;

// The loading screen "Panel_loading" that covers every scene switch. The
// lobby layout shows a bar and a rotating tip over a lobby background; a
// switch into a ranked, free or challenge PvP battle shows the versus intro
// instead, which brings in each player's card, name and loading bar and
// fades out once every player has loaded.
class PanelLoading final : public PanelBase, public ILoadingBehavior {
public:
    static constexpr const char* PanelName = "Panel_loading";

    enum class LoadingMode { None = 0, Prelogin = 1, Lobby = 2, Fight = 3, Match = 4 };

    // Seconds of the versus fade-out.
    static constexpr float FadeDuration = 1.5f;
    // Seconds between two tips.
    static constexpr float TipSeconds = 5.0f;
    // The lobby bar's head runs from x -280 to 280 in 0.1 s a report.
    static constexpr float HeadStartX = -280.0f;
    static constexpr float HeadEndX = 280.0f;
    static constexpr float HeadSeconds = 0.1f;

    static constexpr glm::vec3 HERO_ICON_1V1_POS_0{-195, 150, 0};
    static constexpr glm::vec3 HERO_ICON_1V1_POS_1{195, 150, 0};
    static constexpr glm::vec3 HERO_ICON_2V2_POS_0{-195, -300, 0};
    static constexpr glm::vec3 HERO_ICON_2V2_POS_1{195, -300, 0};
    static constexpr glm::vec3 HERO_ICON_2V2_POS_2{-195, 380, 0};
    static constexpr glm::vec3 HERO_ICON_2V2_POS_3{195, 380, 0};
    static constexpr glm::vec3 PLYR_NAME_1V1_POS_0{-195, 340, 0};
    static constexpr glm::vec3 PLYR_NAME_1V1_POS_1{195, 340, 0};
    static constexpr glm::vec3 PLYR_NAME_2V2_POS_0{-195, -170, 0};
    static constexpr glm::vec3 PLYR_NAME_2V2_POS_1{195, -170, 0};
    static constexpr glm::vec3 PLYR_NAME_2V2_POS_2{-195, 510, 0};
    static constexpr glm::vec3 PLYR_NAME_2V2_POS_3{195, 510, 0};
    static constexpr glm::vec3 VS_1V1_POS{4, -156, 0};
    static constexpr glm::vec3 VS_2V2_POS{4, 32, 0};

    // The tip mask of a fight type.
    static int LoadingTipMask(int fightType);

    void LoadScene(const std::string& sceneName) override;
    void UpdateProgressBar(float progress) override;
    void DoFlyIn() override;
    void DoFlyOut() override;
    bool WaitFlyedIn() const override { return false; }
    bool WaitFlyedOut() const override { return _LoadMode == LoadingMode::Match && _ShowVS; }
    bool RunDone() const override { return true; }
    // The lobby tip and its border, together.
    void ShowLoadingTip(bool show) override;

    // The lobby background of the id in `uiBackground`.
    void ShowBackground(int id);

    LoadingMode Mode() const { return _LoadMode; }
    float Progress() const { return _Progress; }
    bool ShowingVersus() const { return _ShowVS; }

    engine::Ref<engine::UITexture> uiBackground;
    engine::Ref<engine::GameObject> Loading_Lobby;
    engine::Ref<engine::GameObject> Loading_Match;
    engine::Ref<engine::UILabel> lbLoadingTip;
    engine::Ref<engine::GameObject> loadingBorder;
    std::vector<engine::Ref<engine::UISprite>> loadingFill;
    engine::Ref<engine::GameObject> loadingFillPoint;
    engine::Ref<engine::UILabel> lbLoadingTip_Match;
    engine::Ref<engine::GameObject> page_topAnchor;
    engine::Ref<engine::GameObject> Vs;
    engine::Ref<engine::UIWidget> Fire;
    engine::Ref<engine::UIWidget> Fire_CN;
    engine::Ref<engine::GameObject> FireFx;
    engine::Ref<engine::UIWidget> AniRolling;
    std::vector<engine::Ref<engine::UILabel>> playerName;
    // The players' game-hall VIP badges by name slot; a slot may have none.
    std::vector<engine::Ref<WyVipMark>> gpWyVip;
    std::vector<engine::Ref<HeroBigHandler>> HeroHandler;
    std::vector<engine::Ref<engine::UIProgressBar>> loadingPercent;
    engine::Ref<engine::AudioSource> audioHeroSlide;
    std::vector<engine::Ref<engine::UIWidget>> fxRenderers;
    std::vector<engine::Ref<engine::ParticleSystem>> fxParticles;
    // How long the versus intro waits for the other players before it fades
    // out all the same (a player who never finishes must not hold the
    // battle's switch for ever).
    float versusWaitSeconds = 60.0f;

    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelLoading>& Parts();
    std::vector<std::string> MissingParts() const override;

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override {}
    void OnPanelEnable() override;
    void OnPanelDisable() override;
    void OnPanelDirty() override;
    void OnPanelDestroy() override {}

private:
    static bool IsChineseSimplified();
    static engine::UILabel* At(const std::vector<engine::Ref<engine::UILabel>>& labels, std::size_t i);
    static engine::UIProgressBar* At(const std::vector<engine::Ref<engine::UIProgressBar>>& bars, std::size_t i);
    HeroBigHandler* Card(std::size_t i) const;

    Task coPanelUpdate();
    void SetLoadingTip(engine::UILabel* label);
    void ResetEffect();
    void ShowVsReset();

    Task Init();
    Task Loading();
    Task ShowSelf(bool is2v2);
    Task Show1v1();
    Task Show2v2();
    Task ShowVs(bool is2v2);
    Task LoadEnd();
    // Brings a card in: its name, loading bar and the card itself; the task
    // ends once the card has grown to full size.
    Task coBringIn(std::size_t card, std::size_t name, std::size_t bar, glm::vec3 cardPos, glm::vec3 namePos,
                   bool fromSmall);
    void SetPlayer(std::size_t card, std::size_t name, std::size_t bar, const MatchPlayer& player, bool bySkin);

    LoadingMode _LoadMode = LoadingMode::None;
    float _Progress = 0.0f;
    bool _ShowVS = false;
    std::vector<engine::Color> defaultFxRenderersColor;
};

} // namespace game
