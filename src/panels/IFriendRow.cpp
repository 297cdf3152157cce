/*
 * Finds the friend row on or below an object and, failing that, lets the installed maker build
 * one.
 */
#include "panels/IFriendRow.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

namespace {
IFriendRow::Maker& TheMaker()
{
    static IFriendRow::Maker maker;
    return maker;
}
} // namespace

IFriendRow* IFriendRow::Find(engine::GameObject& object)
{
    for (engine::Component* component : object.GetComponentsInChildren<engine::Component>(true))
        if (auto* row = dynamic_cast<IFriendRow*>(component))
            return row;
    return nullptr;
}

void IFriendRow::InstallMaker(Maker maker) { TheMaker() = std::move(maker); }

IFriendRow* IFriendRow::In(engine::GameObject& slot)
{
    if (IFriendRow* row = Find(slot))
        return row;
    // An empty std::function tests false, so without a maker the result is null instead of a
    // thrown std::bad_function_call.
    return TheMaker() ? TheMaker()(slot) : nullptr;
}

} // namespace game
