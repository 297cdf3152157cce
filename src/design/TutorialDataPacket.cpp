/*
 * Binds the fields of a tutorial step to their columns; `group` and `type` are marked required,
 * and `group` is also the key by which the packet gathers steps.
 */
#include "design/TutorialDataPacket.h"

namespace game {

void TutorialGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "group", .isRequired = true}, group);
    v.Visit({.name = "Platform"}, Platform);
    v.Visit({.name = "type", .isRequired = true}, type);
    v.Visit({.name = "cmd"}, cmd);
    v.Visit({.name = "ui"}, ui);
    v.Visit({.name = "parm"}, parm);
    v.Visit({.name = "text"}, text);
    v.Visit({.name = "direction"}, direction);
    v.Visit({.name = "posX"}, posX);
    v.Visit({.name = "posY"}, posY);
    v.Visit({.name = "scaleX"}, scaleX);
    v.Visit({.name = "scaleY"}, scaleY);
}

} // namespace game
