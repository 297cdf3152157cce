#pragma once

#include "core/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/items/HeroBigHandler.h"
#include "ui/items/WeaponSmallHandler.h"

#include <cstdint>
#include <vector>

namespace engine {
struct Color;
class GameObject;
class Transform;
class UILabel;
class UISprite;
class UIWidget;
} // namespace engine

namespace game {

class BattlePlayer;
class QXUIPlaysound;
class WyVipMark;

// One player's row on the result screen's game-set page: the name, the hero
// card with its rank frame, the equipped weapons and four battle statistics
// (damage dealt, damage taken, units killed, money earned), with an entry
// animation that slides the row in and counts the numbers up.
class BattlePlayerHandler : public engine::Component {
public:
    // The parts the entry animation moves.
    struct AnimationReference {
        engine::Ref<engine::GameObject> pname;
        engine::Ref<engine::GameObject> line0;
        engine::Ref<engine::GameObject> line1;
        engine::Ref<engine::GameObject> herob;
        std::vector<engine::Ref<engine::GameObject>> weapons;
        engine::Ref<engine::UIWidget> spritehero;
        engine::Ref<engine::UIWidget> spdatabar;
        engine::Ref<engine::UILabel> lbpname;
        engine::Ref<engine::UILabel> dmg;
        engine::Ref<engine::UILabel> hurt;
        engine::Ref<engine::UILabel> kill;
        engine::Ref<engine::UILabel> gold;
    };

    // The x the sliding parts start from.
    static constexpr float SlideFromX = -500.0f;
    // The feature that shows rank badges.
    static constexpr int RankFeature = 14;
    // How long the entry animation runs after its delay (one frame more).
    static constexpr float AnimationSeconds = 2.5f;

    engine::Ref<engine::UILabel> lbPlayerName;
    engine::Ref<engine::UILabel> lbDamage;
    engine::Ref<engine::UILabel> lbHurt;
    engine::Ref<engine::UILabel> lbKill;
    engine::Ref<engine::UILabel> lbMoney;
    engine::Ref<HeroBigHandler> HeroIcon;
    std::vector<engine::Ref<engine::UISprite>> spPlayerRank;
    // The game-hall VIP badge; a template without one skips it.
    engine::Ref<WyVipMark> gpWyVip;
    engine::Ref<engine::GameObject> btnFunction;
    std::vector<engine::Ref<WeaponSmallHandler>> equipHandler;
    engine::Ref<engine::GameObject> equipGrid;
    engine::Ref<engine::GameObject> fx;
    engine::Ref<QXUIPlaysound> se;
    AnimationReference animRef;

    // Fills the row from a battle player and the board's units; a player
    // without a hero on the board hides the row.
    void SetInfo(const BattlePlayer& player);
    std::uint32_t GetPlayerID() const { return _playerID; }
    void SetRank(int grade);
    // The entry animation, `delay` seconds from its first step; `win` picks
    // the winning look.
    Task coPlayAnimation(bool win, float delay);

protected:
    void Start() override;

private:
    std::uint32_t _playerID = 0;
};

} // namespace game
