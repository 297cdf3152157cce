/*
 * Holds the activities in one flat list and answers each query with a linear scan. Records are
 * shared pointers, so a caller keeping a result sees later updates, and a removed record lives on
 * while somebody holds it. Ids are not checked for duplicates on adding: lookups return the first
 * match, while removal erases every match.
 */
#include "player/social/ManagerActivity.h"

#include "engine/core/RandomSource.h"
#include "player/profile/FunctionStateManager.h"

#include <algorithm>

namespace game {

ManagerActivity& ManagerActivity::Instance()
{
    static ManagerActivity instance;
    return instance;
}

void ManagerActivity::AddItem(ActivityPtr item)
{
    // Dropping null here lets all the scans below dereference entries without a check.
    if (item)
        _activitiyList.push_back(std::move(item));
}

void ManagerActivity::RemoveItem(std::int32_t id)
{
    std::erase_if(_activitiyList, [id](const ActivityPtr& item) { return item->ID == id; });
}

void ManagerActivity::Clear() { _activitiyList.clear(); }

ManagerActivity::ActivityPtr ManagerActivity::GetItem(std::int32_t id) const
{
    for (const ActivityPtr& item : _activitiyList) {
        if (item->ID == id)
            return item;
    }
    return nullptr;
}

std::vector<ManagerActivity::ActivityPtr> ManagerActivity::GetListPostType(std::int32_t type) const
{
    std::vector<ActivityPtr> list;
    for (const ActivityPtr& item : _activitiyList) {
        if (item->InActivityTime && item->Post == type)
            list.push_back(item);
    }
    return list;
}

std::vector<ManagerActivity::ActivityPtr> ManagerActivity::GetImpactListPostType(std::int32_t type,
                                                                                 bool isImpact) const
{
    std::vector<ActivityPtr> list;
    for (const ActivityPtr& item : _activitiyList) {
        if (item->InActivityTime && item->Post == type && item->Impact == isImpact)
            list.push_back(item);
    }
    return list;
}

int ManagerActivity::GetCount(std::int32_t type, bool isImpact) const
{
    // Board 0 ignores isImpact as well as the running state; other boards count running records
    // whose Impact equals isImpact.
    if (type == 0)
        return static_cast<int>(_activitiyList.size());
    return static_cast<int>(GetImpactListPostType(type, isImpact).size());
}

ManagerActivity::ActivityPtr ManagerActivity::GetActivityImpactID(std::int32_t thentype, std::int32_t id) const
{
    for (const ActivityPtr& item : _activitiyList) {
        if (item->HasAction(thentype, id))
            return item;
    }
    return nullptr;
}

ManagerActivity::ActivityPtr ManagerActivity::GetGuideAct() const
{
    // Until the tutorial is done this returns the fixed activity even if it is not running, and
    // null if the server has not sent it.
    if (!FunctionStateManager::Instance().CheckFunctionTutorial(GuideTutorial))
        return GetItem(ACTIVITY_DEFINE_TUTORIAL_ONE);
    std::vector<ActivityPtr> open;
    for (const ActivityPtr& item : _activitiyList) {
        if (item->InActivityTime && !item->Impact && item->Adv != 0)
            open.push_back(item);
    }
    if (open.empty())
        return nullptr;
    // Orders 3, 1, 0, 1 leave 3, 1, 1 after the filter above; the lowest is 1, so the draw is
    // between two records. A negative order passes the non-zero test and sorts first.
    std::stable_sort(open.begin(), open.end(), [](const auto& a, const auto& b) { return a->Adv < b->Adv; });
    // Copied out because the erase below moves entries around, including the front one.
    const std::int32_t lowest = open.front()->Adv;
    std::erase_if(open, [lowest](const ActivityPtr& item) { return item->Adv != lowest; });
    return GetRandomAct(open);
}

ManagerActivity::ActivityPtr ManagerActivity::GetRandomAct(const std::vector<ActivityPtr>& activities) const
{
    if (activities.empty())
        return nullptr;
    // The indexing relies on Range leaving out its upper bound: three records need an index from 0
    // to 2.
    engine::RandomSource& source = random_ ? *random_ : engine::RandomSource::Shared();
    return activities[static_cast<std::size_t>(source.Range(0, static_cast<int>(activities.size())))];
}

} // namespace game
