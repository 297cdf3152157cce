#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/vec2.hpp>

#include <array>
#include <vector>

namespace engine {
class GameObject;
class Transform;
class UILabel;
class UISprite;
class UIWidget;
} // namespace engine

namespace game {

class HeroBigHandler;
class SingleReplay;
struct ReplayPlayer;

// One layout of a replay row (two, three or four players): a slot per
// player, the rounds, the views, the play button and, for the player's own
// replays in a guild, the share button.
class ReplayExpandableGroupHandler : public engine::Component {
public:
    // One player's slot.
    struct APlayerUI {
        engine::Ref<HeroBigHandler> handler;
        engine::Ref<engine::UISprite> spRank;
        engine::Ref<engine::UILabel> lbName;
        // Where the name sits when the player has a guild.
        engine::Ref<engine::Transform> NamePos;
        engine::Ref<engine::UILabel> lbGuildName;
        engine::Ref<engine::UILabel> lbMasterCount;
        engine::Ref<engine::GameObject> gpWyVip;

        void SetInfo(const ReplayPlayer& player);
        // The stage's boss in the computer's slot; logged and left empty
        // without the stage, its boss or the boss's skin.
        void SetBoss(int stageID);
    };

    // "Rounds: {0}" (the profile's section).
    static constexpr int RoundsString = 20;

    std::vector<APlayerUI> players;
    engine::Ref<engine::UILabel> lbRound;
    engine::Ref<engine::UILabel> lbViewTimes;
    engine::Ref<engine::GameObject> btnReplay;
    engine::Ref<engine::GameObject> btnShare;
    glm::vec2 posBtnReplay{0.0f};
    std::array<glm::vec2, 2> posBtnReplayShare{};
    engine::Ref<engine::UIWidget> outline;

    void SetInfo(const SingleReplay& data);
    void SetActive(bool active);
    void SetShareButtonActive(bool active);
};

} // namespace game
