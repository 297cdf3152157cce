/*
 * Maps a sound row's two columns to its fields.
 */
#include "design/AudioDataPacket.h"

namespace game {

void AudioGameData::VisitFields(DesignFieldVisitor& v) {
    v.Visit({.name = "sename"}, sename);
    v.Visit({.name = "volume"}, volume);
}

} // namespace game
