#pragma once

#include <array>
#include <memory>
#include <vector>

#include "rules/board/GridDirection.h"
#include "rules/board/GridType.h"
#include "rules/board/MapVector.h"
#include "core/ServerBitArray.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class ObjectTemplate;
class Transform;
} // namespace engine

namespace game {

class CharObject;
class GridUnit;
class ModelObject;

// The cell highlights of the board: one highlight object per coloured cell,
// recycled through a free stack, and two half-transparent ghost models of
// units where they would end up. Every cell is checked against the board
// before it indexes the table; off-board cells are refused with a warning.
// Without a running engine (headless battles) nothing is shown.
class GridPoolManager {
public:
    static constexpr int MAX_MODELOBJ = 2;
    static constexpr const char* kCellTemplate = "prefabs/GridUI";

    GridPoolManager();
    ~GridPoolManager();
    GridPoolManager(const GridPoolManager&) = delete;
    GridPoolManager& operator=(const GridPoolManager&) = delete;

    void SetGrid(MapVector pos, GridType type, GridDirection dir, bool active);
    // The kind on exactly the cells whose bit is set, with the borders of the set.
    void SetGridAdvanced(const ServerBitArray& list, GridType color);
    void SetGridAdvanced(MapVector pos, GridType color, bool active);
    void CleanGridAdvanced(GridType color);

    void SetPathGrid(const std::vector<MapVector>& path);
    void SetDragCurGrid(MapVector current, MapVector previous);
    void SetDragEndGrid(MapVector current);
    void CleanDragGrid();
    void HideDragGrid(MapVector pos);

    void SetTransModel(MapVector pos, const CharObject& actor, int index);
    void ClearTransModel(int index);
    // Destroys the ghost models.
    void Destroy();

    // The highlight object in use at a cell, or null.
    GridUnit* UnitAt(MapVector pos) const;
    std::size_t FreeCount() const { return unitUnuseList_.size(); }
    ModelObject* TransModel(int index) const;
    engine::Transform* Root();

private:
    GridUnit* Fetch(MapVector pos);
    void GiveBack(MapVector pos);
    void Place(GridUnit& unit, MapVector pos);
    GridUnit* CreateUnit();
    static bool CheckCell(MapVector pos, const char* operation);
    static bool CheckIndex(int index);

    std::array<std::array<engine::Ref<GridUnit>, MapVector::MAP_HEIGHT>, MapVector::MAP_WIDTH> unitUseGrid_;
    std::vector<engine::Ref<GridUnit>> unitUnuseList_;
    std::array<std::unique_ptr<ModelObject>, MAX_MODELOBJ> modelList_;
    float gridHeight_ = 0.5f;
    engine::Ref<engine::GameObject> root_;
    std::shared_ptr<const engine::ObjectTemplate> template_;
    bool templateMissing_ = false;
};

} // namespace game
