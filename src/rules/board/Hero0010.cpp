/*
 * Gives the hero its hiding buff when it collides with a hideout that it created itself, and takes
 * the buff away after a move that leaves it on no such hideout. SetEvent hooks both handlers to
 * the unit's events and RemoveEvent unhooks them in reverse order around the base class. Both
 * handlers ask IsVaildHide, so gaining and losing the buff follow one rule.
 */
#include "rules/board/Hero0010.h"

#include "rules/board/ChessFactory.h"

namespace game {

void Hero0010::SetEvent()
{
    CharObject::SetEvent();
    onCollideChar.Subscribe(CharDelegata::Handler::Bind(this, &Hero0010::OnCollide));
    onSelfMove.Subscribe(PosDelegate::Handler::Bind(this, &Hero0010::OnSelfMove));
}

void Hero0010::RemoveEvent()
{
    // Bind builds a new handler here, so it must name the same object and method as in SetEvent to
    // match.
    onCollideChar.Unsubscribe(CharDelegata::Handler::Bind(this, &Hero0010::OnCollide));
    onSelfMove.Unsubscribe(PosDelegate::Handler::Bind(this, &Hero0010::OnSelfMove));
    CharObject::RemoveEvent();
}

bool Hero0010::IsVaildHide(const CharObject* target) const
{
    // The null test comes first because the other tests read the target.
    return target && (target->dataID() == HideoutA || target->dataID() == HideoutB) && target->creater() == this;
}

void Hero0010::OnCollide(CharObject* target)
{
    if (IsVaildHide(target)) {
        AddBuff(HidingBuff, this);
    }
}

void Hero0010::OnSelfMove(MapVector /*from*/)
{
    if (!chessFactory()) {
        return;
    }
    // The last unit on the cell decides, as every client walks the same list.
    bool hidden = false;
    for (const CharObject* unit : chessFactory()->GetCharObjsByPos(chessPosition)) {
        hidden = IsVaildHide(unit);
    }
    if (!hidden) {
        RemoveBuff(HidingBuff, -1);
    }
}

} // namespace game
