/*
 * Hands an activity row's fields to whichever visitor is passed in, texts first and then the
 * integer settings.
 */
#include "design/ActivityDataPacket.h"

namespace game {

void ActivityGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "name"}, name);
    v.Visit({.name = "comment"}, comment);
    v.Visit({.name = "showflag"}, showflag);
    v.Visit({.name = "gopanel"}, gopanel);
    v.Visit({.name = "gohero"}, gohero);
    v.Visit({.name = "ificon"}, ificon);
}

} // namespace game
