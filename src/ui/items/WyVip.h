#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/UICloneable.h"
#include "panels/RowRefs.h"
#include "ui/items/WyVipMark.h"

#include <cstdint>

namespace engine {
class GameObject;
class UISprite;
}

namespace game {

// The game-hall edition's VIP badge beside a player's name: the level's icon
// (icon kind 25; a super VIP's icons follow the ordinary ones at + 10) and
// the yearly mark, hidden by scale. The three parts come from the template;
// a list's copy of a row finds them again in its own copy of the badge.
class WyVip final : public WyVipMark, public engine::UICloneable {
public:
    static constexpr int SuperVipIconOffset = 10;
    // The highest level the icon table is asked for: a larger level from
    // the server would overflow the icon id.
    static constexpr int MaxVipLevel = 1000;

    void SetInfo(bool isYear, bool isSuper, int vipLevel) override;
    engine::Component* CloneOnto(engine::GameObject& object) const override;

    engine::Ref<engine::GameObject> self;
    engine::Ref<engine::UISprite> spWyVipIcon;
    engine::Ref<engine::UISprite> spWyYearIcon;
    std::int32_t WyVipIconID = 0;

protected:
    void Start() override;

private:
    RowRefs clonedRefs_;
};

} // namespace game
