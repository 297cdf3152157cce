#pragma once

#include "engine/core/Ref.h"
#include "panels/EquipmentWidgets.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class TweenAlpha;
class UILabel;
class UISprite;
class Tween;
} // namespace engine

namespace game {

// One PvP reward chest: its box (closed, or open and bobbing with the
// can-open effect), its name, lock, time and price texts and the count-down
// effect. Its owners (the PvP chest screen, the lobby's match page, the
// chest drag item) redraw it whenever their data may have changed.
class ChestHandler final : public ChestView {
public:
    // Texts of section PANEL_PVP_REWARD.
    static constexpr int EmptyName = 2;
    static constexpr int LockedText = 6;
    static constexpr int WaitingText = 9;
    // Icon type of the chest shapes.
    static constexpr int ChestIcon = 26;
    static constexpr float BobHeight = 10.0f;
    static constexpr float BobSeconds = 1.0f;

    engine::Ref<engine::UISprite> spTreasureBox;
    engine::Ref<engine::UILabel> lbLock, lbTime, lbPrice, lbName;
    engine::Ref<engine::GameObject> spTime;
    engine::Ref<engine::GameObject> canOpenFxSource, fxCountDown;
    engine::Ref<engine::TweenAlpha> tweenCountDown;
    // The can-open effect made from its source when the widget wakes.
    engine::Ref<engine::GameObject> canOpenFx;
    bool hasSetDefaultBoxPos = false;
    glm::vec3 defaultBoxPos{0.0f};

    std::uint8_t ChestType() const override { return chestType_; }
    void ChestType(std::uint8_t type) { chestType_ = type; }
    std::int32_t Price() const { return price_; }
    void Price(std::int32_t price) { price_ = price; }

    void SetInfo(std::uint8_t chestType, EnumChestState state) override;
    void SetTime(const std::string& text, bool isTime, bool isCountDown);
    void SetPrice(const std::string& text);
    // The box bobs (the chest is ready to open).
    bool IsBobbing() const;

protected:
    void Awake() override;

private:
    void StartBob();
    void StopBob();

    std::uint8_t chestType_ = 0;
    std::int32_t price_ = 0;
    std::shared_ptr<engine::Tween> bob_;
};

} // namespace game
