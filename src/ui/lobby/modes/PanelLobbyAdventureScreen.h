#pragma once

#include "core/Task.h"
#include "engine/core/Ref.h"
#include "panels/Lessons.h"
#include "player/commerce/ManagerShop.h"
#include "scenes/ISideMenuEntry.h"
#include "ui/lobby/scene/LobbyScreens.h"
#include "ui/lobby/scene/SubSceneHome.h"

#include <any>
#include <array>
#include <string>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
class Transform;
class UILabel;
class UISprite;
} // namespace engine

namespace game {

class AnimateList;
class ButtonHandler;
class HeroBigHandler;
class InfoPageHandler;
class MenuHandler;
class QxScrollView;
class SceneLobby;
class SingleStage;
class StageIconHandler;
class UIEnergyWater;

// The lobby's adventure page, "Panel_lobby_Adventure". On its menu face
// (lobby mode Adventure) a column of modes (practice, adventure, challenge)
// stands beside the carousel with a start button; on its list face (mode
// AdventureList) the chosen hero's card, the mode's title and caption, the
// energy and the hero's stages of the mode, one stage node per row. The
// player enters an open stage, buys a first stage that is on sale, and
// collects or previews a stage's special reward. Back from a battle started
// here, the list face plays the reveal of the stars won and of what opened.
class PanelLobbyAdventureScreen final : public PanelLobby_Adventure {
public:
    enum class eBtnStageLevelStatus { None = 0, PlayOut = 1, PlayReset = 2 };

    static constexpr float scrollRateOffset = 3.0f;
    // PANEL_LOBBY_CENTER texts.
    static constexpr int StartText = 37;
    static constexpr int NoStageText = 38;
    static constexpr int TitleText = 87;
    static constexpr int PracticeCaption = 99;
    static constexpr int NormalCaption = 100;
    static constexpr int ChallengeCaption = 101;
    // The help pages: their titles and texts.
    static constexpr int HelpModesTitle = 50;
    static constexpr int HelpStarsTitle = 51;
    static constexpr int HelpRewardsTitle = 52;
    static constexpr int HelpEnergyTitle = 53;
    static constexpr int HelpModesText = 54;
    static constexpr int HelpStarsText = 55;
    static constexpr int HelpRewardsText = 56;
    static constexpr int HelpEnergyText = 57;
    // The question before a stage is bought (the shop's section).
    static constexpr int BuyStageQuestion = 1;
    static constexpr int SpecialRewardRequest = 64;
    // The price kinds of the two buy buttons.
    static constexpr int MoneyPriceType = 7;
    static constexpr int GoldPriceType = 8;
    static constexpr int PracticeFight = 19;
    static constexpr int NormalFight = 8;
    static constexpr int ChallengeFight = 12;
    static constexpr int FirstVisitTutorial = Lessons::Adventure;
    static constexpr int FirstVisitUITutorial = 14;

    engine::Ref<engine::GameObject> btnEnterStage, groupBuy, btnBuyStageGold, btnBuyStageDaimond, Adventure;
    engine::Ref<engine::UILabel> AdventureTitle, AdventureListTitle, lbInfoText;
    std::vector<engine::Ref<engine::GameObject>> btnAdventureInfo;
    engine::Ref<engine::UILabel> lbPlayerEnergy, lbAdventureEnergy;
    engine::Ref<UIEnergyWater> uiEnergyWater;
    engine::Ref<engine::GameObject> btnPopEnergy, AdventureLevelGroup;
    std::vector<engine::Ref<engine::GameObject>> AdventureSpriteback;
    std::vector<engine::Ref<MenuHandler>> btnAdventureLevel;
    std::vector<engine::Ref<engine::UISprite>> spRewardTip;
    engine::Ref<engine::GameObject> selectIndicator;
    engine::Ref<HeroBigHandler> AdventureHeroHandler;
    engine::Ref<engine::GameObject> btnReturn;
    engine::Ref<QxScrollView> svcStageList;
    engine::Ref<InfoPageHandler> newAdventureInfoPage;
    engine::Ref<AnimateList> HeroButtonAnim;
    engine::Ref<engine::GameObject> btnAdvStart, blockTouchObj, fx_lock, fx_menuLock, fx_specialReward, btnReturnGroup;

    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelLobbyAdventureScreen>& Parts();
    std::vector<std::string> MissingParts() const override;

    // Stage list queries of the mode and hero.
    static bool CheckLevelOpen(eAdventureMode mode, int heroID);
    static bool CheckLevelComplete(eAdventureMode mode, int heroID);
    // The first position whose stage is open and not finished; -1 when none.
    static int GetLastUnlockStageIndex(const std::vector<int>& list);
    // The fight type and list caption of a mode (Normal for any other).
    static int FightTypeOf(eAdventureMode mode);

    void SetStageLevel(eAdventureMode mode, bool updateAnim = false);
    void UpdateAdventureInfo();
    void UpdateEnergy();
    void HeroButtonUpdate();
    void ShowSpecialReward(const SingleStage* stage);
    void ScrollTo(float cur, float max);
    // The list's drag amount for position `cur` of `max` rows.
    static float ScrollAmount(float cur, float max) { return cur / (max - scrollRateOffset * cur / max); }

    // Click handlers.
    void OnOnClickAdventureLevelCmd(int index);
    void OnClickInfoPage_New();
    void OnBtnEnterAdventureStage();
    void OnBack();
    void OnHeroEquip();
    void OnBattleStart();
    void OnClickStageIcon(int stageID);
    void OnClickSpecialReward(int stageID);
    void cbBuyStageEvent(const std::vector<std::vector<ShopBuyData>>& packs);

    Task coAdventureInit();
    Task coAdventureListInit(int useHeroID, int useSkinIndex, bool skipAnim);
    Task coRequestBattle(int heroID, int skinIndex, int fightType);
    Task coSpecialReward(int stageID);
    Task coBtnBuyStage(engine::GameObject* btn);

    // The reveals after a battle and after a purchase.
    bool GetStarCheck();
    std::array<StageIconHandler*, 3> SetUnlockAnimScrollList(const std::vector<int>& stageList, int getStarStageIndex,
                                                             int getStarNextStageIndex, int unlockStageIndex);
    Task LerpScrollPosition(float duration, int oldIndex, int newIndex, int count);
    Task FxUnlockAnimation(engine::Ref<StageIconHandler> handler);
    Task DeactiveFxLock();
    Task coPlayUnlockStage(int unlockStageID);

    void onPanelTutorial(const std::vector<int>& parm) override;
    void onPanelWaitTutorial(const std::vector<int>& parm) override;

    // What the page shows and remembers, for its callers and tests.
    int SelectStageID() const { return _selectStageID; }
    int SelectBuyStageID() const { return _selectBuyStageID; }
    int CurrentFightType() const { return _fightType; }
    const std::vector<int>& HeroChallengeList() const { return _heroChallengeList; }
    eAdventureMode MaxStageMode() const { return _maxStageMode; }
    bool IsHeroDisable() const { return _isHeroDisable; }
    SubSceneHome::LobbyType recentActiveType() const { return _recentActiveType; }
    // The pooled row showing the stage (null when none does).
    StageIconHandler* RowOf(int stageID) const;
    // The last reveal ran to its end (or none was started).
    bool RevealIdle() const { return revealsRunning_ == 0; }

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override;
    void OnPanelEnable() override;
    void OnPanelDisable() override;
    void OnPanelDirty() override;
    void OnPanelDestroy() override {}
    void OnSetActive(bool active, const std::any& value) override;

private:
    Task coPanelUpdate();
    void ListRedraw();
    void FillRow(StageIconHandler& row, int index, const std::vector<int>& list);
    void BindRow(StageIconHandler& row, int stageID);
    void SetEnterAlpha(float alpha);
    void SetListAlpha(float alpha);
    bool OrderedTasksLeft();
    // The reveal's input lock: the touch blocker and the lobby's side input.
    void LockInput(bool locked);
    // Every reveal, however it ends, gives the input back.
    void EndReveal();
    // The last steps of every reveal: input back, a redraw, the return
    // group and the enter button fading in.
    Task coRevealClosing();
    void PlayModeReveal();
    std::vector<ISideMenuEntry*> ModeEntries() const;
    std::vector<engine::Transform*> SpriteBacks() const;
    static SceneLobby* Lobby();
    static eAdventureMode MaxOpenRun(int heroID);

    int _selectStageID = 0;
    std::vector<int> _heroChallengeList;
    int _fightType = NormalFight;
    int _selectBuyStageID = 0;
    eBtnStageLevelStatus _btnStageLevelStatus = eBtnStageLevelStatus::None;
    bool _isHeroDisable = false;
    bool _init = false;
    int _lastSelectHeroID = 0;
    eAdventureMode _maxStageMode = eAdventureMode::Challenge;
    int _targetEnergy = -1;
    SubSceneHome::LobbyType _recentActiveType = SubSceneHome::LobbyType::None;
    int revealsRunning_ = 0;
};

} // namespace game
