#include "ui/social/SocialRows.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"

namespace game {

std::string SocialRows::Sprite(const std::string& name) { return std::string(Atlas) + "#" + name; }

void SocialRows::ShowOne(const std::vector<engine::Ref<engine::GameObject>>& objects, int index)
{
    for (const engine::Ref<engine::GameObject>& object : objects)
        if (engine::GameObject* badge = object.Get())
            badge->SetActive(false);
    if (index >= 0 && index < static_cast<int>(objects.size()))
        if (engine::GameObject* badge = objects[static_cast<std::size_t>(index)].Get())
            badge->SetActive(true);
}

void SocialRows::ShowCount(engine::UILabel* label, int count)
{
    if (!label)
        return;
    label->GetGameObject().SetActive(count > 0);
    label->SetText(std::to_string(count));
}

} // namespace game
