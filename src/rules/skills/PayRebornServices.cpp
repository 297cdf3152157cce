/*
 * Holds the one registered services object and keeps the revival offer in step with it: while
 * services are set, each offer builds a PayRebornAction carrying its killer and damage.
 */
#include "rules/skills/PayRebornServices.h"

#include "rules/board/PayRebornOffer.h"
#include "rules/skills/PayRebornAction.h"

namespace game {

PayRebornServices* PayRebornServices::instance_ = nullptr;

PayRebornServices* PayRebornServices::Instance()
{
    return instance_;
}

void PayRebornServices::SetInstance(PayRebornServices* services)
{
    // Only the pointer is kept, so pass null before the services are destroyed.
    instance_ = services;
    // A revival is offered only while somebody can be asked.
    if (!services) {
        PayRebornOffer::SetMaker(nullptr);
        return;
    }
    PayRebornOffer::SetMaker([](CharObject& unit, CharObject* killer, const Damage& damage) -> WyObjectActionPtr {
        auto action = std::make_shared<PayRebornAction>(&unit);
        action->SetKiller(killer);
        action->SetDamage(damage);
        return action;
    });
}

} // namespace game
