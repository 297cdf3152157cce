/*
 * Holds one plain pointer, null until set; the setter replaces it without deleting anything.
 */
#include "battle/HeroPrepareScreen.h"

namespace game {

HeroPrepareScreen* HeroPrepareScreen::instance_ = nullptr;

HeroPrepareScreen* HeroPrepareScreen::Instance() { return instance_; }

void HeroPrepareScreen::SetInstance(HeroPrepareScreen* screen) { instance_ = screen; }

} // namespace game
