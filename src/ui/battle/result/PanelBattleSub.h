#pragma once

#include "battle/BattleSubPram.h"
#include "core/QxCoroutine.h"
#include "core/Task.h"
#include "engine/core/Ref.h"
#include "player/social/ManagerReward.h"
#include "ui/battle/result/RankChangePlan.h"
#include "panels/PanelBase.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
class UIGrid;
class UILabel;
class UIPanel;
class UISprite;
class UIWidget;
} // namespace engine

namespace game {

class AnimNumber;
class BattlePlayerHandler;
class QXUIPlaysound;
class IRewardItemHandler;

// The screen a battle ends on, "Panel_battle_sub". The battle scene opens it
// with the result (a BattleSubPram) once the server has answered the
// battle's end. It walks through three pages: the result (win, lose or
// draw, with the battle's rewards and, after an adventure stage, its
// stars), in ranked matches the rank page (the change of rank points,
// stars and grade), and the game-set page (the players' statistics rows,
// the win or lose stamp and the ways out: the lobby, the next battle, the
// replay). The mode and the result are class-wide: they outlive the
// panel's hiding until the next result replaces them.
//
// A result the server did not confirm says so on the result page
// (this panel's string UnconfirmedText).
class PanelBattleSub final : public PanelBase {
public:
    static constexpr const char* PanelName = "Panel_battle_sub";
    enum class eBattleSubMode { None = 0, Result = 1, Rank = 2, UnlockFunc = 4, Gameset = 6 };

    // Texts: the gain of rank points (this panel's), the next button's
    // caption (common), the bar's caption (the settings panel's) and the
    // note on an unconfirmed result (this panel's).
    static constexpr int RankGainText = 14;
    static constexpr int UnconfirmedText = 15;
    // The lose page's heading for a loss and for a draw, which shows the same page.
    static constexpr int DefeatText = 16;
    static constexpr int DrawText = 17;
    static constexpr int NextCaption = 17;
    static constexpr int RankBarCaption = 70;
    // Audio rows of the reward cards by kind: crafting, money, stones.
    static constexpr int CraftingSound = 30;
    static constexpr int MoneySound = 31;
    static constexpr int StoneSound = 32;
    // The rows the page has.
    static constexpr int Rows = 4;
    // The win page's height once an adventure's stars show.
    static constexpr float WinPageRaisedY = 32.0f;
    static constexpr float WinPageY = -96.0f;

    // Template parts.
    engine::Ref<engine::GameObject> btnNext;
    engine::Ref<engine::GameObject> WinPage;
    engine::Ref<engine::GameObject> LosePage;
    engine::Ref<engine::GameObject> RankPage;
    engine::Ref<engine::GameObject> GamesetPage;
    engine::Ref<engine::GameObject> UnlockPage;
    engine::Ref<engine::UIPanel> panelWin;
    engine::Ref<engine::UIPanel> panelLose;
    engine::Ref<engine::UIPanel> panelRank;
    engine::Ref<engine::GameObject> panelWinScaleOut;
    std::vector<engine::Ref<engine::GameObject>> rankLevels;
    engine::Ref<engine::GameObject> romeNumber;
    std::vector<engine::Ref<engine::GameObject>> tfStars;
    engine::Ref<engine::GameObject> root_symbol_default;
    engine::Ref<engine::GameObject> root_symbol_old;
    engine::Ref<engine::GameObject> root_symbol_downgrade;
    engine::Ref<engine::GameObject> root_symbol_upgrade;
    std::vector<engine::Ref<engine::GameObject>> symbol_default;
    std::vector<engine::Ref<engine::GameObject>> symbol_old;
    std::vector<engine::Ref<engine::GameObject>> symbol_downgrade;
    std::vector<engine::Ref<engine::GameObject>> symbol_upgrade;
    std::vector<engine::Ref<BattlePlayerHandler>> BattlePlayer;
    engine::Ref<engine::GameObject> objYouWin;
    engine::Ref<engine::GameObject> objYouLose;
    engine::Ref<engine::GameObject> btnLeave;
    engine::Ref<engine::GameObject> btnNextBattle;
    engine::Ref<engine::GameObject> btnReplay;
    engine::Ref<engine::UIGrid> gridBtn;
    engine::Ref<engine::GameObject> rewardObj;
    engine::Ref<engine::UIGrid> rewardGrid;
    std::vector<engine::Ref<IRewardItemHandler>> rewardItems;
    engine::Ref<engine::UISprite> spExpLine;
    std::vector<engine::Ref<engine::UISprite>> fxExpLine;
    engine::Ref<engine::UILabel> lbRankPoint;
    engine::Ref<engine::UILabel> lbExp;
    engine::Ref<engine::UILabel> lbExpAdd;
    engine::Ref<engine::GameObject> fxLevelUp;
    engine::Ref<engine::UIWidget> blackbg;
    engine::Ref<engine::UIWidget> blurbg;
    engine::Ref<engine::GameObject> blur;
    engine::Ref<engine::GameObject> expBarGroup;
    std::vector<engine::Ref<engine::GameObject>> rewardFx;
    engine::Ref<engine::UIWidget> advStarGroup;
    std::vector<engine::Ref<engine::GameObject>> advStars;
    std::vector<engine::Ref<QXUIPlaysound>> se;
    engine::Ref<QXUIPlaysound> seStarShow;
    engine::Ref<QXUIPlaysound> seStarHide;
    engine::Ref<QXUIPlaysound> ac_rankShow;
    engine::Ref<QXUIPlaysound> ac_rankDowngrade;
    std::vector<engine::Ref<QXUIPlaysound>> ac_rankUpgrade;
    // The note on a result the server did not confirm.
    engine::Ref<engine::UILabel> lbUnconfirmed;
    // The lose page's heading; a template without it keeps its own text.
    engine::Ref<engine::UILabel> lbLoseTitle;
    // Posts the battle's feats to the messenger platform's timeline; a
    // template without it has no timeline posts.
    engine::Ref<engine::GameObject> btnOrvoTimeline;

    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelBattleSub>& Parts();
    std::vector<std::string> MissingParts() const override;

    static eBattleSubMode BattleSubMode() { return _battleSubMode; }
    static const std::optional<BattleSubPram>& BattleSubParam() { return _battleSubPram; }
    // Forgets the last result (tests, the return to login).
    static void ResetStatics();

    void SetBattleSubMode(eBattleSubMode mode);
    // The HUD records the player's level and experience when a battle starts.
    void SetBattleStartExp();
    // Draws the pages once, edge-on, so that the end of the battle finds them ready.
    RoutinePtr Preload();

    void OnNext(engine::GameObject& btn);
    void OnLeave(engine::GameObject& btn);
    void OnReplay(engine::GameObject& btn);
    void OnNextBattle(engine::GameObject& btn);
    // Posts each feed of the list, in its order, then says so in a box.
    void OnSendTimeline(engine::GameObject& btn);

    bool NextLocked() const { return lockNext; }
    const std::vector<SingleReward>& ShownRewards() const { return ShowRewardList; }
    const std::string& RewardNames() const { return rewardList; }
    int StarNum() const { return star_num; }
    int PrevLevel() const { return prevLv; }
    const std::vector<int>& Timeline() const { return TimelineList; }

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override {}
    void OnPanelEnable() override;
    void OnPanelDisable() override {}
    void OnPanelDirty() override;
    void OnPanelDestroy() override {}
    void OnSetActive(bool active, const std::any& value) override;

private:
    void ShowWin();
    void ShowLose(bool draw);
    void ShowUnconfirmed();
    void SetRewards(int resultType, bool isRankMode);
    void PlayRewardCards();
    void ShowRank();
    void ShowStarsOf(int stars);
    void SetBar(float fill);
    void ShowLevelObject(int grade, int level);
    // The feed joins the list when the player signed in with the platform's
    // own account; the button shows exactly while the list holds a feed.
    void AddTimelineFeed(int feed, bool earned);

    Task coUnlockNextAfter(float seconds);
    Task coFadeIn();
    Task coSwitchToRankAfter(float seconds);
    Task coRaiseWinPage();
    Task coOpenRankPage(int oldGrade);
    Task coCountRankPoints(RankChangePlan plan);
    Task coBarStep(RankChangePlan::Step step);
    Task coStarStep(RankChangePlan::Step step);
    Task coGradeStep(RankChangePlan::Step step);
    Task coShowGameset();
    Task coStamp(engine::GameObject* stamp);

    static inline eBattleSubMode _battleSubMode = eBattleSubMode::None;
    static inline std::optional<BattleSubPram> _battleSubPram;

    // The ordered steps of the rewards and the rank page: a node beside the
    // panel's own queue, so that the buttons take touches while they run.
    QxCoroutine sequence_;
    std::vector<SingleReward> ShowRewardList;
    // Feeds to post: 6 a level gained, 13 a rank grade gained, 14 a stage won.
    std::vector<int> TimelineList;
    int star_num = 3;
    int prevLv = 0;
    std::uint64_t prevExp = 0;
    std::uint64_t prevExpBottom = 0;
    std::uint64_t prevExpTop = 0;
    bool lockNext = false;
    std::string rewardList;
};

} // namespace game
