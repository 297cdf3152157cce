/*
 * Switches the template parts of one cell on and off and records the active kinds as bits, which
 * the pool reads to learn when the unit is free. Colours have their own parts, and the bordered
 * ones add four sides whose visibility is stored separately, so hiding a colour does not forget
 * them. The three path pieces share one drag object that is retextured and rotated, together with
 * a direction that corners leave untouched. Template objects left null are skipped.
 */
#include "rules/board/GridUnit.h"

#include "rules/board/BattleGlobal.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

namespace {

void Show(engine::GameObject* part, bool active)
{
    if (part) {
        part->SetActive(active);
    }
}

} // namespace

// Needs gridDrag to be set already. Until this has run, the drag object is null and path pieces
// are neither shown nor rotated.
void GridUnit::TakeDragObject()
{
    gridDragGO_ = gridDrag ? &gridDrag->GetGameObject() : nullptr;
}

bool GridUnit::IsBordered(GridType type)
{
    switch (type) {
    case GridType::R:
    case GridType::B:
    case GridType::EnemyAttack:
    case GridType::RFlash:
    case GridType::FriendRange:
        return true;
    default:
        return false;
    }
}

// R is bit 1 and line is bit 9, so a cell with both holds 2 + 512 = 514. Clearing the line leaves
// 2, and the pool keeps the unit in place.
void GridUnit::SetRecord(GridType type, bool active)
{
    if (active) {
        activeRecord_ |= GridBit(type);
    } else {
        activeRecord_ &= ~GridBit(type);
    }
}

void GridUnit::SetGrid(GridType type, bool active, GridDirection dir)
{
    SetRecord(type, active);
    switch (type) {
    case GridType::none:
        dirction_ = dir;
        Show(gridDragGO_, active);
        Show(gridB, active);
        ShowZoom(gridBFlash, active);
        Show(gridMS, active);
        Show(gridMSFlash, active);
        Show(gridG, active);
        Show(gridR, active);
        Show(gridRFlash, active);
        ShowEdge(gridEdgeR, edgeR_, active);
        ShowEdge(gridEdgeRFlash, edgeRFlash_, active);
        ShowEdge(gridEdgeR_enemy, edgeR_enemy_, active);
        ShowEdge(gridEdgeB, edgeB_, active);
        ShowEdge(gridEdgeFriend, edgeFriend_, active);
        Show(gridFriend, active);
        Show(gridSkull, active);
        Show(gridEnemyAttack, active);
        ShowZoom(gridZoomB, active);
        ShowZoom(gridZoomR, active);
        // Zero for either value of active, which also removes the bit that SetRecord has just set
        // for none itself.
        activeRecord_ = 0;
        break;
    case GridType::corenr:
    case GridType::end:
    case GridType::line:
        ShowPiece(type, active, dir);
        break;
    default:
        ShowColour(type, active);
        break;
    }
}

void GridUnit::SetGridAdvanced(GridType type, bool active)
{
    switch (type) {
    case GridType::none:
    case GridType::corenr:
    case GridType::end:
    case GridType::line:
        return;
    default:
        SetRecord(type, active);
        ShowColour(type, active);
    }
}

void GridUnit::ShowColour(GridType type, bool active)
{
    switch (type) {
    case GridType::R:
        Show(gridR, active);
        ShowEdge(gridEdgeR, edgeR_, active);
        break;
    case GridType::B:
        Show(gridB, active);
        ShowEdge(gridEdgeB, edgeB_, active);
        break;
    case GridType::EnemyAttack:
        Show(gridEnemyAttack, active);
        ShowEdge(gridEdgeR_enemy, edgeR_enemy_, active);
        break;
    case GridType::RFlash:
        Show(gridRFlash, active);
        ShowEdge(gridEdgeRFlash, edgeRFlash_, active);
        break;
    case GridType::FriendRange:
        Show(gridFriend, active);
        ShowEdge(gridEdgeFriend, edgeFriend_, active);
        break;
    case GridType::G:
        Show(gridG, active);
        break;
    case GridType::MultiStep:
        Show(gridMS, active);
        break;
    case GridType::MultiStepFlash:
        Show(gridMSFlash, active);
        break;
    case GridType::Skull:
        Show(gridSkull, active);
        break;
    case GridType::BFlash:
        ShowZoom(gridBFlash, active);
        break;
    case GridType::ZoomRed:
        // The other zoom is hidden even when this kind is being switched off. Only its object
        // changes; its bit stays in the record until that kind is cleared.
        ShowZoom(gridZoomB, false);
        ShowZoom(gridZoomR, active);
        break;
    case GridType::ZoomBlue:
        ShowZoom(gridZoomR, false);
        ShowZoom(gridZoomB, active);
        break;
    default:
        break;
    }
}

// Switching off one piece hides the drag object for all three kinds. An end stores its direction,
// even None; a line stores a real one and otherwise reuses the stored one; a corner stores
// nothing, because its value names a bend and not the way into the cell.
void GridUnit::ShowPiece(GridType type, bool active, GridDirection dir)
{
    Show(gridDragGO_, active);
    if (type == GridType::end) {
        dirction_ = dir;
    } else if (type == GridType::line) {
        if (dir != GridDirection::None) {
            dirction_ = dir;
        } else {
            dir = dirction_;
        }
    }
    if (gridDrag) {
        const std::shared_ptr<engine::Texture>& texture =
            type == GridType::corenr ? corner : (type == GridType::end ? end : line);
        if (engine::Material* material = gridDrag->GetMaterial()) {
            material->SetMainTexture(texture);
        }
    }
    if (gridDragGO_) {
        gridDragGO_->GetTransform().SetLocalEulerAngles(
            PieceAngles(type, dir, BattleGlobal::Instance().IsUpsideDown()));
    }
}

glm::vec3 GridUnit::PieceAngles(GridType piece, GridDirection dir, bool upsideDown)
{
    // Rows: the directions Top, Left, Down, Right; columns: corner, end, line.
    static constexpr float kZ[4][3] = {
        {90.0f, 180.0f, 0.0f},
        {0.0f, -90.0f, -270.0f},
        {270.0f, 0.0f, -180.0f},
        {180.0f, 90.0f, -90.0f},
    };
    // Relies on Top to Right being numbered 1 to 4; None gives row -1 and keeps zero angles before
    // the half turn. A line pointing Right takes row 3, column 2, so z is -90, or 90 after the
    // half turn added when the board is not upside down.
    const int row = static_cast<int>(dir) - 1;
    const int column = piece == GridType::corenr ? 0 : (piece == GridType::end ? 1 : 2);
    glm::vec3 angles(0.0f);
    if (row >= 0 && row < 4) {
        angles = {90.0f, 0.0f, kZ[row][column]};
    }
    if (!upsideDown) {
        angles.z += 180.0f;
    }
    return angles;
}

void GridUnit::SetGridEdge(GridType type, bool top, bool left, bool bottom, bool right)
{
    Edge* edge = EdgeSlot(type);
    if (!edge) {
        return;
    }
    *edge = Edge{top, left, bottom, right};
    // The dereference relies on EdgeSlot and EdgeObjectsOf accepting the same kinds. A newly
    // bordered kind must be added to both, and to IsBordered, which the pool asks.
    ShowEdge(*EdgeObjectsOf(type), *edge, true);
}

GridUnit::Edge GridUnit::EdgeOf(GridType type) const
{
    Edge* edge = const_cast<GridUnit*>(this)->EdgeSlot(type);
    return edge ? *edge : Edge{};
}

// A false state hides all four sides without changing the stored edge, so showing the colour again
// restores them. The array order must match that of EdgeObjects.
void GridUnit::ShowEdge(const EdgeObjects& objects, const Edge& edge, bool state)
{
    const bool sides[4] = {edge.top, edge.left, edge.bottom, edge.right};
    for (int i = 0; i < 4; ++i) {
        Show(objects[i], state && sides[i]);
    }
}

void GridUnit::ShowZoom(engine::Animator* zoom, bool active)
{
    if (!zoom) {
        return;
    }
    engine::GameObject& object = zoom->GetGameObject();
    if (!active) {
        object.SetActive(false);
        return;
    }
    // A zoom that is already active is left alone, so refreshing the same highlight does not start
    // its animation over.
    if (object.ActiveSelf() && zoom->Enabled()) {
        return;
    }
    object.SetActive(true);
    zoom->Play("Zoom", -1, 0.0f);
}

GridUnit::Edge* GridUnit::EdgeSlot(GridType type)
{
    switch (type) {
    case GridType::R:
        return &edgeR_;
    case GridType::B:
        return &edgeB_;
    case GridType::EnemyAttack:
        return &edgeR_enemy_;
    case GridType::RFlash:
        return &edgeRFlash_;
    case GridType::FriendRange:
        return &edgeFriend_;
    default:
        return nullptr;
    }
}

const GridUnit::EdgeObjects* GridUnit::EdgeObjectsOf(GridType type) const
{
    switch (type) {
    case GridType::R:
        return &gridEdgeR;
    case GridType::B:
        return &gridEdgeB;
    case GridType::EnemyAttack:
        return &gridEdgeR_enemy;
    case GridType::RFlash:
        return &gridEdgeRFlash;
    case GridType::FriendRange:
        return &gridEdgeFriend;
    default:
        return nullptr;
    }
}

} // namespace game
