#pragma once

#include "scenes/QXTarnMsgbox.h"
#include "scenes/SceneServices.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace game::hero_testing {

// The global scene of the hero screens' tests: boxes answered from a queue
// (Close once it is empty; a text box gets `typed`) and written down, and
// the standard flows for a refusal and for too little gold or money noted.
class AnsweringGlobal final : public ISceneGlobal {
public:
    void DoSetColliderEnable(bool) override {}
    ILoadingBehavior* DoShowTransitionsPanel(const std::string&) override { return nullptr; }
    void RequestMsgbox(const MsgboxPtr& request) override {
        requests.push_back(request);
        boxes.push_back(request->title.empty() ? request->content : request->title);
        if (hold) {
            held.push_back(request);
            return;
        }
        MsgboxAck ack = MsgboxAck::Close;
        if (!answers.empty()) {
            ack = answers.front();
            answers.pop_front();
        }
        request->Answer(ack, typed);
    }
    RoutinePtr coShowMsgBoxAck(int code) override {
        refusals.push_back(code);
        return nullptr;
    }
    RoutinePtr coGoldNotEnough() override {
        ++goldShort;
        return nullptr;
    }
    RoutinePtr coRewardNotEnough(int rewardType) override {
        shortOf.push_back(rewardType);
        return nullptr;
    }
    // A box's text: its title when it has one, as the boxes show it.
    const std::string& Text(std::size_t i) const { return boxes.at(i); }

    // Boxes held open (while `hold`) until a test answers them.
    void ReleaseHeld(MsgboxAck ack) {
        hold = false;
        for (const MsgboxPtr& box : held) box->Answer(ack, typed);
        held.clear();
    }
    std::vector<MsgboxPtr> requests;
    bool hold = false;
    std::vector<MsgboxPtr> held;
    std::vector<std::string> boxes;
    std::deque<MsgboxAck> answers;
    std::string typed;
    std::vector<int> refusals, shortOf;
    int goldShort = 0;
};

} // namespace game::hero_testing
