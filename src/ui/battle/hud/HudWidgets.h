#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "panels/QxEventListener.h"

#include <any>

namespace game::hud_widgets {

// Small widget steps the HUD's parts share.

inline void Show(engine::Ref<engine::GameObject>& object, bool show)
{
    if (engine::GameObject* found = object.Get(); found && found->ActiveSelf() != show)
        found->SetActive(show);
}

// Plays an effect object from its start: off, then on again.
inline void Restart(engine::Ref<engine::GameObject>& object)
{
    if (engine::GameObject* found = object.Get()) {
        found->SetActive(false);
        found->SetActive(true);
    }
}

// The listener parameter of a widget as an index, -1 when it holds none.
inline int ParameterOf(engine::GameObject& widget)
{
    if (const int* index = std::any_cast<int>(&QxEventListener::Get(widget)->parameter))
        return *index;
    return -1;
}

} // namespace game::hud_widgets
