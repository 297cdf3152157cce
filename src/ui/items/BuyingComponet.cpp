/*
 * Writes two prices, arranges their buttons by which of them apply, and shows or hides the whole
 * block. SetPrice only stores and writes the values; SetActive reads them to place the buttons
 * before it changes visibility, so prices come first. Showing normally starts a fade kept in
 * fade_, so that a later call can stop it.
 */
#include "ui/items/BuyingComponet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace game {

std::string BuyingComponet::PriceText(int price) {
    // Single digits (and negative prices) are padded so that the price
    // stands where a two-digit one would.
    return price < 10 ? "  " + std::to_string(price) : std::to_string(price);
}

void BuyingComponet::SetPrice(int money, int gold) {
    moneyPrice_ = money;
    goldPrice_ = gold;
    if (engine::UILabel* label = _lbMoney.Get()) label->SetText(PriceText(money));
    if (engine::UILabel* label = _lbGold.Get()) label->SetText(PriceText(gold));
}

void BuyingComponet::PlaceButtons() {
    // A price of 0 still shows its button; only negative ones hide it.
    const bool showGold = goldPrice_ >= 0;
    const bool showMoney = moneyPrice_ >= 0;
    engine::GameObject* gold = _btnGold.Get();
    engine::GameObject* money = _btnMoney.Get();
    if (gold) gold->SetActive(showGold);
    if (money) money->SetActive(showMoney);
    // Both positions are written again because an earlier single price may have left one button in
    // the middle.
    if (showGold && showMoney) {
        if (gold) gold->GetTransform().SetLocalPosition(_oldGoldPos);
        if (money) money->GetTransform().SetLocalPosition(_oldMoneyPos);
    } else if (showGold || showMoney) {
        // With the default places at x -140 and 140 this gives x 0.
        const glm::vec3 middle = (_oldMoneyPos + _oldGoldPos) * 0.5f;
        engine::GameObject* alone = showGold ? gold : money;
        if (alone) alone->GetTransform().SetLocalPosition(middle);
    }
}

float BuyingComponet::GroupAlpha() const {
    if (auto* panel = GetGameObject().GetComponent<engine::UIPanel>()) return panel->Alpha();
    if (auto* widget = GetGameObject().GetComponent<engine::UIWidget>()) return widget->Alpha();
    return 1.0f;
}

void BuyingComponet::SetGroupAlpha(float alpha) {
    // A panel takes precedence over a widget when the object has both.
    if (auto* panel = GetGameObject().GetComponent<engine::UIPanel>())
        panel->SetAlpha(alpha);
    else if (auto* widget = GetGameObject().GetComponent<engine::UIWidget>())
        widget->SetAlpha(alpha);
}

void BuyingComponet::SetActive(bool active) {
    PlaceButtons();
    engine::GameObject& block = GetGameObject();
    engine::TweenManager& tweens = engine::TweenManager::Default();
    if (tweens.PlayingTargetCount(&block.GetTransform()) > 0 || tweens.PlayingTargetCount(&block) > 0) {
        block.SetActive(active);
        return;
    }
    if (!active) {
        block.SetActive(false);
        return;
    }
    block.SetActive(true);
    // The earlier fade is stopped before alpha drops to 0.1; otherwise two tweens could write the
    // same value.
    if (fade_) fade_->Kill();
    SetGroupAlpha(0.1f);
    fade_ = engine::ObjectTweens::Alpha(block, 1.0f, FadeSeconds);
}

} // namespace game
