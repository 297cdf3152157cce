#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/templates/TemplateLibrary.h"

#include <string>
#include <vector>

namespace game::hero_prepare {

// The items of a page of the preparation screen: the template's own item,
// then a copy of `part` under each further place, at its origin.
template <class Item>
std::vector<engine::Ref<Item>> MakeSlots(Item* model, const std::vector<engine::Ref<engine::GameObject>>& roots,
                                         const char* part)
{
    std::vector<engine::Ref<Item>> made;
    for (std::size_t i = 0; i < roots.size(); ++i) {
        Item* slot = model;
        if (i > 0) {
            slot = nullptr;
            engine::GameObject* copy =
                model && roots[i] ? engine::TemplateLibrary::Shared().Instantiate(part, &roots[i]->GetTransform())
                                  : nullptr;
            if (copy) {
                copy->SetLayer(model->GetGameObject().Layer());
                copy->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
                copy->SetName(model->GetGameObject().Name() + std::to_string(i));
                slot = copy->GetComponent<Item>();
            }
        }
        made.emplace_back(slot);
    }
    return made;
}

} // namespace game::hero_prepare
