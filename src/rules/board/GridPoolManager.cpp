/*
 * Keeps a table of highlight units by board cell and uses it to draw colours and a dragged path,
 * with ghost models held apart. Switching a kind fetches the cell's unit, changes it, then places
 * it over the cell or, once no kind is left, returns it to the free stack. A path grows step by
 * step: a new cell stores the direction it was entered by, and the next step reads that to turn
 * the cell into a line or a corner.
 */
#include "rules/board/GridPoolManager.h"

#include "rules/board/BattleGlobal.h"
#include "rules/board/BoardComponents.h"
#include "rules/board/CharObject.h"
#include "rules/board/GridUnit.h"
#include "rules/board/Map.h"
#include "rules/board/ModelObject.h"
#include "core/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/LayerMask.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/templates/TemplateLibrary.h"

namespace game {

namespace {

// Works in board coordinates: (3,2) minus (2,2) gives (1,0), which is Right. A zero, diagonal or
// longer step matches no case and becomes None.
GridDirection StepDirection(MapVector step)
{
    if (step == MapVector(1, 0)) {
        return GridDirection::Right;
    }
    if (step == MapVector(0, 1)) {
        return GridDirection::Top;
    }
    if (step == MapVector(-1, 0)) {
        return GridDirection::Left;
    }
    if (step == MapVector(0, -1)) {
        return GridDirection::Down;
    }
    return GridDirection::None;
}

GridDirection Opposite(GridDirection dir)
{
    switch (dir) {
    case GridDirection::Top:
        return GridDirection::Down;
    case GridDirection::Left:
        return GridDirection::Right;
    case GridDirection::Down:
        return GridDirection::Top;
    case GridDirection::Right:
        return GridDirection::Left;
    default:
        return GridDirection::None;
    }
}

// The corner joining the step into the previous cell (p) with the step out
// of it (d); None for a reversal or a step that is no straight neighbour.
GridDirection Corner(GridDirection d, GridDirection p)
{
    using D = GridDirection;
    // The result selects a rotation in GridUnit::PieceAngles, not the side the path leaves by.
    // Entering by Right and leaving by Top gives Left, and so does the same bend walked backwards,
    // entering by Down and leaving by Left.
    if ((d == D::Top && p == D::Right) || (d == D::Left && p == D::Down)) {
        return D::Left;
    }
    if ((d == D::Top && p == D::Left) || (d == D::Right && p == D::Down)) {
        return D::Down;
    }
    if ((d == D::Down && p == D::Right) || (d == D::Left && p == D::Top)) {
        return D::Top;
    }
    if ((d == D::Down && p == D::Left) || (d == D::Right && p == D::Top)) {
        return D::Right;
    }
    return D::None;
}

} // namespace

GridPoolManager::GridPoolManager() = default;

GridPoolManager::~GridPoolManager()
{
    // Ghosts go first because they are parented to the root, which is destroyed only if the engine
    // and the object still exist.
    Destroy();
    if (engine::Engine::Exists() && root_.IsAlive()) {
        engine::Object::Destroy(root_.Get());
    }
}

bool GridPoolManager::CheckCell(MapVector pos, const char* operation)
{
    if (pos.isValid()) {
        return true;
    }
    Log::Warn("{0}: cell {1} is off the board; only the 6 x 8 cells can be highlighted", operation, pos.ToString());
    return false;
}

bool GridPoolManager::CheckIndex(int index)
{
    // Other indices are ignored without a word: callers use them to mean "no ghost".
    return index >= 0 && index < MAX_MODELOBJ;
}

engine::Transform* GridPoolManager::Root()
{
    if (!engine::Engine::Exists()) {
        return nullptr;
    }
    if (!root_.IsAlive()) {
        root_ = engine::GameObject::Create("GridRoot");
    }
    return &root_->GetTransform();
}

GridUnit* GridPoolManager::UnitAt(MapVector pos) const
{
    return pos.isValid() ? unitUseGrid_[pos.x][pos.y].Get() : nullptr;
}

ModelObject* GridPoolManager::TransModel(int index) const
{
    return index >= 0 && index < MAX_MODELOBJ ? modelList_[index].get() : nullptr;
}

GridUnit* GridPoolManager::CreateUnit()
{
    engine::Transform* root = Root();
    if (!root || templateMissing_) {
        return nullptr;
    }
    if (!template_) {
        RegisterBoardComponents(engine::ComponentRegistry::Shared());
        template_ = engine::TemplateLibrary::Shared().Load(kCellTemplate);
        if (!template_) {
            // Reported once: the board plays on without highlights.
            templateMissing_ = true;
            Log::Error("the cell template {0} does not load; cells are not highlighted", kCellTemplate);
            return nullptr;
        }
    }
    engine::GameObject* instance = template_->Instantiate(root);
    GridUnit* unit = instance ? instance->GetComponent<GridUnit>() : nullptr;
    // A template without a GridUnit is as final as one that does not load: the instance is
    // destroyed and templateMissing_ stops further attempts.
    if (!unit) {
        if (instance) {
            engine::Object::Destroy(instance);
        }
        templateMissing_ = true;
        Log::Error("the cell template {0} has no GridUnit; cells are not highlighted", kCellTemplate);
        return nullptr;
    }
    unit->TakeDragObject();
    return unit;
}

GridUnit* GridPoolManager::Fetch(MapVector pos)
{
    engine::Ref<GridUnit>& slot = unitUseGrid_[pos.x][pos.y];
    if (slot.IsAlive()) {
        return slot.Get();
    }
    // References on the free stack can have died meanwhile, so dead ones are dropped until a live
    // one turns up. Only an exhausted stack leads to a new instance.
    while (!unitUnuseList_.empty()) {
        engine::Ref<GridUnit> free = unitUnuseList_.back();
        unitUnuseList_.pop_back();
        if (free.IsAlive()) {
            slot = free;
            return slot.Get();
        }
    }
    slot = CreateUnit();
    return slot.Get();
}

void GridPoolManager::GiveBack(MapVector pos)
{
    engine::Ref<GridUnit>& slot = unitUseGrid_[pos.x][pos.y];
    GridUnit* unit = slot.Get();
    // A unit stays in its slot while another kind is on, such as the move range under a path that
    // is being cleared.
    if (!unit || unit->activeRecord() != 0) {
        return;
    }
    // SetDragCurGrid reads the stored direction, so a leftover value would pass for the way into
    // whichever cell gets this unit next.
    unit->ResetDirection();
    unitUnuseList_.push_back(slot);
    slot.Reset();
}

void GridPoolManager::Place(GridUnit& unit, MapVector pos)
{
    unit.GetTransform().SetPosition(Map::MapToWorldPoint(pos, 1) + glm::vec3(0.0f, gridHeight_, 0.0f));
}

void GridPoolManager::SetGrid(MapVector pos, GridType type, GridDirection dir, bool active)
{
    if (!CheckCell(pos, "SetGrid")) {
        return;
    }
    // Switching off fetches a unit too, even for an empty cell; its record is then zero, so
    // GiveBack returns it at once.
    GridUnit* unit = Fetch(pos);
    if (!unit) {
        return;
    }
    unit->SetGrid(type, active, dir);
    if (!active) {
        GiveBack(pos);
    } else {
        Place(*unit, pos);
    }
}

void GridPoolManager::SetGridAdvanced(MapVector pos, GridType color, bool active)
{
    if (!CheckCell(pos, "SetGridAdvanced")) {
        return;
    }
    GridUnit* unit = Fetch(pos);
    if (!unit) {
        return;
    }
    unit->SetGridAdvanced(color, active);
    if (!active) {
        GiveBack(pos);
    } else {
        Place(*unit, pos);
    }
}

void GridPoolManager::SetGridAdvanced(const ServerBitArray& list, GridType color)
{
    // Validity is tested first so that only board cells become a bit index. Neighbours off the
    // board count as outside the set, which therefore gets a border there.
    auto inSet = [&list](MapVector cell) { return cell.isValid() && list.GetBit(cell.GetHashCode()); };
    for (int x = 0; x < MapVector::MAP_WIDTH; ++x) {
        for (int y = 0; y < MapVector::MAP_HEIGHT; ++y) {
            SetGridAdvanced(MapVector(x, y), color, inSet(MapVector(x, y)));
        }
    }
    if (!GridUnit::IsBordered(color)) {
        return;
    }
    const bool upsideDown = BattleGlobal::Instance().IsUpsideDown();
    for (int x = 0; x < MapVector::MAP_WIDTH; ++x) {
        for (int y = 0; y < MapVector::MAP_HEIGHT; ++y) {
            const MapVector cell(x, y);
            GridUnit* unit = UnitAt(cell);
            if (!unit) {
                continue;
            }
            // A unit found here serves another kind. Clearing its stored sides keeps old borders
            // from returning when this colour is next shown on it.
            if (!inSet(cell)) {
                unit->SetGridEdge(color, false, false, false, false);
                continue;
            }
            const bool hasUp = inSet(MapVector(x, y + 1));
            const bool hasDown = inSet(MapVector(x, y - 1));
            const bool hasLeft = inSet(MapVector(x - 1, y));
            const bool hasRight = inSet(MapVector(x + 1, y));
            // Upside down, opposite sides swap. If cell (0,0) has only its right neighbour in the
            // set, the normal view borders top, left and bottom, while the turned view borders
            // top, bottom and right.
            if (upsideDown) {
                unit->SetGridEdge(color, !hasDown, !hasRight, !hasUp, !hasLeft);
            } else {
                unit->SetGridEdge(color, !hasUp, !hasLeft, !hasDown, !hasRight);
            }
        }
    }
}

void GridPoolManager::CleanGridAdvanced(GridType color)
{
    for (int x = 0; x < MapVector::MAP_WIDTH; ++x) {
        for (int y = 0; y < MapVector::MAP_HEIGHT; ++y) {
            if (GridUnit* unit = UnitAt(MapVector(x, y))) {
                unit->SetGridAdvanced(color, false);
                GiveBack(MapVector(x, y));
            }
        }
    }
}

// For (0,0), (1,0), (2,0), (2,1) the start becomes an end piece facing Left, (1,0) a line facing
// Right, (2,0) a corner with value Left and (2,1) an end facing Top. A path of one cell shows
// nothing, since pieces appear only from the first step on.
void GridPoolManager::SetPathGrid(const std::vector<MapVector>& path)
{
    CleanDragGrid();
    if (path.empty()) {
        return;
    }
    SetGrid(path[0], GridType::end, GridDirection::None, false);
    for (std::size_t i = 1; i < path.size(); ++i) {
        SetDragCurGrid(path[i], path[i - 1]);
    }
}

void GridPoolManager::SetDragCurGrid(MapVector current, MapVector previous)
{
    if (!CheckCell(current, "SetDragCurGrid")) {
        return;
    }
    // The new cell must have its direction before the reads below: d is how the path enters
    // current, p how it entered previous.
    SetGrid(current, GridType::end, StepDirection(current - previous), true);
    const GridUnit* currentUnit = UnitAt(current);
    const GridUnit* previousUnit = UnitAt(previous);
    const GridDirection d = currentUnit ? currentUnit->dirction() : GridDirection::None;
    const GridDirection p = previousUnit ? previousUnit->dirction() : GridDirection::None;
    if (d == p) {
        if (d != GridDirection::None) {
            SetGrid(previous, GridType::line, d, true);
        }
    } else if (p == GridDirection::None) {
        SetGrid(previous, GridType::end, Opposite(d), true);
    } else if (const GridDirection c = Corner(d, p); c != GridDirection::None) {
        // A corner does not overwrite the stored entry direction, so SetDragEndGrid can later turn
        // this cell back into an end facing that way. A reversal gives None and leaves the
        // previous piece alone.
        SetGrid(previous, GridType::corenr, c, true);
    }
}

void GridPoolManager::SetDragEndGrid(MapVector current)
{
    if (!CheckCell(current, "SetDragEndGrid")) {
        return;
    }
    const GridUnit* unit = UnitAt(current);
    SetGrid(current, GridType::end, unit ? unit->dirction() : GridDirection::None, true);
}

void GridPoolManager::CleanDragGrid()
{
    for (int x = 0; x < MapVector::MAP_WIDTH; ++x) {
        for (int y = 0; y < MapVector::MAP_HEIGHT; ++y) {
            if (GridUnit* unit = UnitAt(MapVector(x, y))) {
                // The end kind goes first because it wipes the stored direction, which the line
                // call falls back on when it is given None.
                unit->SetGrid(GridType::end, false, GridDirection::None);
                // A cell that showed a straight piece or a corner keeps their
                // marks otherwise and would never return to the free stack.
                unit->SetGrid(GridType::line, false, GridDirection::None);
                unit->SetGrid(GridType::corenr, false, GridDirection::None);
                GiveBack(MapVector(x, y));
            }
        }
    }
}

// Clears only the line bit and hides the shared drag object; the direction is kept and the unit
// stays in its slot.
void GridPoolManager::HideDragGrid(MapVector pos)
{
    if (!CheckCell(pos, "HideDragGrid")) {
        return;
    }
    if (GridUnit* unit = UnitAt(pos)) {
        unit->SetGrid(GridType::line, false, unit->dirction());
    }
}

void GridPoolManager::SetTransModel(MapVector pos, const CharObject& actor, int index)
{
    if (!CheckIndex(index) || !CheckCell(pos, "SetTransModel")) {
        return;
    }
    engine::Transform* root = Root();
    if (!root) {
        return;
    }
    std::unique_ptr<ModelObject>& model = modelList_[index];
    if (!model) {
        model = std::make_unique<ModelObject>();
        model->SetParent(root);
        model->SetActive(false);
    }
    const bool isEnemy = actor.ownTeamID() != BattleGlobal::Instance().MyPlayerTeamID();
    if (model->SetMonModel(actor.dataID(), isEnemy)) {
        if (engine::Transform* modelRoot = model->root()) {
            ApplyLayer(modelRoot->GetGameObject(), engine::LayerMask::NameToLayer("Game"));
        }
        model->SetFade(0.5f, 0.0f, 0.5f);
    }
    const glm::vec3 target = Map::MapToWorldPoint(pos, actor.volume);
    engine::Transform* modelRoot = model->root();
    // A ghost already visible is only repositioned, without setting its animation again; a hidden
    // or rootless one is activated and animated before it is positioned.
    if (modelRoot && modelRoot->GetGameObject().ActiveSelf()) {
        model->SetModelPos(target, 0.3f);
    } else {
        model->SetActive(true);
        model->SetAnim(1, true, 0.0f, false);
        model->SetModelPos(target);
    }
}

void GridPoolManager::ClearTransModel(int index)
{
    if (CheckIndex(index) && modelList_[index]) {
        modelList_[index]->SetActive(false);
    }
}

void GridPoolManager::Destroy()
{
    // Emptying the slots lets the destructor call this again without effect, and lets
    // SetTransModel build new models after an earlier call.
    for (std::unique_ptr<ModelObject>& model : modelList_) {
        if (model) {
            model->DestroyAll();
            model.reset();
        }
    }
}

} // namespace game
