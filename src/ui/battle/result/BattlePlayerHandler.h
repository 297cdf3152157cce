#pragma once

#include "core/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/framework/EquipmentWidgets.h"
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

// The big hero card of the hero screens, as the result rows use it: until
// those screens bring theirs, it keeps the hero, skin and rank frame and
// writes them into its label.
//
// The lobby's carousel shows it too: a picture and frame it tints, a name
// label, the lock, selection and free-use marks, and an extra opacity that
// fades the side cards.
class HeroBigHandler : public ListWidgetStandIn {
public:
    // The card's parts (each optional).
    engine::Ref<engine::UISprite> spHero;
    engine::Ref<engine::UISprite> spFrame;
    engine::Ref<engine::UILabel> lbName;
    engine::Ref<engine::GameObject> goLock;
    engine::Ref<engine::GameObject> goSelect;
    engine::Ref<engine::UILabel> lbFreeUse;

    void SetHero(int heroID, int skinIndex);
    // A skin of its own (a stage's boss), with the frame of grade 0.
    void SetSkin(int skinID);
    int SkinID() const { return skinID_; }
    // The rank frame of grades 0 to 5; any other grade shows none.
    void SetRank(int grade);

    int HeroID() const { return heroID_; }
    int SkinIndex() const { return skinIndex_; }
    int Rank() const { return rank_; }

    bool isLock() const { return lock_; }
    void isLock(bool value);
    bool isSelect() const { return select_; }
    void isSelect(bool value);
    // 1 PvP-free, 2 PvE-free, 3 all free, 0 no mark.
    std::uint8_t isFreeUse() const { return freeUse_; }
    void isFreeUse(std::uint8_t value);
    // The picture is ready: true without a picture, false without its atlas.
    bool isSpriteLoaded() const;
    // The picture's and the frame's tints, their alphas times the extra opacity.
    void SetColor(const engine::Color& hero, const engine::Color& frame);
    // The card's widgets re-based so that its picture lies at twice `depth`.
    void SetDepth(int depth);
    void SetExtraOpacity(float value) { extraOpacity_ = value; }
    float ExtraOpacity() const { return extraOpacity_; }
    // The name label's alpha: the extra opacity times `alpha`.
    void SetNameAlpha(float alpha);
    void ShowName(bool show);

private:
    void Redraw();
    int heroID_ = 0;
    int skinID_ = 0;
    int skinIndex_ = 0;
    int rank_ = -1;
    bool lock_ = false;
    bool select_ = false;
    std::uint8_t freeUse_ = 0;
    float extraOpacity_ = 1.0f;
};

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
