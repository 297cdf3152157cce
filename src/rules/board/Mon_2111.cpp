/*
 * Places a scenery unit on its cell and passes units that move by to PasserStrike, with no regard
 * to side. CharPass is reached only between SetEvent and RemoveEvent, which must bind the same
 * method.
 */
#include "rules/board/Mon_2111.h"

#include "rules/board/Map.h"
#include "rules/board/PasserStrike.h"
#include "engine/core/Transform.h"

namespace game {

void Mon_2111::SetEvent()
{
    CharObject::SetEvent();
    onOtherMove.Subscribe(CharPosDelegate::Handler::Bind(this, &Mon_2111::CharPass));
}

void Mon_2111::RemoveEvent()
{
    onOtherMove.Unsubscribe(CharPosDelegate::Handler::Bind(this, &Mon_2111::CharPass));
    CharObject::RemoveEvent();
}

void Mon_2111::SetModel()
{
    CharObject::SetModel();
    if (engine::Transform* transform = root()) {
        // The root waits at its parent's origin until SetVisualPos puts it on a cell.
        transform->SetLocalPosition(glm::vec3(0.0f));
    }
    PasserStrike::DrawWithScenery(*this);
}

void Mon_2111::SetVisualPos(MapVector pos, float /*moveTime*/)
{
    const glm::vec3 world = Map::MapToWorldPoint(pos, volume);
    if (engine::Transform* transform = root()) {
        transform->SetLocalPosition({world.x, 0.0f, world.z});
    }
}

void Mon_2111::CharPass(CharObject* obj, MapVector /*from*/)
{
    if (obj) {
        PasserStrike::StrikePasser(*this, *obj);
    }
}

} // namespace game
