/*
 * Answers board queries by linear scans over two lists of raw pointers, and passes move and kill
 * events to the units. AddCharObject gives a unit to owned_ and puts its pointer in both lists;
 * RemoveByID takes the pointers out again but leaves the ownership. Results follow list order, and
 * whether dead units count differs from query to query. Both reports walk a copy of the unit list,
 * so a handler may change the real one while events go out.
 */
#include "rules/board/ChessFactory.h"

#include <algorithm>

#include "rules/board/BoardSearch.h"
#include "rules/board/CharObject.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/LayerMask.h"

namespace game {

ChessFactory::ChessFactory() = default;

engine::Transform* ChessFactory::GetContainer()
{
    // Without an engine there is no scene to hang visuals on, so callers must be ready for null.
    if (!engine::Engine::Exists()) {
        return nullptr;
    }
    if (!container_) {
        container_ = engine::GameObject::Create("ChessContainer");
        container_->SetLayer(engine::LayerMask::NameToLayer("Game"));
    }
    return &container_->GetTransform();
}
// Members die in reverse order of declaration, so owned_ would go before processor_ and leave
// queued actions naming destroyed objects. Clearing the executor by hand puts the two in the right
// order.
ChessFactory::~ChessFactory()
{
    // No action may run, or be torn down, after the objects it names.
    processor_.Clear();
}

CharObject* ChessFactory::AddCharObject(std::unique_ptr<CharObject> unit)
{
    // Taken before the move, which leaves unit empty. It must not be null, as the queries
    // dereference every listed pointer.
    CharObject* raw = unit.get();
    owned_.push_back(std::move(unit));
    baseList_.push_back(raw);
    charList_.push_back(raw);
    return raw;
}

// Has no test for death, so a dead unit still on the object list is found here, though
// GetCharObjsByPos skips it.
std::vector<BaseObject*> ChessFactory::GetObjectsByPos(MapVector pos) const
{
    std::vector<BaseObject*> found;
    std::copy_if(baseList_.begin(), baseList_.end(), std::back_inserter(found),
                 [pos](const BaseObject* obj) { return obj->IsOnPosition(pos); });
    return found;
}

std::vector<CharObject*> ChessFactory::GetCharObjsByPos(MapVector pos) const
{
    std::vector<CharObject*> found;
    std::copy_if(charList_.begin(), charList_.end(), std::back_inserter(found),
                 [pos](const CharObject* unit) { return !unit->isDead() && unit->IsOnPosition(pos); });
    return found;
}

std::vector<CharObject*> ChessFactory::GetColliderChar(MapVector pos) const
{
    // Starts from the living units on the cell, so a dead unit never blocks, then drops those
    // whose status turns collision off.
    std::vector<CharObject*> found = GetCharObjsByPos(pos);
    found.erase(std::remove_if(found.begin(), found.end(),
                               [](const CharObject* unit) { return unit->IsStatusNoCollision(); }),
                found.end());
    return found;
}

BaseObject* ChessFactory::GetObjectByID(int targetID) const
{
    const auto it = std::find_if(baseList_.begin(), baseList_.end(),
                                 [targetID](const BaseObject* obj) { return obj->objID == targetID; });
    return it == baseList_.end() ? nullptr : *it;
}

std::vector<CharObject*> ChessFactory::GetObjectsByTeam(int teamID) const
{
    std::vector<CharObject*> found;
    std::copy_if(charList_.begin(), charList_.end(), std::back_inserter(found),
                 [teamID](const CharObject* unit) { return unit->ownTeamID() == teamID; });
    return found;
}

std::vector<CharObject*> ChessFactory::GetHeroByPID(std::uint32_t playerID) const
{
    std::vector<CharObject*> found;
    std::copy_if(charList_.begin(), charList_.end(), std::back_inserter(found), [playerID](const CharObject* unit) {
        return unit->isHero() && unit->ownPlayerID() == playerID;
    });
    return found;
}

std::vector<CharObject*> ChessFactory::GetObjectsByTag(int tag) const
{
    std::vector<CharObject*> found;
    std::copy_if(charList_.begin(), charList_.end(), std::back_inserter(found),
                 [tag](const CharObject* unit) { return !unit->isDead() && unit->chessTag == tag; });
    return found;
}

// Searches from the front of the list on each call, so repeated calls on an unchanged board give
// the same unit. Computer-controlled and dead units are passed over.
CharObject* ChessFactory::FindNextPlayer(std::uint32_t playerID, std::uint32_t type) const
{
    for (CharObject* unit : charList_) {
        if (!unit->isAIControl && !unit->isDead() && unit->isCharType(type) && unit->ownPlayerID() == playerID) {
            return unit;
        }
    }
    return nullptr;
}

CharObject* ChessFactory::FindNextEnemy(std::uint32_t playerID, std::uint32_t type) const
{
    for (CharObject* unit : charList_) {
        // Compares owner ids and not teams: any unit whose owner id differs from playerID passes
        // this test.
        if (!unit->isAIControl && !unit->isDead() && unit->isCharType(type) && unit->ownPlayerID() != playerID) {
            return unit;
        }
    }
    return nullptr;
}

BaseObject* ChessFactory::RemoveByID(int targetID)
{
    BaseObject* object = nullptr;
    CharObject* unit = nullptr;
    // A unit stands in both lists and any other object only in baseList_, so each list is searched
    // on its own.
    const auto objectIt = std::find_if(baseList_.begin(), baseList_.end(),
                                       [targetID](const BaseObject* obj) { return obj->objID == targetID; });
    if (objectIt != baseList_.end()) {
        object = *objectIt;
        baseList_.erase(objectIt);
    }
    const auto unitIt = std::find_if(charList_.begin(), charList_.end(),
                                     [targetID](const CharObject* u) { return u->objID == targetID; });
    if (unitIt != charList_.end()) {
        unit = *unitIt;
        charList_.erase(unitIt);
    }
    return unit ? unit : object;
}

void ChessFactory::ReportCharMove(CharObject* obj, MapVector from, bool finalStep)
{
    // Reactions may add or remove units, which would invalidate iterators into charList_. A unit
    // added by a reaction neither hears of this move nor collides in it.
    const std::vector<CharObject*> units = charList_;
    for (CharObject* unit : units) {
        if (!unit->isDead()) {
            unit->OnCharMove(obj, from, finalStep);
        }
    }
    // Tested only after the reactions, because one of them may have killed the mover; a dead mover
    // collides with nothing.
    if (!obj || obj->isDead()) {
        return;
    }
    for (CharObject* other : units) {
        // Death is tested again for each unit, since a reaction or an earlier collision may have
        // killed it after the copy was made.
        if (other != obj && !other->isDead() && other->IsOnPosition(*obj)) {
            obj->onCollideChar.Raise(other);
            other->onCollideChar.Raise(obj);
        }
    }
}

void ChessFactory::ReportCharKilled(CharObject* killer, CharObject* dead)
{
    if (!killer || !dead || (!dead->isHero() && !dead->IsType(TARGET_TYPE::MINION))) {
        return;
    }
    for (CharObject* unit : std::vector<CharObject*>(charList_)) {
        // When a summoned unit makes the kill, neither it nor the unit that created it gets the
        // event. A killer without a creator excludes only itself.
        if (unit->isDead() || unit == killer || unit == killer->creater()) {
            continue;
        }
        // Both events carry the killer, not the victim, so a handler can't learn from the argument
        // who died.
        if (unit->IsInTeam(*killer)) {
            unit->onAllyKillChar.Raise(killer);
        } else {
            unit->onEnemyKillChar.Raise(killer);
        }
    }
}

std::vector<MapVector> ChessFactory::FindAttackPosition(MapVector start, MapVector origin, int volume, int rangeType,
                                                        int maxRange, int minRange)
{
    return BoardSearch::FindAttackPosition(start, origin, volume, rangeType, maxRange, minRange);
}

std::vector<MapVector> ChessFactory::FindAttackPosition(MapVector start, int volume, int rangeType, int maxRange,
                                                        int minRange)
{
    return BoardSearch::FindAttackPosition(start, volume, rangeType, maxRange, minRange);
}

} // namespace game
