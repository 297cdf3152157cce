#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "rules/board/GridType.h"
#include "rules/board/MapNode.h"
#include "rules/board/MapVector.h"
#include "core/ServerBitArray.h"

namespace game {

namespace QxRandom {
class Random;
}
class CharObject;
class GridPoolManager;

// The board of the current battle: conversions between cells and the world
// points where models and highlights stand, and the seeded ordering of
// search results. One instance per battle, dropped when the battle is cleared.
class Map {
public:
    // Lower left and upper right corners of the board on the touch plane.
    static const glm::vec2 LEFT_BOTTOM;
    static const glm::vec2 RIGHT_TOP;
    // One cell on the touch plane.
    static const glm::vec2 UNIT;

    Map();
    ~Map();
    Map(const Map&) = delete;
    Map& operator=(const Map&) = delete;

    static Map& Instance();
    // Drops the map with its highlight pool, whose ghost models are destroyed;
    // the next Instance makes a fresh one.
    static void Destory();

    GridPoolManager& GridManager() { return *gridManager_; }
    // The cell highlights, forwarded to the pool.
    void SetGridAdvanced(const std::vector<MapVector>& list, GridType color);
    void CleanGridAdvanced(GridType color);
    void SetEndDrag(MapVector current);
    void CleanDragGrid();
    void HideDragGrid(MapVector cur);
    void SetPathGrid(const std::vector<MapVector>& path);
    void SetTransModel(MapVector pos, const CharObject& obj, int index);
    void CleanTransModel(int index);

    // The centre of the footprint's cell with the largest world x and z, where
    // the models of units of every size stand. The board covers world x -5..0
    // and z -7..0 in both views; the view is upside down for every viewer who
    // is not on team 2.
    static glm::vec3 MapToWorldPoint(MapVector pos, int volume);
    static glm::vec3 MapToWorldPoint(MapVector pos, int volume, bool upsideDown);
    // The cell under a touch given in the battle screen camera's world space.
    // A touch outside the board yields the nearest edge cell, which the drag
    // ends of unit input rely on.
    static MapVector WorldToMapPoint(glm::vec3 point);
    static MapVector WorldToMapPoint(glm::vec3 point, bool upsideDown);

    // A set with the bit index of every listed cell. Callers pass board
    // cells; a cell off the board has a negative index (ignored) or one past
    // the board's bits.
    static ServerBitArray MapToBitArray(const std::vector<MapVector>& list);

    // Sorts search results by distance with the board's own quicksort, whose
    // order of equal distances decides later choices, so every client must
    // reproduce it exactly. With shuffle, every run of equal distances is then
    // shuffled with the battle's seeded generator (n - 1 draws for a run of n).
    static void Sort(std::vector<MapNode>& list, bool shuffle);
    static void Sort(std::vector<MapNode>& list, QxRandom::Random* shuffleWith);

private:
    static std::unique_ptr<Map> instance_;
    std::unique_ptr<GridPoolManager> gridManager_;
};

} // namespace game
