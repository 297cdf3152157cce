#pragma once

#include "battle/SingleReplay.h"
#include "core/Task.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "net/NetSenderGlobal.h"
#include "panels/Lessons.h"
#include "panels/WidgetNeighbours.h"

#include <glm/vec3.hpp>

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
class ParticleSystem;
class UILabel;
class UISprite;
class UIWidget;
} // namespace engine

namespace game {

class HeroBigHandler;
class HeroHandler;
class InfoPageHandler;
class QxScrollView;
class RankHandler;
class SinglePlayer;
class UIVariableHeightItemList;

// The player profile, the lobby's "playerinfo" page: the player himself or
// another player on four pages chosen by a strip of tabs, the top-1v1 rank
// list with the season countdown, the profile with the ranked statistics and
// top heroes, the master-fight replays and the player's own replays. Another
// player's profile shows only its profile tab.
class PanelPlayerInfoScreen final : public PanelPlayerInfo {
public:
    // How the shown player was reached.
    enum class eEntrance { Home = 0, Friend = 1, TopRank = 2, FriendAdd = 3 };

    static constexpr float BUTTON_POS_Y = 95.0f;
    static constexpr int GradeCount = 6;
    // Simple commands: the rank and master-fight lists, a player's profile.
    static constexpr std::uint32_t RequestUpdateRank = 65;
    static constexpr std::uint32_t RequestMasterFight = NetSenderGlobal::CSIMP_CMD_REQUEST_MASTER_FIGHT;
    static constexpr std::uint32_t GetPlayerInfo = 6;
    static constexpr std::uint32_t GetBattleLog = 3;
    // The tutorial of the first own visit, and the UI tutorial flag it sets.
    static constexpr int FirstVisitTutorial = Lessons::Profile;
    static constexpr int FirstVisitFlag = 2;
    // The empty replay pages' tips: the player's own replays, the masters'.
    static constexpr int NoOwnReplayText = 39;
    static constexpr int NoMasterReplayText = 40;
    // The profile's captions, and its help pages with their tutorial.
    static constexpr int HeroesDefeatedText = 4;
    static constexpr int MinionsDefeatedText = 5;
    static constexpr int ChangeHeroText = 6;
    static constexpr int RankedWinsText = 14;
    static constexpr int HelpRankingTitle = 23;
    static constexpr int HelpProfileTitle = 24;
    static constexpr int HelpRankingText = 25;
    static constexpr int HelpProfileText = 26;
    static constexpr int HelpTutorialTitle = 27;
    static constexpr int TutorialTitle = 28;
    static constexpr int TutorialText = 29;
    // The season reward's mail-reward row: the best grade of the season plus this.
    static constexpr int SeasonRewardRowOffset = 100;
    // The hero shown when the player has no enabled hero.
    static constexpr int DefaultHero = 2;

    engine::Ref<engine::GameObject> btn01, btn02, btn03, btn04, btn05;
    engine::Ref<engine::GameObject> Spriteback;
    engine::Ref<engine::GameObject> selectIndicator;
    engine::Ref<engine::ParticleSystem> psIndicator;
    std::vector<engine::Ref<engine::UIWidget>> uiIndicator;
    engine::Ref<engine::GameObject> PageInfo, PageWPCT, PageREPLAY, PageTop;
    engine::Ref<engine::GameObject> FirstPart, SecondPart;
    engine::Ref<engine::GameObject> topAnchor, page_topAnchor;
    engine::Ref<engine::GameObject> btnBack, btnInfoPage, btnOpenRankResult, btnChangeHero;
    engine::Ref<InfoPageHandler> infoPage;
    engine::Ref<HeroBigHandler> Hero;
    std::vector<engine::Ref<HeroBigHandler>> FreeModeHero;
    engine::Ref<engine::GameObject> gpWyVip;
    engine::Ref<engine::GameObject> Group_friendInfo, Group_btnRank, RankInfo;
    engine::Ref<QxScrollView> svRankList;
    engine::Ref<UIVariableHeightItemList> vhiReplaylist;
    // The tip a replay page shows while its list is empty; a template
    // without it shows the empty page.
    engine::Ref<engine::UILabel> lbNoReplayTip;
    engine::Ref<engine::GameObject> replayExpandableHandlerTemplate;
    engine::Ref<engine::UILabel> Label_Title, Label_CountDay;
    engine::Ref<engine::UILabel> Label_Back01, Label_Back02, Label_Back03;
    engine::Ref<engine::UILabel> txtPlayerName, lbMasterCount;
    engine::Ref<engine::UISprite> spRank1v1;
    engine::Ref<engine::UILabel> Label_1v1Level, Label_1v1Score, Label_1v1RankNum;
    std::vector<engine::Ref<engine::GameObject>> tf1v1Rank;
    std::vector<engine::Ref<engine::GameObject>> tf1v1Stars;
    engine::Ref<engine::UILabel> Label_Num01, Label_Num02, Label_Num03, Label_Num04, Label_Num05;
    std::vector<engine::Ref<HeroHandler>> HeroHandlers;
    std::vector<engine::Ref<engine::UILabel>> HeroWins;
    // The entrance: keys (0, 0) and (1, 1).
    engine::AnimationCurve curvePanelIn{{0.0f, 0.0f}, {1.0f, 1.0f}};

    // A rank's name: the grade's, and below the top grade its level's.
    static std::string RankName(int grade, int level);

    eEntrance Entrance() const { return _Entrance; }
    std::uint32_t ShownPlayerID() const { return _PlayerID; }
    const std::shared_ptr<SinglePlayer>& ShownPlayer() const { return ShowPlayerData; }

    // Tab handlers: each sets the page and marks the screen dirty.
    void GoShowRankinfo();
    void GoSetTopHero();
    void GoReplay();
    void GoClientReplay();
    void OnBack();
    void OnClickInfoPage();
    Task OnOpenResultPage();
    void OnClickHeroIcon(const std::shared_ptr<SinglePlayer>& record);

    void SetMyPlayerInfo();
    void SetOthersPlayerInfo(const std::shared_ptr<SinglePlayer>& player);
    void ShowFreeinfo();
    void ShowRank_1v1() {}
    void ShowRank_2v2() {}
    void ClearIndicator();
    void FadeSelectIndicator(float v);
    // The records the replay list shows, taken at its last fill.
    const std::vector<SingleReplay>& ShownReplays() const { return replays_; }

    void onPanelTutorial(const std::vector<int>& parm) override;
    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelPlayerInfoScreen>& Parts();
    std::vector<std::string> MissingParts() const override;

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override;
    void OnPanelEnable() override;
    void OnPanelDisable() override;
    void OnPanelDirty() override;
    void OnPanelDestroy() override {}
    void OnSetActive(bool active, const std::any& value) override;

private:
    void SetPage();
    void ShowRank();
    void ShowRankInfo();
    void SetTopHero();
    void SetReplay();
    void SetClientReplay();
    void FillReplays(int type);
    // Shows the empty page's tip `text` while no replay is listed.
    void ShowNoReplayTip(int text);
    void ButtonIn();
    void SetIndicator(float x, float y, float z);
    void showGroupBtn(bool show, engine::GameObject* group);
    // Draws `selected` as the chosen tab and moves the indicator to it.
    void SelectTab(engine::GameObject* selected);
    void ShowRankOf(int grade, int level, int star, int score, int ranking, int masterCount);
    Task coClickHeroIcon(std::shared_ptr<SinglePlayer> record);
    std::vector<engine::GameObject*> Tabs() const;

    eEntrance _Entrance = eEntrance::Home;
    std::uint32_t _PlayerID = 0;
    std::shared_ptr<SinglePlayer> ShowPlayerData;
    bool _isInit = false;
    std::vector<SingleReplay> replays_;
};

} // namespace game
