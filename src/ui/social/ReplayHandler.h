#pragma once

#include "battle/SingleReplay.h"
#include "core/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class GameObject;
class UILabel;
} // namespace engine

namespace game {

class HeroBigHandler;

// A two-player replay row: both players' names, positions and heroes, the
// rounds and a play button.
class ReplayHandler : public engine::Component {
public:
    enum class ReplayType { MasterFight = 0, ClientReplay = 1 };

    engine::Ref<engine::GameObject> btnPlay;
    engine::Ref<engine::UILabel> lb1pName, lb1pRank, lb2pName, lb2pRank, lbRound;
    engine::Ref<HeroBigHandler> hd1pHero, hd2pHero;

    // A slot without its player (fewer than two) is emptied: no name, no
    // position, no card.
    void SetInfo(const SingleReplay& data);
    void SetType(ReplayType type) { _replayType = type; }
    const std::string& GetReplayID() const { return ReplayID; }
    Task OnBtnPlay();

protected:
    void Start() override;

private:
    ReplayType _replayType = ReplayType::MasterFight;
    SingleReplay _Data;
    std::string ReplayID;
};

} // namespace game
