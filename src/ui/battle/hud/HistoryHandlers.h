#pragma once

#include "rules/board/BattleRecord.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/SpriteGeometry.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Texture;
class UILabel;
class UISprite;
class UITexture;
class UIWidget;
} // namespace engine

namespace game {

class WeaponSmallHandler;

// The pictures a history row's sprites show in its template. An icon the
// design data has no picture for falls back to them: a sprite without a
// texture draws a blank white quad.
class HistoryIconPlaceholders {
public:
    // The icon `number` of `kind` on `sprite`, or the sprite's placeholder.
    void SetIcon(engine::UISprite* sprite, int kind, int number);
    // Shows the sprite's placeholder (and keeps it when first seen).
    void ShowPlaceholder(engine::UISprite* sprite);

private:
    struct Picture {
        const engine::UISprite* sprite = nullptr;
        std::shared_ptr<engine::Texture> texture;
        engine::SpriteFrame frame;
        std::string name;
    };
    const Picture& Kept(engine::UISprite& sprite);
    std::vector<Picture> pictures_;
};

// One row of the battle HUD's action history: the actor's side as the
// border, the action as a skill or counter icon or a bought weapon.
class HistorySmallHandler : public engine::Component {
public:
    static constexpr float ANIM_DURATION = 0.2f;

    engine::Ref<engine::UISprite> spBorder;
    engine::Ref<engine::UISprite> spIcon;
    engine::Ref<WeaponSmallHandler> weaponHandler;
    // The row's slot in the column, 6 or more once it has left it.
    int serialNumber = 0;
    // The row shrinks away: it is not free until it is hidden.
    bool shrinking = false;

    // A serial below 0 keeps the slot. A skill or weapon without a row shows
    // no icon rather than the row's earlier one.
    void SetInfo(int serial, const ArrangeHEvent& aEvent);
    void SetActive(bool active);

private:
    HistoryIconPlaceholders placeholders_;
};

// The detail card of a history row: actor and target with their sides'
// colours and heads, the action's icon and the action in words.
class HistoryHandler : public engine::Component {
public:
    static constexpr engine::Color teamColor0{0.078f, 0.0149f, 0.545f, 0.75f};
    static constexpr engine::Color teamColor1{0.596f, 0.0588f, 0.0588f, 0.75f};
    // The lines of a record (PANEL_BATTLE strings).
    static constexpr int NoEffectString = 120;
    static constexpr int UsesSkillString = 121;
    static constexpr int BuysWeaponString = 122;
    static constexpr int CountersString = 123;
    static constexpr int HealedString = 124;
    static constexpr int DamagedString = 125;
    static constexpr int ItselfString = 126;

    engine::Ref<engine::UISprite> spArrow;
    engine::Ref<engine::UISprite> spBorder;
    engine::Ref<engine::UIWidget> spLeftBack;
    engine::Ref<engine::UIWidget> spRightBack;
    engine::Ref<engine::UISprite> spLeftChar;
    engine::Ref<engine::UISprite> spRightChar;
    engine::Ref<engine::UISprite> spSkillIcon;
    engine::Ref<engine::UILabel> lbDescrip;

    // Skipped for the event shown already (the same record and line).
    void SetInfo(const ArrangeHEvent& e);
    void SetActive(bool active);
    // The description for an event, as the card shows it.
    static std::string Describe(const ArrangeHEvent& e);

private:
    std::optional<ArrangeHEvent> _event;
    HistoryIconPlaceholders placeholders_;
};

} // namespace game
