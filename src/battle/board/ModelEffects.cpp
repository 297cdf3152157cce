/*
 * Holds the process-wide pointer to the effects subsystem, null until SetInstance is given one.
 */
#include "battle/board/ModelEffects.h"

namespace game {

ModelEffects* ModelEffects::instance_ = nullptr;

ModelEffects* ModelEffects::Instance()
{
    return instance_;
}

void ModelEffects::SetInstance(ModelEffects* effects)
{
    instance_ = effects;
}

} // namespace game
