/*
 * Keeps one unowned pointer to the registered speaker lookup, null until SetInstance sets it.
 */
#include "panels/TutorialSpeakers.h"

namespace game {

TutorialSpeakers* TutorialSpeakers::instance_ = nullptr;

TutorialSpeakers* TutorialSpeakers::Instance() { return instance_; }

void TutorialSpeakers::SetInstance(TutorialSpeakers* speakers) { instance_ = speakers; }

} // namespace game
