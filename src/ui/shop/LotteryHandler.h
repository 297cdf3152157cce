#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
class UILabel;
class UISprite;
class UIWidget;
}

namespace game {

class RuneListHandler;
class WeaponSmallHandler;

// One card of the lottery board: a weapon as its small icon, a rune as its
// rune icon, any other reward as an icon with its amount; a highlight frame
// shown at once or faded out.
class LotteryHandler final : public engine::Component {
public:
    static constexpr float HighlightFade = 0.3f;

    engine::Ref<WeaponSmallHandler> _weaponHandler;
    engine::Ref<RuneListHandler> _runeHandler;
    engine::Ref<engine::UISprite> _spItem;
    engine::Ref<engine::UILabel> _lbCount;
    std::vector<engine::Ref<engine::GameObject>> _fxItem;
    engine::Ref<engine::GameObject> _choice;

    std::int32_t RewardType = 0;
    std::int32_t RewardID = 0;
    std::int32_t RewardNum = 0;

    void SetReardInfo(std::int32_t rewardType, std::int32_t rewardID, std::int32_t rewardNum);
    // True: the highlight at once; false: the shown highlight fades out.
    void SetChioce(bool type);
    bool Fading() const { return fade_ && fade_->IsActive(); }

private:
    void Fill();
    std::vector<engine::Ref<engine::UIWidget>> choiceSprites;
    bool collected_ = false;
    engine::TweenHandle fade_;
};

} // namespace game
