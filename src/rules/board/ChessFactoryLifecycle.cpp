// Unit creation by design-data id, spawning, and the retirement of removed
// objects from the board.
#include <algorithm>

#include "rules/board/BattleGlobal.h"
#include "rules/board/BattleSceneServices.h"
#include "rules/board/BattleTime.h"
#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"
#include "rules/board/Hero0010.h"
#include "rules/board/Mon_2101.h"
#include "rules/board/Mon_2111.h"
#include "rules/board/Mon_6607.h"
#include "core/Log.h"
#include "design/GameData.h"
#include "design/MonsterDataPacket.h"
#include "design/SkinDataPacket.h"

namespace game {

namespace {

// Wraps a unit class as a creator; the class needs a constructor taking factory, object id, data
// id and cell in this order.
template <class Unit>
ChessFactory::CharCreator UnitClass()
{
    return [](ChessFactory* factory, int objectID, int dataID, MapVector pos) -> std::unique_ptr<CharObject> {
        return std::make_unique<Unit>(factory, objectID, dataID, pos);
    };
}

} // namespace

std::map<int, ChessFactory::CharCreator>& ChessFactory::CharTypes()
{
    // Built on the first call, so a registration made during program start already finds the
    // built-in classes in place.
    static std::map<int, CharCreator> types{{0, UnitClass<CharObject>()},
                                            {10, UnitClass<Hero0010>()},
                                            {2101, UnitClass<Mon_2101>()},
                                            {2111, UnitClass<Mon_2111>()},
                                            {6607, UnitClass<Mon_6607>()}};
    return types;
}

void ChessFactory::RegisterCharType(int logicID, CharCreator creator)
{
    // Registering an id again replaces its creator, the built-in ones included.
    CharTypes()[logicID] = std::move(creator);
}

std::unique_ptr<CharObject> ChessFactory::_CreateCharObj(int logicID, ChessFactory* factory, int objectID, int dataID,
                                                         MapVector pos)
{
    const auto& types = CharTypes();
    // Uses find because operator[] would insert an empty creator for an unknown id.
    const auto it = types.find(logicID);
    if (it == types.end()) {
        Log::Error("Monster {0} not defined.", logicID);
        return nullptr;
    }
    return it->second(factory, objectID, dataID, pos);
}

std::unique_ptr<CharObject> ChessFactory::CreateCharObj(int dataID, MapVector pos)
{
    // Drawn before the row is looked up, so a failure shifts no later id between clients: after id
    // 7, a missing row uses up 8 and the next unit gets 9 everywhere.
    const int objectID = NextObjectID();
    const MonsterGameData* row = GameData::Instance().GetMonsterData(dataID);
    if (!row) {
        Log::Warn("no monster row {0}; no unit is made", dataID);
        return nullptr;
    }
    std::unique_ptr<CharObject> unit = _CreateCharObj(row->logicid, this, objectID, dataID, pos);
    if (unit) {
        // Set after construction, so it replaces whatever value the unit class chose.
        unit->kineticPower = 1;
    }
    return unit;
}

// Callers set the owner or team first and keep a raw pointer, as their unique_ptr is empty
// afterwards. With preload the unit also waits in preloadList_ until SpawnPreload or Update spawns
// it; without it the caller spawns the unit.
void ChessFactory::TakeOwnership(std::unique_ptr<CharObject> unit, bool preload)
{
    // The owner is known by now, so the models are those of the right side.
    unit->SetAllModel();
    CharObject* raw = AddCharObject(std::move(unit));
    if (preload) {
        preloadList_.push_back(raw);
    }
}

CharObject* ChessFactory::PreloadPlayerObject(int dataID, MapVector pos, BattlePlayer* owner)
{
    std::unique_ptr<CharObject> unit = CreateCharObj(dataID, pos);
    if (!unit) {
        return nullptr;
    }
    unit->SetBattlePlayer(owner);
    // With no owner, or one that is not a player, isAIControl keeps the value it got at
    // construction.
    if (owner && owner->isPlayer()) {
        unit->isAIControl = false;
    }
    CharObject* raw = unit.get();
    TakeOwnership(std::move(unit), true);
    return raw;
}

CharObject* ChessFactory::PreloadPlayerObject(int dataID, MapVector pos, std::uint32_t ownerID)
{
    return PreloadPlayerObject(dataID, pos, BattleGlobal::Instance().GetBattlePlayer(ownerID, 0));
}

const SkinGameData* ChessFactory::FindHeroSkin(int heroID, int skinIndex)
{
    const SkinDataPacket* skins = SkinDataPacket::Instance();
    const SkinGameData* skin = skins ? skins->GetHeroSkin(heroID, skinIndex) : nullptr;
    if (!skin) {
        Log::Warn("hero {0} has no skin {1}; no unit is made", heroID, skinIndex);
        // When the skin exists, CreateCharObj draws the id instead, so each attempt uses exactly
        // one either way.
        NextObjectID();
    }
    return skin;
}

CharObject* ChessFactory::MarkHero(CharObject* unit, int heroID, int skinIndex)
{
    // Null from a failed creation passes straight through. The fields are set after the models
    // and, for a team unit made during play, after SpawnChar, so neither step can rely on them.
    if (unit) {
        unit->heroID = heroID;
        unit->skinIndex = skinIndex;
    }
    return unit;
}

CharObject* ChessFactory::PreloadPlayerObject(int heroID, int skinIndex, MapVector pos, BattlePlayer* owner)
{
    const SkinGameData* skin = FindHeroSkin(heroID, skinIndex);
    return skin ? MarkHero(PreloadPlayerObject(skin->MonsterID, pos, owner), heroID, skinIndex) : nullptr;
}

CharObject* ChessFactory::CreatePlayerObject(int dataID, MapVector pos, BattlePlayer* owner, CharObject* creater)
{
    std::unique_ptr<CharObject> unit = CreateCharObj(dataID, pos);
    if (!unit) {
        return nullptr;
    }
    unit->SetBattlePlayer(owner);
    // Set whoever the owner is, so a unit summoned for a human player is still run by the
    // computer.
    unit->isAIControl = true;
    if (creater) {
        unit->SetCreater(creater);
    }
    CharObject* raw = unit.get();
    TakeOwnership(std::move(unit), false);
    // Comes last, so the unit has its owner, creator and models and stands on the board's lists
    // when it spawns.
    raw->SpawnChar(false);
    return raw;
}

CharObject* ChessFactory::PreloadComObject(int dataID, MapVector pos, int teamID)
{
    std::unique_ptr<CharObject> unit = CreateCharObj(dataID, pos);
    if (!unit) {
        return nullptr;
    }
    // A unit whose status forbids a team keeps the team it was built with.
    if (!unit->IsStatusNoTeam()) {
        unit->SetOwnTeamID(teamID);
    }
    CharObject* raw = unit.get();
    // Read once so that queueing and spawning follow the same answer: the unit either waits in the
    // list or spawns here, never both.
    const bool playing = BattleSceneServices::GamePlaying();
    TakeOwnership(std::move(unit), !playing);
    if (playing) {
        raw->SpawnChar(true);
    }
    return raw;
}

CharObject* ChessFactory::PreloadComObject(int heroID, int skinIndex, MapVector pos, int teamID)
{
    const SkinGameData* skin = FindHeroSkin(heroID, skinIndex);
    return skin ? MarkHero(PreloadComObject(skin->MonsterID, pos, teamID), heroID, skinIndex) : nullptr;
}

CharObject* ChessFactory::CreateComObject(int dataID, MapVector pos, int teamID, CharObject* creater)
{
    std::unique_ptr<CharObject> unit = CreateCharObj(dataID, pos);
    if (!unit) {
        return nullptr;
    }
    if (!unit->IsStatusNoTeam()) {
        unit->SetOwnTeamID(teamID);
    }
    if (creater) {
        unit->SetCreater(creater);
    }
    CharObject* raw = unit.get();
    TakeOwnership(std::move(unit), false);
    raw->SpawnChar(false);
    return raw;
}

void ChessFactory::SpawnPreload(int id)
{
    for (auto it = preloadList_.begin(); it != preloadList_.end(); ++it) {
        if ((*it)->objID == id) {
            CharObject* unit = *it;
            // Erased before the spawn, so the unit can't be spawned again by Update, and SpawnChar
            // may itself change the list. The erase invalidates the iterator, hence the return
            // right after. An id that isn't waiting does nothing.
            preloadList_.erase(it);
            unit->SpawnChar(true);
            return;
        }
    }
}

void ChessFactory::Update()
{
    if (!preloadList_.empty()) {
        // The list is moved out first, so a unit preloaded by one of these spawns lands in the
        // emptied member and waits for the next Update. The clear is needed because a moved-from
        // vector has no guaranteed content.
        const std::vector<CharObject*> waiting = std::move(preloadList_);
        preloadList_.clear();
        for (CharObject* unit : waiting) {
            unit->SpawnChar(true);
        }
    }

    const float now = BattleTime::time();
    // Two objects retired at 10.0 with nothing queued set the time to 15.0. An update at 15.1
    // removes the first model and sets 20.1, and the second goes at the first update after that.
    if (!destroyList_.empty() && destroyTime_ < now) {
        BaseObject* first = destroyList_.front();
        destroyList_.erase(destroyList_.begin());
        first->RemoveModel();
        if (!destroyList_.empty()) {
            destroyTime_ = now + 5.0f;
        }
    }

    // Counted after the removal above, so entries from this index on are those retired in this
    // update.
    const std::size_t before = destroyList_.size();
    // Walks a copy because updates may add or remove objects; one added now gets its first update
    // next time.
    for (BaseObject* object : std::vector<BaseObject*>(baseList_)) {
        object->V_Update();
        object->V_UpdateAfter();
        if (object->IsRemoved()) {
            destroyList_.push_back(object);
        }
    }
    if (destroyList_.size() > before) {
        for (std::size_t i = before; i < destroyList_.size(); ++i) {
            BaseObject* retired = destroyList_[i];
            // Leaving baseList_ here keeps a removed object from being updated or queued a second
            // time.
            baseList_.erase(std::remove(baseList_.begin(), baseList_.end(), retired), baseList_.end());
            retired->Destroy();
        }
        // The wait starts only when the queue was empty; otherwise the running one stands, and a
        // new arrival doesn't delay the models ahead of it.
        if (before == 0) {
            destroyTime_ = now + 5.0f;
        }
        needReloadGrid_ = true;
    }
    if (!needReloadGrid_) {
        return;
    }
    // Cleared before the marks are set. A request made during the updates above is therefore
    // served in this same call.
    needReloadGrid_ = false;
    for (CharObject* unit : charList_) {
        unit->moveRangeDirty = true;
        unit->attackRangeDirty = true;
        if (unit->activeSkillIndex > 0) {
            unit->skillRangeDirty = true;
        }
    }
}

void ChessFactory::RemoveAll()
{
    // Moved out before any Destroy runs, so code called from there finds an empty board and can't
    // disturb this loop.
    const std::vector<BaseObject*> objects = std::move(baseList_);
    baseList_.clear();
    charList_.clear();
    // Waiting units are destroyed with the others; none may spawn afterwards.
    preloadList_.clear();
    for (BaseObject* object : objects) {
        object->Destroy();
        // Joins the objects retired earlier, so the next loop removes every model at once without
        // the 5 s spacing. The objects themselves stay in owned_, and pointers to them remain
        // valid until the factory is destroyed.
        destroyList_.push_back(object);
    }
    for (BaseObject* object : destroyList_) {
        object->RemoveModel();
    }
    destroyList_.clear();
}

} // namespace game
