/*
 * Prints a node as "[2, 3] = 4", or "[2, 3] - 4" for a pass-only cell.
 */
#include "rules/board/MapNode.h"

#include "core/TextFormat.h"

namespace game {

std::string MapNode::ToString() const
{
    return TextFormat::Format(isPassOnly ? "{0} - {1}" : "{0} = {1}", position.ToString(), distance).text;
}

} // namespace game
