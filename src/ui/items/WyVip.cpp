/*
 * Draws a player's VIP badge: SetInfo switches the root by level, picks the icon id and scales the
 * yearly mark, while CloneOnto and Start let a list's copy work on its own parts.
 */
#include "ui/items/WyVip.h"

#include "design/IconDefineDataPacket.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UISprite.h"
#include "panels/PanelBase.h"

#include <algorithm>

namespace game {

engine::Component* WyVip::CloneOnto(engine::GameObject& object) const
{
    auto* copy = object.AddComponent<WyVip>();
    const engine::Transform& root = GetTransform();
    copy->clonedRefs_.Copy(root, self, copy->self);
    copy->clonedRefs_.Copy(root, spWyVipIcon, copy->spWyVipIcon);
    copy->clonedRefs_.Copy(root, spWyYearIcon, copy->spWyYearIcon);
    copy->WyVipIconID = WyVipIconID;
    return copy;
}

void WyVip::Start() { clonedRefs_.Resolve(GetTransform()); }

void WyVip::SetInfo(bool isYear, bool isSuper, int vipLevel)
{
    // A copy filled before its first frame finds its parts first.
    clonedRefs_.Resolve(GetTransform());
    engine::GameObject* root = self.Get();
    engine::UISprite* icon = spWyVipIcon.Get();
    engine::UISprite* year = spWyYearIcon.Get();
    // Without all three parts nothing is changed, not even the root's visibility.
    if (!root || !icon || !year)
        return;
    root->SetActive(vipLevel > 0);
    if (vipLevel < 1)
        return;
    const int level = std::min(vipLevel, MaxVipLevel);
    // Level 3 gives icon 3, or 13 for a super VIP; level 5000 is cut to 1000 first, giving 1000 or
    // 1010.
    WyVipIconID = isSuper ? level + SuperVipIconOffset : level;
    PanelBase::SetUIIcon(icon, IconDefineGameData::ICON_DEF_Wy_VIP, WyVipIconID);
    const float scale = isYear ? 1.0f : 0.0f;
    year->GetGameObject().GetTransform().SetLocalScale({scale, scale, scale});
}

} // namespace game
