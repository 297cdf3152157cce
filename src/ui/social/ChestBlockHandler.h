#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
class Transform;
class UILabel;
class UISprite;
} // namespace engine

namespace game {

class ChestHandler;

// One unlock slot of the PvP chest screen: bought or locked, empty or
// holding a queued chest. The slot's widget takes the clicks while the slot
// is locked (to buy it) or holds a chest (to open it).
class ChestBlockHandler final : public engine::Component {
public:
    // Texts of section PANEL_PVP_REWARD.
    static constexpr int EmptyTitle = 3;
    static constexpr int EmptyHint = 4;
    static constexpr int SlotPrice = 5;
    // The use-number of one more slot's price.
    static constexpr int SlotPriceUseNumber = 48;
    static constexpr float FillSeconds = 0.5f;

    engine::Ref<ChestHandler> TreasureBox;
    engine::Ref<engine::GameObject> blockOpen, blockLock, fxUnlock;
    engine::Ref<engine::UILabel> lbTitle, lbOpen, lbLock;
    engine::Ref<engine::UISprite> spTitle;

    bool Unlock() const { return unlock_; }
    void SetInfo(std::uint8_t chestType, bool isOpen);
    void SetUnlock(bool unlock);
    void SetTime(const std::string& text, bool isTime, bool isCountDown);
    void SetPrice(const std::string& text);
    engine::Transform* TreasureBoxTrans() const;
    void PrepareFillVacancyAnim(const glm::vec3& worldPosition);
    void FillVacancyAnim();
    void EnabledLabel(bool on);
    void UnlockFx();
    // The slot takes clicks.
    bool Clickable() const;

private:
    void SetClickable(bool clickable);

    bool unlock_ = false;
};

} // namespace game
