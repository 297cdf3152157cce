#include "rules/skills/Skill_10001.h"

#include <algorithm>
#include <array>

#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"
#include "design/SkillDataPacket.h"

namespace game {

namespace {

// What covers one cell: the object ids of the candidate units over it, in
// board order, and whether the cell was already taken into the area. Two
// cells belong to the same unit (or the same stack of units) when their id
// lists are equal. A list, not a number folded from the ids, so that no
// stack and no id is too large to tell apart.
struct CoverCell {
    std::vector<int> ids;
    bool marked = false;
    bool Empty() const { return ids.empty(); }
};

class CoverGrid {
public:
    CoverCell& At(int x, int y) { return cells_[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]; }

    // Takes the cell into the area once.
    void Mark(int x, int y, std::vector<MapNode>& area)
    {
        CoverCell& cell = At(x, y);
        if (cell.marked) {
            return;
        }
        cell.marked = true;
        MapNode node(x, y, 0);
        node.isSkillUseable = true;
        area.push_back(node);
    }

    // One line through the start cell: the run of distinct covers it lies in,
    // taken into the area once it is at least n long. along(i) is the cell at
    // index i of the line; start its index on the line.
    template <class Along>
    void ScanLine(int length, int start, int n, Along&& along, std::vector<MapNode>& area)
    {
        std::vector<int> run;
        bool complete = false;
        for (int i = 0; i < length; ++i) {
            const auto [x, y] = along(i);
            CoverCell& cell = At(x, y);
            if (cell.Empty()) {
                // No run through the start can be long enough any more.
                if (complete || i > start || i >= length - n) {
                    return;
                }
                run.clear();
                continue;
            }
            const bool sameCover = std::any_of(run.begin(), run.end(), [&](int h) {
                const auto [hx, hy] = along(h);
                return At(hx, hy).ids == cell.ids;
            });
            if (sameCover) {
                continue;
            }
            run.push_back(i);
            if (complete) {
                Mark(x, y, area);
            } else if (static_cast<int>(run.size()) >= n && i >= start) {
                complete = true;
                for (int h : run) {
                    const auto [hx, hy] = along(h);
                    Mark(hx, hy, area);
                }
            }
        }
    }

private:
    std::array<std::array<CoverCell, MapVector::MAP_HEIGHT>, MapVector::MAP_WIDTH> cells_{};
};

} // namespace

void Skill_10001::V_CalcAttackPos()
{
    targetPos_ = FindTargetPos();
    const std::vector<MapNode> fire = FindAffectPos(targetPos_);
    std::vector<CharObject*> candidates;
    std::vector<MapVector> starts;
    CoverGrid grid;
    for (CharObject* unit : actor()->chessFactory()->CharList()) {
        if (!IsAffectTarget(*unit)) {
            continue;
        }
        const bool starter = std::any_of(fire.begin(), fire.end(),
                                         [unit](const MapNode& node) { return unit->IsOnPosition(node.position); });
        const bool bystander = !starter && std::any_of(fire.begin(), fire.end(), [unit](const MapNode& node) {
            const MapVector d = unit->GetFinalDirection(node.position);
            return d.x == 0 || d.y == 0;
        });
        if (!starter && !bystander) {
            continue;
        }
        candidates.push_back(unit);
        for (int dx = 0; dx < unit->volume; ++dx) {
            for (int dy = 0; dy < unit->volume; ++dy) {
                const MapVector cell = unit->chessPosition + MapVector(dx, dy);
                if (!cell.isValid()) {
                    continue;
                }
                grid.At(cell.x, cell.y).ids.push_back(unit->objID);
                if (starter) {
                    starts.push_back(cell);
                }
            }
        }
    }

    affectPos_.clear();
    const int n = skillData_->SkillParam1;
    for (MapVector start : starts) {
        const int cx = start.x;
        const int cy = start.y;
        grid.ScanLine(MapVector::MAP_WIDTH, cx, n, [cy](int i) { return std::pair{i, cy}; }, affectPos_);
        grid.ScanLine(MapVector::MAP_HEIGHT, cy, n, [cx](int j) { return std::pair{cx, j}; }, affectPos_);
    }
    for (std::size_t i = candidates.size(); i-- > 0;) {
        const CharObject* unit = candidates[i];
        const bool hit = std::any_of(affectPos_.begin(), affectPos_.end(), [unit](const MapNode& node) {
            return node.isSkillUseable && unit->IsOnPosition(node.position);
        });
        if (!hit) {
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    affectObj_ = candidates;
    hurtPos_.clear();
    hurtList_.clear();
}

} // namespace game
