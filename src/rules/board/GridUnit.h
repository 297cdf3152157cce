#pragma once

#include <array>
#include <memory>

#include <glm/vec3.hpp>

#include "rules/board/GridDirection.h"
#include "rules/board/GridType.h"
#include "engine/core/Component.h"

namespace engine {
class Animator;
class GameObject;
class MeshRenderer;
class Texture;
} // namespace engine

namespace game {

// The highlight object of one board cell: switches the parts of the cell
// template on and off for the kinds that are active on the cell. The parts
// are set by the template ("prefabs/GridUI").
class GridUnit : public engine::Component {
public:
    // Which sides of a bordered kind show their border.
    struct Edge {
        bool top = false;
        bool left = false;
        bool bottom = false;
        bool right = false;
    };
    // The four border objects of a kind, in the order top, left, bottom, right.
    using EdgeObjects = std::array<engine::GameObject*, 4>;

    engine::GameObject* gridR = nullptr;
    engine::GameObject* gridG = nullptr;
    engine::GameObject* gridB = nullptr;
    engine::GameObject* gridMS = nullptr;
    engine::GameObject* gridMSFlash = nullptr;
    engine::GameObject* gridFriend = nullptr;
    engine::GameObject* gridSkull = nullptr;
    engine::GameObject* gridEnemyAttack = nullptr;
    engine::GameObject* gridRFlash = nullptr;
    engine::Animator* gridBFlash = nullptr;
    engine::Animator* gridZoomB = nullptr;
    engine::Animator* gridZoomR = nullptr;
    engine::MeshRenderer* gridDrag = nullptr;
    std::shared_ptr<engine::Texture> corner;
    std::shared_ptr<engine::Texture> end;
    std::shared_ptr<engine::Texture> line;
    EdgeObjects gridEdgeR{};
    EdgeObjects gridEdgeRFlash{};
    EdgeObjects gridEdgeR_enemy{};
    EdgeObjects gridEdgeB{};
    EdgeObjects gridEdgeFriend{};

    // Takes the drag part's object; the pool calls it once for a new instance.
    void TakeDragObject();

    void SetGrid(GridType type, bool active, GridDirection dir);
    // The colour kinds only; `none` and the path pieces change nothing here.
    void SetGridAdvanced(GridType type, bool active);
    // Stores and shows the border sides of a bordered kind; other kinds are ignored.
    void SetGridEdge(GridType type, bool top, bool left, bool bottom, bool right);

    int activeRecord() const { return activeRecord_; }
    bool IsActive(GridType type) const { return (activeRecord_ & GridBit(type)) != 0; }
    GridDirection dirction() const { return dirction_; }
    void ResetDirection() { dirction_ = GridDirection::None; }
    // The stored sides of a bordered kind (all false for other kinds).
    Edge EdgeOf(GridType type) const;
    engine::GameObject* gridDragGO() const { return gridDragGO_; }

    // The local Euler angles of a path piece pointing in `dir`.
    static glm::vec3 PieceAngles(GridType piece, GridDirection dir, bool upsideDown);
    static bool IsBordered(GridType type);

private:
    void SetRecord(GridType type, bool active);
    void ShowColour(GridType type, bool active);
    void ShowPiece(GridType type, bool active, GridDirection dir);
    void ShowEdge(const EdgeObjects& objects, const Edge& edge, bool state);
    void ShowZoom(engine::Animator* zoom, bool active);
    Edge* EdgeSlot(GridType type);
    const EdgeObjects* EdgeObjectsOf(GridType type) const;

    int activeRecord_ = 0;
    GridDirection dirction_ = GridDirection::None;
    Edge edgeR_;
    Edge edgeRFlash_;
    Edge edgeR_enemy_;
    Edge edgeB_;
    Edge edgeFriend_;
    engine::GameObject* gridDragGO_ = nullptr;
};

} // namespace game
