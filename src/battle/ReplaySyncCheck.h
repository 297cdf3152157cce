#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// Checks that the turn syncs recorded in a replay agree with each other
// before the replay is played: a client records only the passes it
// accepted, so in a file that is whole every player's passes come in turn
// order, each sync is stamped with the turn it syncs, each player's syncs
// have strictly rising turns, and the full syncs of one turn carry one
// check value. A file that breaks any of this
// was damaged or put together from other battles; it is refused whole, the
// fault naming the turn, rather than played into a false "in step" or a
// wait without end.
//
// Frames are the recorded fight passes (message 7 from its id on); frames
// too short for their head or payload are left to the pass decoder, which
// refuses them when they are played.
class ReplaySyncCheck {
public:
    static bool Check(const std::vector<std::vector<std::uint8_t>>& frames, std::string& error);
};

} // namespace game
