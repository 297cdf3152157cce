#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace engine {
class GameObject;
class UILabel;
template <typename T>
class ValueTween;
} // namespace engine

namespace game {

// The price block under an item that can be bought: a money button and a
// gold button with their prices. A price below 0 hides its button; a lone
// button stands in the middle between the two usual places. The block only
// shows prices: its screen binds the buttons and hides it when nothing is
// for sale.
class BuyingComponet : public engine::Component {
public:
    engine::Ref<engine::GameObject> _btnMoney;
    engine::Ref<engine::UILabel> _lbMoney;
    engine::Ref<engine::GameObject> _btnGold;
    engine::Ref<engine::UILabel> _lbGold;
    glm::vec3 _oldMoneyPos{-140.0f, 0.0f, 0.0f};
    glm::vec3 _oldGoldPos{140.0f, 0.0f, 0.0f};

    int MoneyPrice() const { return moneyPrice_; }
    int GoldPrice() const { return goldPrice_; }

    // Stores the prices and writes the labels; the buttons are placed by the
    // next SetActive.
    void SetPrice(int money, int gold);
    void SetGoldPriceOnly(int gold) { SetPrice(-1, gold); }
    void SetMoneyPriceOnly(int money) { SetPrice(money, -1); }
    // Places the buttons, then hides the block at once or shows it fading in
    // from alpha 0.1 to 1 over 0.8 s (only shown, without a fade, while
    // another tween moves the block).
    void SetActive(bool active);

    // How a price is written: below 10 with two spaces before it.
    static std::string PriceText(int price);

    static constexpr float FadeSeconds = 0.8f;

private:
    void PlaceButtons();
    void SetGroupAlpha(float alpha);
    float GroupAlpha() const;

    int moneyPrice_ = -1;
    int goldPrice_ = -1;
    std::shared_ptr<engine::ValueTween<float>> fade_;
};

} // namespace game
