#pragma once

#include "BattleReportFixture.h"
#include "battle/BattleReport.h"
#include "battle/BattleReportServices.h"
#include "core/Routine.h"
#include "net/FlashAsyncRequest.h"
#include "net/FlashAsyncResponse.h"

#include <memory>
#include <string>
#include <vector>

namespace game::testing {

// Stands until the test answers the request or lets it fail.
class PendingRequest final : public Routine {
public:
    explicit PendingRequest(std::shared_ptr<FlashAsyncRequest> request) : request_(std::move(request)) {}
    bool Step() override { return !request_->isDone(); }

private:
    std::shared_ptr<FlashAsyncRequest> request_;
};

// The game server, the analytics service and the screens as the report sees
// them: requests wait until the test answers them.
class FakeReportServices : public BattleReportServices {
public:
    RoutinePtr SendAsync(std::shared_ptr<FlashAsyncRequest> request) override
    {
        sent.push_back(request);
        log += "send " + std::to_string(request->Command() & 0x7FFF) + ";";
        return std::make_shared<PendingRequest>(std::move(request));
    }
    void TrackCustomizedEvent(const std::string& name, const std::string& text) override
    {
        log += "event " + name + ";";
        eventText = text;
    }
    void SendReplayData() override { log += "replay;"; }
    void SetLastCompleteStage(int stageID) override { log += "last " + std::to_string(stageID) + ";"; }
    void ReturnToGuildLegend() override { log += "guild;"; }
    void ShowResultPanel(const BattleSubPram& param) override
    {
        shown = param;
        log += "show;";
    }
    void RestoreSleepTimeout() override { log += "sleep;"; }
    void OnPlayerWinRankMode() override { log += "ranked win;"; }
    // What the player data would add: the values the test set in `context`.
    void FillReportInput(BattleReportInput& input) override
    {
        input.playEnd = context.playEnd;
        input.isRankMode = context.isRankMode;
        input.isViewable = context.isViewable;
        input.standing = context.standing;
        input.screen = context.screen;
        ++fills;
    }

    void Answer(std::size_t index, Bytes fields)
    {
        Bytes bytes{0x01, 0x80};
        bytes.insert(bytes.end(), fields.begin(), fields.end());
        sent.at(index)->SetResponse(std::make_shared<FlashAsyncResponse>(std::move(bytes)));
    }
    void Fail(std::size_t index) { sent.at(index)->SetResponse(nullptr); }

    BattleReportInput context;
    int fills = 0;
    std::vector<std::shared_ptr<FlashAsyncRequest>> sent;
    std::string log;
    std::string eventText;
    BattleSubPram shown;
};

} // namespace game::testing
