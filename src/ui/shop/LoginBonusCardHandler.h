#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}

namespace game {

class RuneListHandler;
class WeaponCardHandler;

// A card of the login-bonus kind: a back ("Card back", "RuneCard0") or its
// face ("Card back2") with a weapon card, a rune icon or an item with its
// name and amount, and the marks of a chosen card (a weapon's in its
// rarity's frame) and of one that was not chosen.
class LoginBonusCardHandler final : public engine::Component {
public:
    engine::Ref<engine::GameObject> _btnLoginBonusCard;
    engine::Ref<engine::UISprite> _spCard;
    engine::Ref<WeaponCardHandler> _weaponHandler;
    engine::Ref<RuneListHandler> _runeHandler;
    engine::Ref<engine::GameObject> _itemObj;
    engine::Ref<engine::UISprite> _spItem;
    engine::Ref<engine::UILabel> _lbItem;
    engine::Ref<engine::GameObject> _choice;
    engine::Ref<engine::UISprite> _choiceWeapon;
    engine::Ref<engine::GameObject> _choiceOther;
    engine::Ref<engine::GameObject> UnSelectWeapon;
    engine::Ref<engine::UISprite> lbUnSelectWeapon;
    engine::Ref<engine::GameObject> UnSelectOther;

    std::int32_t RewardType() const { return rewardType_; }
    std::int32_t RewardID() const { return rewardID_; }
    std::int32_t RewardNum() const { return rewardNum_; }
    void RewardType(std::int32_t value) { rewardType_ = value; }
    void RewardID(std::int32_t value) { rewardID_ = value; }
    void RewardNum(std::int32_t value) { rewardNum_ = value; }

    void InitHandler();
    void SetReardInfo(std::int32_t rewardType, std::int32_t rewardID, std::int32_t rewardNum);
    void ShowContent();
    void ShowCardBack();
    void ShowCardBackRune();
    void HideCardBack();
    void Hide();
    void SetChioce(bool isChoice, bool hideUnSelect);
    void SetCardbackState(bool enable);
    // A rune's record rarity (0 without one); any other card the weapon card's.
    int Rarity() const;

private:
    void UpdateContent();
    void SetCardSprite(const char* name);

    std::int32_t rewardType_ = 0;
    std::int32_t rewardID_ = 0;
    std::int32_t rewardNum_ = 0;
};

} // namespace game
