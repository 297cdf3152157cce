#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class TweenComponent;
class UILabel;
class UISprite;
}

namespace game {

class HeroBigHandler;
class RuneListHandler;
class WeaponCardHandler;
class WeaponSmallHandler;

// A simpler reward card kept beside the reward reveal: a back, a front and
// a glow over a hero card, a big or a small weapon, a rune entry or an item
// group (icon, name, count). No screen fills it in code; templates and
// animations call its operations. Every part is optional.
class RewardHandler final : public engine::Component {
public:
    engine::Ref<engine::GameObject> cardBack;
    engine::Ref<engine::GameObject> cardFront;
    engine::Ref<engine::GameObject> cardFx;
    engine::Ref<engine::TweenComponent> cardFxTween;
    engine::Ref<HeroBigHandler> heroBig;
    engine::Ref<WeaponCardHandler> weaponBig;
    engine::Ref<WeaponSmallHandler> weaponSmall;
    engine::Ref<RuneListHandler> runeList;
    engine::Ref<engine::GameObject> OtherReward;
    engine::Ref<engine::UISprite> Sprite_RewardPic;
    engine::Ref<engine::UILabel> Label_name;
    // The count is part of the name ("{0} x {1}"); this label is never written.
    engine::Ref<engine::UILabel> Label_count;

    // The back alone.
    void ShowCardBack();
    // The glow, its animation played from the start.
    void ShowCardFx();
    // The front instead of the back; a weapon card brings a front of its own.
    void ShowCardFront(int rewardType);
    // Fills the card for a reward and turns it to its front.
    void SetInfo(int type, int id, int count);

private:
    // Shows the one content part of a reward and hides the others.
    void ShowOnly(const engine::GameObject* part);
};

} // namespace game
