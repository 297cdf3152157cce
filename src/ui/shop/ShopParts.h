#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <type_traits>

namespace game {

// Shows or hides an optional template part: an object, or the object a
// component sits on. A template without the part leaves nothing to do.
template <class T>
void ShowPart(const engine::Ref<T>& part, bool active) {
    if (T* found = part.Get()) {
        if constexpr (std::is_same_v<T, engine::GameObject>) found->SetActive(active);
        else found->GetGameObject().SetActive(active);
    }
}

} // namespace game
