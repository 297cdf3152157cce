/*
 * Keeps the registered battle services as a borrowed pointer, null until set and not deleted here.
 */
#include "rules/ai/AIRequestServices.h"

namespace game {

AIRequestServices* AIRequestServices::instance_ = nullptr;

AIRequestServices* AIRequestServices::Instance() { return instance_; }

void AIRequestServices::SetInstance(AIRequestServices* services) { instance_ = services; }

} // namespace game
