#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "panels/EquipmentWidgets.h"

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
class UILabel;
class UISprite;
} // namespace engine

namespace game {

// The rune item: picture on a slot background, name (full or a short rarity
// title), description, owned count, a needed-level text, a shadow and, for
// unique runes, a flowing highlight. It is the icon of the rune screens, the
// slot of a rune page and the rune of the item detail screen.
class RuneListHandler : public RuneItemView {
public:
    enum class NameFormat { Hidden = 0, Shorten = 1, Full = 2 };

    engine::Ref<engine::UILabel> runeLabelID;
    engine::Ref<engine::UILabel> runeLabelCount;
    engine::Ref<engine::UILabel> runeLabelName1;
    engine::Ref<engine::UILabel> runeLabelName2;
    engine::Ref<engine::UILabel> lbNeedLv;
    engine::Ref<engine::UISprite> runeSprite;
    engine::Ref<engine::UISprite> spRuneBack;
    engine::Ref<engine::GameObject> runeFlow;
    engine::Ref<engine::UISprite> runeShadow;

    static constexpr engine::Color darkCard{0.4f, 0.4f, 0.4f, 1.0f};
    static constexpr engine::Color EnabledTint = engine::Color::FromBytes(112, 119, 166, 255);
    static constexpr engine::Color DisabledTint = engine::Color::FromBytes(183, 122, 122, 255);
    static constexpr const char* Atlas = "art/atlas/equip.json#";

    int RuneID() const override { return _runeID; }
    int RuneCount() const override { return _runeCount; }
    int Rarity() const { return _rarity; }
    engine::GameObject* RuneFlow() const { return runeFlow.Get(); }

    void SetRuneID(int id, int count, EnumRuneDisplayMode mode, eShowType type) override;
    void SetRuneCount(int count) override;
    void SetNameShow(bool state);
    void SetNameShow(NameFormat format);
    void SetDescriptionShow(bool state);
    void SetCountShow(bool state);
    void SetNeedLv(bool state, const std::string& text);
    // 0 locked, 1 open, 2 locked gold slot, 3 open gold slot; others open.
    void SetRuneSlotType(std::uint8_t type);
    static const char* SlotSprite(std::uint8_t type);
    void SetBackColor(const engine::Color& c);
    void SetColor(const engine::Color& c);
    // The picture grows to scale 1 over 0.2 s and the shadow shows after it;
    // false puts both at rest at once.
    void ShowRuneAnime(bool isShow);
    void SetActive(bool active);
    void InitClickEvent();
    void OnClick();

    static constexpr float AnimeSeconds = 0.2f;

protected:
    void Awake() override;

private:
    void Clear();

    int _runeID = 0;
    int _runeCount = 0;
    int _rarity = 0;
    eShowType _showType = eShowType::INFO;
};

} // namespace game
