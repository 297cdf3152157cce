/*
 * Holds the one registered services pointer without owning it; it is null until SetInstance is
 * called.
 */
#include "rules/ai/TutorialServices.h"

namespace game {

TutorialServices* TutorialServices::instance_ = nullptr;

TutorialServices* TutorialServices::Instance() { return instance_; }

void TutorialServices::SetInstance(TutorialServices* services) { instance_ = services; }

} // namespace game
