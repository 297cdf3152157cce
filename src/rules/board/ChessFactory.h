#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "rules/board/MapNode.h"
#include "rules/board/MapVector.h"
#include "rules/board/WyObjectAction.h"
#include "core/QxCoroutineExecuter.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class BaseObject;
class BattlePlayer;
class CharObject;
class ChessIndicator;
class ComputerPlayer;
class SkinGameData;

// The board of one battle: owns every object on it, hands out object ids,
// answers board queries and runs the board searches. Lists keep creation
// order, which every client shares.
class ChessFactory {
public:
    ChessFactory();
    ~ChessFactory();
    ChessFactory(const ChessFactory&) = delete;
    ChessFactory& operator=(const ChessFactory&) = delete;

    // Unit classes by the logic id of their monster row; the plain unit is 0.
    using CharCreator =
        std::function<std::unique_ptr<CharObject>(ChessFactory* factory, int objectID, int dataID, MapVector pos)>;
    static void RegisterCharType(int logicID, CharCreator creator);
    static std::unique_ptr<CharObject> _CreateCharObj(int logicID, ChessFactory* factory, int objectID, int dataID,
                                                      MapVector pos);

    // Computer players by AI mode, made by the layer that owns them and
    // installed at start; without one no unit gets a player.
    using AiCreator = std::function<std::unique_ptr<ComputerPlayer>(int mode, CharObject* unit, int aiIndex)>;
    static void SetAiCreator(AiCreator creator);
    static std::unique_ptr<ComputerPlayer> _CreateAiObj(int mode, CharObject* unit, int aiIndex);
    // The skill-action classes by a skill row's logic number, installed by
    // the skills layer; a logic without a class, or no table, gives null.
    using SkillCreator = std::function<WyObjectActionPtr(int logicID, CharObject* owner)>;
    static void SetSkillCreator(SkillCreator creator);
    static WyObjectActionPtr _CreateSkillObj(int logicID, CharObject* owner);
    // The action that plays a tutorial in the middle of a battle, made by the
    // layer that owns it and installed at start; without one no tutorial
    // plays.
    using TutorialCreator = std::function<WyObjectActionPtr(int tutorialID)>;
    static void SetTutorialCreator(TutorialCreator creator);
    static WyObjectActionPtr _CreateTutorialObj(int tutorialID);

    // Ids start at 1 and are never reused in a battle; a failed creation
    // uses its id up all the same.
    int NextObjectID() { return ++nowObjId_; }
    // Takes a new unit onto the board's object and unit lists.
    CharObject* AddCharObject(std::unique_ptr<CharObject> unit);

    // Unit creation by design-data id; none for a missing row or an
    // unregistered unit class.
    std::unique_ptr<CharObject> CreateCharObj(int dataID, MapVector pos);
    // A player's unit, waiting to be spawned.
    CharObject* PreloadPlayerObject(int dataID, MapVector pos, BattlePlayer* owner);
    CharObject* PreloadPlayerObject(int dataID, MapVector pos, std::uint32_t ownerID);
    CharObject* PreloadPlayerObject(int heroID, int skinIndex, MapVector pos, BattlePlayer* owner);
    // A computer-controlled unit owned by a player, spawned at once (summons).
    CharObject* CreatePlayerObject(int dataID, MapVector pos, BattlePlayer* owner, CharObject* creater);
    // A unit of a team: spawned at once during play, else waiting.
    CharObject* PreloadComObject(int dataID, MapVector pos, int teamID);
    CharObject* PreloadComObject(int heroID, int skinIndex, MapVector pos, int teamID);
    // A unit of a team, spawned at once.
    CharObject* CreateComObject(int dataID, MapVector pos, int teamID, CharObject* creater);
    void SpawnPreload(int id);

    // The per-frame update: spawns, one model removal at least 5 s of battle
    // time apart, object updates, retirement of removed objects, and the
    // refresh marks of the shown ranges.
    void Update();
    // Destroys every object and its model.
    void RemoveAll();
    // Retired objects whose models are still shown.
    std::size_t RetiredCount() const { return destroyList_.size(); }

    // The parent of every board object's visual, made on first use ("ChessContainer").
    engine::Transform* GetContainer();

    // The marks on units: the frame of the unit the local player controls,
    // of the selected unit (blue for the local team, red for others), of the
    // acting computer unit, and the walk marks over an object. Null, or a
    // dead unit, hides the mark. Each is made on first use.
    void SetControlUI(CharObject* unit);
    void SetSelectUI(CharObject* unit);
    void SetCurrentUI(CharObject* unit);
    void SetWalkText(BaseObject* obj);
    ChessIndicator* uiFocusFrame() const;
    ChessIndicator* uiSelectFrame() const;
    ChessIndicator* uiSelectFrameEnemy() const;
    ChessIndicator* uiCurrentAIFrame() const;
    engine::GameObject* uiMoveText() const;
    engine::GameObject* uiMoveArrow() const;

    // The executor of every battle action, stepped once per battle-clock tick.
    QxCoroutineExecuter& processor() { return processor_; }
    const std::vector<BaseObject*>& ObjList() const { return baseList_; }
    const std::vector<CharObject*>& CharList() const { return charList_; }

    std::vector<BaseObject*> GetObjectsByPos(MapVector pos) const;
    std::vector<CharObject*> GetCharObjsByPos(MapVector pos) const;
    std::vector<CharObject*> GetColliderChar(MapVector pos) const;
    BaseObject* GetObjectByID(int targetID) const;
    // 99 matches units without owner; dead units included.
    std::vector<CharObject*> GetObjectsByTeam(int teamID) const;
    // A hero without owner matches player id 0; dead units included.
    std::vector<CharObject*> GetHeroByPID(std::uint32_t playerID) const;
    std::vector<CharObject*> GetObjectsByTag(int tag) const;
    CharObject* FindNextPlayer(std::uint32_t playerID, std::uint32_t type) const;
    CharObject* FindNextEnemy(std::uint32_t playerID, std::uint32_t type) const;

    // Takes the object off the object and unit lists; the unit, else the
    // object, else null. The object stays owned until its model is removed.
    BaseObject* RemoveByID(int targetID);
    void MarkGridDirty() { needReloadGrid_ = true; }

    // Board searches. Every client must find the same cells in the same order.
    std::vector<MapNode> FindMovePosition(const CharObject& obj, int moveSpeed);
    // The cells reachable from start in at most speed steps, breadth first in
    // the fixed order up, right, down, left; a corner counts only when the
    // whole footprint fits. Pass-only cells are listed and walked through, but
    // a unit may not stop on them.
    std::vector<MapNode> FindMovePosition(const CharObject& obj, MapVector start, int speed, bool forcePassEnemy,
                                          bool unlimitLength);
    // One cell as the moving unit sees it.
    MapNode CalMapNode(const CharObject& obj, MapVector pos, bool forcePassEnemy, int distance) const;
    static const MapNode* FindPosNode(const std::vector<MapNode>& list, MapVector tPose);
    static std::vector<MapVector> FindAttackPosition(MapVector start, MapVector origin, int volume, int rangeType,
                                                     int maxRange, int minRange);
    static std::vector<MapVector> FindAttackPosition(MapVector start, int volume, int rangeType, int maxRange,
                                                     int minRange);
    // Where a unit pushed along dir lands: the nearest free cell, ties drawn
    // from the battle's generator; its own corner when none is free.
    MapVector FindBouncePosition(const CharObject& obj, MapVector dir) const;
    // The board's part of the battle scene's move report: every living unit
    // reacts to the cell change, then, while the mover lives, each living unit
    // overlapping it collides with it (the mover's event first).
    void ReportCharMove(CharObject* obj, MapVector from, bool finalStep);
    // The board's part of the kill report: for a hero or type-4 victim, every
    // living unit but the killer and its creator hears of the kill, as an ally
    // kill on the killer's team and an enemy kill otherwise.
    void ReportCharKilled(CharObject* killer, CharObject* dead);
    // Resolves the units that a unit now overlaps after a step: dead bodies
    // are cleared, the lighter unit (or the one that moved less) yields.
    void CheckCharOverLap(CharObject& target);

private:
    // A hero's skin row, or none (logged); a missing skin still uses up an
    // object id, so ids stay aligned on every client.
    const SkinGameData* FindHeroSkin(int heroID, int skinIndex);
    static CharObject* MarkHero(CharObject* unit, int heroID, int skinIndex);
    bool IsFreeLanding(const CharObject& obj, MapVector cell) const;
    void TakeOwnership(std::unique_ptr<CharObject> unit, bool preload);
    static std::map<int, CharCreator>& CharTypes();
    static AiCreator& AiCreatorSlot();
    static SkillCreator& SkillCreatorSlot();
    static TutorialCreator& TutorialCreatorSlot();
    ChessIndicator* Frame(engine::Ref<ChessIndicator>& frame, const char* resource);
    engine::GameObject* Mark(engine::Ref<engine::GameObject>& mark, const char* resource);
    void HangFrame(ChessIndicator& frame, CharObject& unit);
    void HideFrame(ChessIndicator* frame);
    // The shape and layer of a frame hung on a unit.
    void ShowFrameOf(ChessIndicator& frame, const CharObject& unit);

    QxCoroutineExecuter processor_;
    engine::GameObject* container_ = nullptr;
    engine::Ref<ChessIndicator> uiFocusFrame_;
    engine::Ref<ChessIndicator> uiSelectFrame_;
    engine::Ref<ChessIndicator> uiSelectFrameEnemy_;
    engine::Ref<ChessIndicator> uiCurrentAIFrame_;
    engine::Ref<engine::GameObject> uiMoveText_;
    engine::Ref<engine::GameObject> uiMoveArrow_;
    engine::Ref<engine::GameObject> uiMoveArrow4_;
    engine::Ref<engine::GameObject> uiMoveArrow8_;
    // Every object made for this battle. Retired objects stay owned until the
    // board goes: battle actions still queued may name them, and an action
    // whose actor has lost its model only has to see that and end.
    std::vector<std::unique_ptr<BaseObject>> owned_;
    std::vector<BaseObject*> baseList_;
    std::vector<CharObject*> charList_;
    std::vector<CharObject*> preloadList_;
    std::vector<BaseObject*> destroyList_;
    float destroyTime_ = 0.0f;
    std::vector<MapNode> tempMapNode_;
    int nowObjId_ = 0;
    bool needReloadGrid_ = false;
};

} // namespace game
