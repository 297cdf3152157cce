#pragma once

#include "core/Task.h"
#include "engine/core/Ref.h"
#include "player/social/ManagerChallenge.h"
#include "panels/PanelBase.h"

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
template <class Owner>
class TemplateParts;
class GameObject;
class UILabel;
} // namespace engine

namespace game {

class ChallengeHandler;
class HeroBigHandler;
class InfoPageHandler;
class QxScrollView;

// The PvP challenge event ("Panel_pvp_event") in the lobby home. Its front
// page (lobby mode PvpEvent) shows the chosen event's start button while it
// is open, else the countdown to its start; its stage list (mode
// PvpEventList) shows the event's name, the carousel's hero, the losses and
// one row per win count, with the join buttons before the player joined and
// the enter and collect buttons after. The event's state is the server's
// (message 66, ManagerChallenge); the screen sends the join (331 sub-type
// 47), the collects (48, 49) and the match (57 of fight type 17).
class PanelPvpEvent final : public PanelBase {
public:
    static constexpr const char* PanelName = "Panel_pvp_event";
    static constexpr std::uint32_t CSIMP_CMD_JOIN_CHALLENGE = 47;
    static constexpr std::uint32_t CSIMP_CMD_COLLECT_CHALLENGE_REWARD = 48;
    static constexpr std::uint32_t CSIMP_CMD_COLLECT_CHALLENGE_SP_REWARD = 49;
    static constexpr int MatchRequest = 57;
    static constexpr int FreeEntry = -1;
    // Texts of section PANEL_PVP_EVENT.
    static constexpr int TitleText = 2;
    static constexpr int StartCountdownText = 6;
    static constexpr int EndTimeText = 7;
    static constexpr int NoReplyText = 40;
    // Texts of section PANEL_SHOP.
    static constexpr int JoinQuestion = 1;
    static constexpr int JoinedText = 3;
    static constexpr float RefreshSeconds = 0.3f;
    // The answers of the two collects the client logs.
    static constexpr int AnswerNoData = 1;
    static constexpr int AnswerCollected = 8;

    engine::Ref<engine::GameObject> btnBack, topAnchor;
    engine::Ref<engine::UILabel> PvpEventTitle, lbCountdownTime, lbEndTime;
    engine::Ref<engine::GameObject> pageStageList, btnPvpEventStart;
    engine::Ref<engine::GameObject> groupBuy, btnBuyStageEnergy, btnBuyStageDaimond, btnJoinFree;
    engine::Ref<InfoPageHandler> InfoPage;
    engine::Ref<engine::GameObject> btnPvpEventInfo;
    engine::Ref<engine::UILabel> lbTitle, lbInfoText;
    std::vector<engine::Ref<engine::GameObject>> loseObj;
    engine::Ref<HeroBigHandler> heroHandler;
    engine::Ref<QxScrollView> scrollviewMission;
    engine::Ref<engine::GameObject> btnEnterStage, btnCollectAllReward;

    PanelPvpEvent();

    // The parts of its template: the reader and MissingParts come from it.
    static const engine::TemplateParts<PanelPvpEvent>& Parts();
    std::vector<std::string> MissingParts() const override;

    // The event shown: the first record of its group.
    const SingleChallenge& ShownChallenge() const { return *_challengeInfo; }
    void SetSelectChallenge(int group);
    // The match request is on its way (a second enter sends nothing).
    bool MatchPending() const { return matchPending_; }

    void OnBack();
    void OnClickInfoPage();
    void OnBattleMatch();
    Task coShowPvpEvent();
    Task coShowPvpEventList();
    Task coBtnBuyStage(engine::GameObject* button);
    Task coCollectReward();
    Task coCollectSpReward(int index);
    Task coRequestChallengeMatch(int heroID, int skinIndex);
    void ShowSpecialReward(const SingleChallenge& record);
    void UpdateChallengeTime();

    void onPanelTutorial(const std::vector<int>& steps) override;

protected:
    void OnPanelAwake() override;
    void OnPanelStart() override;
    void OnPanelEnable() override {}
    void OnPanelDisable() override;
    void OnPanelDirty() override;
    void OnPanelDestroy() override {}
    void OnSetActive(bool active, const std::any& value) override;

private:
    // What a join button pays: the pay type sent, the currency's name and the
    // price the question shows.
    struct JoinPrice {
        int payType = 0;
        std::string currency, price;
    };
    std::optional<JoinPrice> JoinPriceOf(const engine::GameObject* button, const SingleChallenge& record) const;
    Task coPanelUpdate();
    // The event at the stored menu selection; the first one when the
    // selection is outside the list. Nothing changes without events.
    void SelectStoredChallenge();
    void FillRow(ChallengeHandler& row, int index);
    // Sends one of the awaitable simple commands and ends with its answer
    // code; -1 when it was refused or left without a reply.
    static Task coSimpleCommand(std::uint32_t type, std::int32_t p1, std::int32_t p2, bool holdRewardNotes);
    static void FailMatch();
    // One of the two collects, with the reward notes held; ends with the
    // answer code (logged for 8 and 1), -1 for none.
    static Task coCollect(std::uint32_t type, int group, int index);

    ManagerChallenge::ChallengePtr _challengeInfo;
    bool matchPending_ = false;
};

} // namespace game
