/*
 * Keeps one process-wide maker, which SetMaker replaces and GetMoveAction calls for each requested
 * move. Callers must be ready for null, as a move asked for before a maker is set is logged and
 * dropped.
 */
#include "rules/board/MoveActionBase.h"

#include "core/Log.h"

namespace game {

namespace {

MoveActionBase::Maker& InstalledMaker()
{
    static MoveActionBase::Maker maker;
    return maker;
}

} // namespace

void MoveActionBase::SetMaker(Maker maker)
{
    InstalledMaker() = std::move(maker);
}

std::shared_ptr<MoveActionBase> MoveActionBase::GetMoveAction(MoveType type, CharObject* obj)
{
    const Maker& maker = InstalledMaker();
    if (!maker) {
        Log::Error("no move actions are installed; move {0} is dropped", static_cast<int>(type));
        return nullptr;
    }
    return maker(type, obj);
}

} // namespace game
