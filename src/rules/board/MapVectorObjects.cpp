// The directions between units' footprints; the corner cell is the one with
// the smallest x and y, and a footprint spans volume cells on each axis.
#include "rules/board/BaseObject.h"
#include "rules/board/MapVector.h"

namespace game {

namespace {

int SideOfSpan(int value, int first, int volume)
{
    if (value < first) {
        return -1;
    }
    return value > first + volume - 1 ? 1 : 0;
}

int Apart(int delta, int fromVolume, int toVolume)
{
    if (delta > 0 && delta >= fromVolume) {
        return 1;
    }
    return delta < 0 && -delta >= toVolume ? -1 : 0;
}

} // namespace

MapVector MapVector::LineDirection(const BaseObject& fromObj, MapVector to)
{
    const MapVector corner = fromObj.chessPosition;
    return {SideOfSpan(to.x, corner.x, fromObj.volume), SideOfSpan(to.y, corner.y, fromObj.volume)};
}

MapVector MapVector::LineDirection(const BaseObject& from, const BaseObject& to)
{
    const MapVector delta = to.chessPosition - from.chessPosition;
    return {Apart(delta.x, from.volume, to.volume), Apart(delta.y, from.volume, to.volume)};
}

} // namespace game
