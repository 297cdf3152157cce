#include "design/LoadingtipDataPacket.h"

namespace game {

void LoadingtipGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "lv_start"}, lv_start);
    v.Visit({.name = "lv_end"}, lv_end);
    v.Visit({.name = "type"}, type);
    v.Visit({.name = "text"}, text);
}

} // namespace game
