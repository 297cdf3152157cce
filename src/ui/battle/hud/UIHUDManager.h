#pragma once

#include "rules/board/BattleScreenServices.h"
#include "rules/board/MapVector.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class UILabel;
class UISprite;
class UIWidget;
} // namespace engine

namespace game {

class WeaponCardHandler;
class WeaponSmallHandler;

enum class UIHUDType { Text = 0, Weapon = 1, Max = 2 };

// The request for one floating item over a unit's footprint.
struct UIHUDParam {
    UIHUDParam(MapVector cell, int volume, UIHUDType kind);
    virtual ~UIHUDParam() = default;

    // The footprint's centre in half cells and the item's world position.
    void SetPos(MapVector p, int vol);
    // The key of the cell's queue: x + 16 y of the half-cell centre, unique
    // for every footprint on the board.
    int GetPosHash() const { return hashPos.x + 16 * hashPos.y; }

    MapVector hashPos;
    UIHUDType type;
    glm::vec3 pos{0.0f};
};

struct UIHUDTextParam final : UIHUDParam {
    UIHUDTextParam(MapVector cell, int volume, std::string text, glm::vec4 colour, UITextType kind)
        : UIHUDParam(cell, volume, UIHUDType::Text), textType(kind), textColor(colour), content(std::move(text))
    {
    }
    UITextType textType;
    glm::vec4 textColor;
    std::string content;
};

struct UIHUDWeaponParam final : UIHUDParam {
    UIHUDWeaponParam(MapVector cell, int volume, int id) : UIHUDParam(cell, volume, UIHUDType::Weapon), weaponID(id) {}
    int weaponID;
};

// One display unit of a pool: shown for `animTime`, letting the next item of
// its cell start after `delayTime`. Both timers run in game time, so the
// items follow the battle's speed.
class UIHUDBase : public engine::Component {
public:
    float delayTime = 0.0f;
    float animTime = 0.0f;
    int hashPos = 0;
    std::function<void(int)> onDelayTimeUp;
    std::function<void(UIHUDBase&)> onAnimTimeUp;
    UIHUDType type = UIHUDType::Text;

    float alpha() const { return _alpha; }
    void SetAlpha(float value);

    virtual void SetInfo(const UIHUDParam& param);
    void AnimStart();

protected:
    virtual void V_SetAlpha() {}
    virtual void V_Anim() {}
    void OnDelayTimeUp();
    void OnAnimTimeUp();
    void OnDestroy() override;

    float _alpha = 1.0f;
};

class UIHUDText final : public UIHUDBase {
public:
    engine::Ref<engine::UILabel> textNormal;
    engine::Ref<engine::UILabel> textSkill;
    engine::Ref<engine::UISprite> textBackGround;

    void SetInfo(const UIHUDParam& param) override;
    UITextType TextType() const { return _textType; }

protected:
    void V_SetAlpha() override;
    void V_Anim() override;

private:
    UITextType _textType = UITextType::Normal;
};

class UIHUDWeapon final : public UIHUDBase {
public:
    // The effect a unique weapon plays over its card.
    static constexpr int UniqueEffectID = 90001;

    engine::Ref<WeaponSmallHandler> weaponIcon;
    engine::Ref<WeaponCardHandler> weaponIconBig;
    engine::Ref<engine::GameObject> iconEffect;
    std::vector<engine::Ref<engine::UIWidget>> iconEffectWidgets;
    bool isUnique = false;

    void SetInfo(const UIHUDParam& param) override;
    void SetIconEffectAlpha(float value);

protected:
    void V_SetAlpha() override;
    void V_Anim() override;
};

// The floating battle texts and weapon icons over the board cells: one queue
// per footprint, one item after another within a queue, separate queues at
// once; the display units are pooled per kind and only grow.
class UIHUDManager final : public engine::Component {
public:
    static UIHUDManager* Instance() { return instance_; }

    // The unit templates by name (template assets, made as children).
    std::string textInstance = "gui/hud/TextUnit";
    std::string weaponInstance = "gui/hud/WeaponUnit";

    void AddText(MapVector pos, int volum, const std::string& text, glm::vec4 c, UITextType type);
    void AddWeaponIcon(MapVector pos, int volum, int id);
    void AddUIUnit(std::unique_ptr<UIHUDParam> param);
    void SetActive(bool active);

    // The free units of a kind and the units made so far (for tests).
    std::size_t FreeUnits(UIHUDType kind) const { return _unuseList[static_cast<std::size_t>(kind)].size(); }
    int UnitsMade() const { return index; }
    std::size_t QueuedAt(int key) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void AddUnuseUI(UIHUDType kind, int n);
    void ShowNextUI(int key);
    void OnUIDelayDone(int key);
    void OnUIUnitDone(UIHUDBase& unit);

    static inline UIHUDManager* instance_ = nullptr;
    int index = 0;
    std::map<int, std::deque<std::unique_ptr<UIHUDParam>>> _posShowQueue;
    std::array<std::vector<engine::Ref<UIHUDBase>>, 2> _unuseList;
};

} // namespace game
