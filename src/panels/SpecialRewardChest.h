#pragma once

#include "core/Task.h"
#include "engine/core/Ref.h"

namespace engine {
class UISprite;
} // namespace engine

namespace game {

class QXUIPlaysound;

// A list row's special-reward chest turning collectable: the closed and the
// open sprite both shown, the unlock sound, the open sprite jumping from
// scale 1 to `jumpScale` and settling at `onScale` (0.4 s each, after 0.2 s)
// while it fades in and the closed one fades out and hides (0.5 s). The
// routine ends after 1 s; the row then draws its Able look and gives the
// closed sprite its alpha back.
Task PlayChestTurningAble(engine::Ref<engine::UISprite> closed, engine::Ref<engine::UISprite> able,
                          engine::Ref<QXUIPlaysound> sound, float jumpScale, float onScale);

} // namespace game
