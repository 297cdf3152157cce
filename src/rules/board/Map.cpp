/*
 * Converts between board cells, world points and touch points, orders search results the same way
 * on every client, and passes highlight requests on to the grid pool. Instance creates the one map
 * on first use and Destory drops it together with its pool. The conversions come in pairs: the
 * short overload asks BattleGlobal which way the viewer looks and calls the one that takes the
 * view as an argument. Sort runs the quicksort first and then, given a generator, shuffles each
 * run of equal distances, which relies on the runs being contiguous.
 */
#include "rules/board/Map.h"

#include <cmath>
#include <utility>

#include "rules/board/BattleGlobal.h"
#include "rules/board/BattleSceneServices.h"
#include "rules/board/GridPoolManager.h"
#include "core/Log.h"
#include "core/Random.h"

namespace game {

const glm::vec2 Map::LEFT_BOTTOM{-0.5183413f, -0.661882f};
const glm::vec2 Map::RIGHT_TOP{0.5151515f, 0.7097288f};
// Six columns and eight rows give cells of about 0.1722 by 0.1715. This must stay below the two
// corners, as statics of one file are initialised in the order of their definitions.
const glm::vec2 Map::UNIT{(RIGHT_TOP.x - LEFT_BOTTOM.x) / 6.0f, (RIGHT_TOP.y - LEFT_BOTTOM.y) * 0.125f};

std::unique_ptr<Map> Map::instance_;

Map& Map::Instance()
{
    if (!instance_) {
        instance_ = std::make_unique<Map>();
    }
    return *instance_;
}

Map::Map() : gridManager_(std::make_unique<GridPoolManager>()) {}

// Defaulted here and not in the header, because unique_ptr needs the complete GridPoolManager to
// delete it.
Map::~Map() = default;

// Does nothing when no map exists. A reference kept from Instance dangles afterwards.
void Map::Destory()
{
    if (instance_) {
        instance_->gridManager_->Destroy();
    }
    instance_.reset();
}

void Map::SetGridAdvanced(const std::vector<MapVector>& list, GridType color)
{
    gridManager_->SetGridAdvanced(MapToBitArray(list), color);
}

void Map::CleanGridAdvanced(GridType color)
{
    gridManager_->CleanGridAdvanced(color);
}

void Map::SetEndDrag(MapVector current)
{
    gridManager_->SetDragEndGrid(current);
}

void Map::CleanDragGrid()
{
    gridManager_->CleanDragGrid();
}

void Map::HideDragGrid(MapVector cur)
{
    gridManager_->HideDragGrid(cur);
}

void Map::SetPathGrid(const std::vector<MapVector>& path)
{
    gridManager_->SetPathGrid(path);
}

void Map::SetTransModel(MapVector pos, const CharObject& obj, int index)
{
    gridManager_->SetTransModel(pos, obj, index);
}

void Map::CleanTransModel(int index)
{
    gridManager_->ClearTransModel(index);
}

glm::vec3 Map::MapToWorldPoint(MapVector pos, int volume)
{
    return MapToWorldPoint(pos, volume, BattleGlobal::Instance().IsUpsideDown());
}

glm::vec3 Map::MapToWorldPoint(MapVector pos, int volume, bool upsideDown)
{
    // Turned round, the corner cell already has the largest world x and z, so volume plays no
    // part. A unit of volume 2 at (1, 1) stands at (-1, -1) here, and at (1 + 2 - 6, 1 + 2 - 8) =
    // (-3, -5) in the other view.
    if (upsideDown) {
        return {static_cast<float>(-pos.x), 1.0f, static_cast<float>(-pos.y)};
    }
    return {static_cast<float>(pos.x + volume - 6), 1.0f, static_cast<float>(pos.y + volume - 8)};
}

namespace {

// floor(value) clamped to [0, max] before it becomes an integer, so that a
// touch far off the board (or a NaN) cannot overflow the conversion.
int ClampedCell(float value, int max)
{
    const float cell = std::floor(value);
    // Written as a negation because every comparison with NaN is false; "cell < 0" would let NaN
    // through to the cast.
    if (!(cell >= 0.0f)) {
        return 0;
    }
    if (cell > static_cast<float>(max)) {
        return max;
    }
    return static_cast<int>(cell);
}

} // namespace

MapVector Map::WorldToMapPoint(glm::vec3 point)
{
    return WorldToMapPoint(point, BattleGlobal::Instance().IsUpsideDown());
}

MapVector Map::WorldToMapPoint(glm::vec3 point, bool upsideDown)
{
    // The battle screen's camera looks at the board from 10 units along x.
    const int cx = ClampedCell((point.x - 10.0f - LEFT_BOTTOM.x) / UNIT.x, MapVector::MAP_WIDTH - 1);
    const int cy = ClampedCell((point.y - LEFT_BOTTOM.y) / UNIT.y, MapVector::MAP_HEIGHT - 1);
    // A touch at x 10, y 0 gives 3.009 and 3.86 cells, so cx and cy are both 3. That is cell (3,
    // 3) upside down and (5 - 3, 7 - 3) = (2, 4) otherwise.
    if (upsideDown) {
        return {cx, cy};
    }
    return {MapVector::MAP_WIDTH - 1 - cx, MapVector::MAP_HEIGHT - 1 - cy};
}

ServerBitArray Map::MapToBitArray(const std::vector<MapVector>& list)
{
    ServerBitArray bits;
    for (MapVector cell : list) {
        // Cell (2, 3) sets bit 2 | 24 = 26; a cell listed twice sets the same bit again.
        bits.SetBit(cell.GetHashCode(), true);
    }
    return bits;
}

namespace {

// Partitions around the middle node's distance and recurses into both sides. It is not stable: two
// nodes of equal distance come back swapped, so replacing it with a library sort would change the
// order that clients must share.
void QuickSort(std::vector<MapNode>& nodes, int low0, int high0)
{
    if (high0 <= low0) {
        return;
    }
    // The distance is copied, since the swaps below may move the pivot node.
    const int pivot = nodes[static_cast<std::size_t>(low0 + (high0 - low0) / 2)].distance;
    int low = low0;
    int high = high0;
    while (true) {
        // The strict comparison stops on nodes equal to the pivot, so these are swapped too.
        while (low < high0 && nodes[static_cast<std::size_t>(low)].distance < pivot) {
            ++low;
        }
        while (high > low0 && pivot < nodes[static_cast<std::size_t>(high)].distance) {
            --high;
        }
        if (low > high) {
            break;
        }
        std::swap(nodes[static_cast<std::size_t>(low)], nodes[static_cast<std::size_t>(high)]);
        ++low;
        --high;
    }
    if (low0 < high) {
        QuickSort(nodes, low0, high);
    }
    if (low < high0) {
        QuickSort(nodes, low, high0);
    }
}

void ShuffleRuns(std::vector<MapNode>& nodes, QxRandom::Random& random)
{
    std::size_t i = 0;
    while (i < nodes.size()) {
        std::size_t n = 1;
        while (i + n < nodes.size() && nodes[i + n].distance == nodes[i].distance) {
            ++n;
        }
        // A run of one takes no draw; an extra one would shift every later result of the seeded
        // generator.
        if (n < 2) {
            ++i;
            continue;
        }
        for (std::size_t k = n; k >= 2; --k) {
            // Next has to give a value from 0 to k - 1 to stay within the run. For a run of 3 at
            // index 4, the draws are over 3 nodes at index 4 and over 2 at index 5, and index 6
            // keeps what is left.
            const auto r = static_cast<std::size_t>(random.Next(static_cast<std::int32_t>(k)));
            if (r != 0) {
                std::swap(nodes[i + r], nodes[i]);
            }
            ++i;
        }
        // The last node of the run is settled without a draw.
        ++i;
    }
}

} // namespace

void Map::Sort(std::vector<MapNode>& list, bool shuffle)
{
    QxRandom::Random* random = nullptr;
    // The generator is looked up only when there is something to shuffle, so short lists raise no
    // error outside a battle.
    if (shuffle && list.size() >= 2) {
        random = BattleSceneServices::BattleRandom();
        if (!random) {
            Log::Error("search results were to be shuffled outside a battle; they keep their sorted order");
        }
    }
    // random is a pointer, so this picks the overload below and does not call itself.
    Sort(list, random);
}

void Map::Sort(std::vector<MapNode>& list, QxRandom::Random* shuffleWith)
{
    if (list.size() < 2) {
        return;
    }
    QuickSort(list, 0, static_cast<int>(list.size()) - 1);
    if (shuffleWith) {
        ShuffleRuns(list, *shuffleWith);
    }
}

} // namespace game
