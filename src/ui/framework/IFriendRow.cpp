/*
 * Searches an object and its children for the first component that also implements IFriendRow, and
 * gives null if none does.
 */
#include "ui/framework/IFriendRow.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

IFriendRow* IFriendRow::Find(engine::GameObject& object)
{
    for (engine::Component* component : object.GetComponentsInChildren<engine::Component>(true))
        if (auto* row = dynamic_cast<IFriendRow*>(component))
            return row;
    return nullptr;
}

} // namespace game
