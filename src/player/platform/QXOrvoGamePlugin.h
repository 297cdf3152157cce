#pragma once

// The publisher plug-in is one class, with the scenes (which use it below the
// player data): include "scenes/QXOrvoGamePlugin.h". This header only keeps
// code written against its old place building.
#include "scenes/QXOrvoGamePlugin.h"
