/*
 * Puts the board's marks on units: the focus, selection and acting-computer frames, and the walk
 * text with its arrow. A setter first gets its mark through Frame or Mark, which build it from a
 * template on first use and hand back the same object while it lives. For a missing or dead unit a
 * frame goes back, inactive, to the factory's container; otherwise HangFrame attaches it to the
 * unit. ShowFrameOf has to come after HangFrame, because it adjusts the position and shape set
 * there.
 */
#include <glm/gtc/quaternion.hpp>

#include "rules/board/BattleGlobal.h"
#include "rules/board/BoardComponents.h"
#include "rules/board/CharObject.h"
#include "rules/board/ChessFactory.h"
#include "rules/board/ChessIndicator.h"
#include "core/Log.h"
#include "design/GameDefTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateLibrary.h"

namespace game {

namespace {

// A null unit means that nobody is to be marked, so null is tested before isDead is asked.
bool Hidden(const CharObject* unit)
{
    return !unit || unit->isDead();
}

bool IsTower(const CharObject& unit)
{
    return unit.charType() == static_cast<std::uint32_t>(TARGET_TYPE::TOWER);
}

bool IsLocalTeam(const CharObject& unit)
{
    return unit.ownTeamID() == BattleGlobal::Instance().MyPlayerTeamID();
}

} // namespace

// This getter and the ones below only read a reference; building is left to Frame and Mark.
ChessIndicator* ChessFactory::uiFocusFrame() const
{
    return uiFocusFrame_.Get();
}

ChessIndicator* ChessFactory::uiSelectFrame() const
{
    return uiSelectFrame_.Get();
}

ChessIndicator* ChessFactory::uiSelectFrameEnemy() const
{
    return uiSelectFrameEnemy_.Get();
}

ChessIndicator* ChessFactory::uiCurrentAIFrame() const
{
    return uiCurrentAIFrame_.Get();
}

engine::GameObject* ChessFactory::uiMoveText() const
{
    return uiMoveText_.Get();
}

engine::GameObject* ChessFactory::uiMoveArrow() const
{
    return uiMoveArrow_.Get();
}

// The reference is stored only after a successful build, so a call that failed for want of a
// container or template tries again next time.
engine::GameObject* ChessFactory::Mark(engine::Ref<engine::GameObject>& mark, const char* resource)
{
    if (mark.IsAlive()) {
        return mark.Get();
    }
    engine::Transform* container = GetContainer();
    if (!container) {
        return nullptr;
    }
    // Templates can carry board components such as ChessIndicator, so the types are registered
    // before instantiation.
    RegisterBoardComponents(engine::ComponentRegistry::Shared());
    engine::GameObject* object = engine::TemplateLibrary::Shared().Instantiate(resource, container);
    if (!object) {
        return nullptr;
    }
    // Stays inactive until a setter has placed it, or it would show up at the container.
    object->SetActive(false);
    object->GetTransform().SetLocalScale(glm::vec3(1.0f));
    mark = object;
    return object;
}

ChessIndicator* ChessFactory::Frame(engine::Ref<ChessIndicator>& frame, const char* resource)
{
    if (frame.IsAlive()) {
        return frame.Get();
    }
    // This local reference starts empty, so Mark builds a new object; the lasting reference is the
    // one to the component.
    engine::Ref<engine::GameObject> object;
    engine::GameObject* made = Mark(object, resource);
    if (!made) {
        return nullptr;
    }
    frame = made->GetComponent<ChessIndicator>();
    if (!frame) {
        Log::Error("the frame template {0} has no ChessIndicator; the frame is not shown", resource);
    }
    return frame.Get();
}

// Accepts null because SetSelectUI passes both frames unchecked. Reparenting takes the frame out
// of the unit's hierarchy.
void ChessFactory::HideFrame(ChessIndicator* frame)
{
    if (!frame) {
        return;
    }
    frame->SetActive(false);
    frame->GetTransform().SetParent(GetContainer(), false);
}

// Rewrites position, rotation and scale on every call, so nothing is left over from the unit
// marked before. On a border bone the frame sits at the origin, turned -90 degrees about x;
// otherwise it lies 0.2 lower with the identity rotation (glm takes w first).
void ChessFactory::HangFrame(ChessIndicator& frame, CharObject& unit)
{
    frame.SetActive(true);
    engine::Transform* bip = nullptr;
    const bool onBone = unit.GetBorderBip(bip);
    engine::Transform& transform = frame.GetTransform();
    transform.SetParent(bip, false);
    if (onBone) {
        transform.SetLocalPosition(glm::vec3(0.0f));
        transform.SetLocalEulerAngles(glm::vec3(-90.0f, 0.0f, 0.0f));
    } else {
        transform.SetLocalPosition(glm::vec3(0.0f, -0.2f, 0.0f));
        transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    transform.SetLocalScale(glm::vec3(1.0f));
    frame.SetInfo(unit.dataID());
}

void ChessFactory::ShowFrameOf(ChessIndicator& frame, const CharObject& unit)
{
    if (!IsTower(unit)) {
        frame.SetLayer(ChessIndicator::LayerType::Game);
        frame.SetInfo(unit.dataID());
        return;
    }
    // Towers stand on the scenery: a small frame drawn with it. The own towers
    // stand at the near edge of the board; their frame moves a little into it.
    if (IsLocalTeam(unit)) {
        // Relative to what HangFrame has just written: (0, -0.2, 0) becomes (0, -0.2, -0.2).
        // Without that reset, repeated calls would push the frame further each time.
        engine::Transform& transform = frame.GetTransform();
        transform.SetLocalPosition(transform.LocalPosition() + glm::vec3(0.0f, 0.0f, -0.2f));
    }
    // Replaces the shape HangFrame chose from the tower's design data.
    frame.SetInfo(ChessIndicator::Type::Sold1x1);
    frame.SetLayer(ChessIndicator::LayerType::Scene);
}

void ChessFactory::SetControlUI(CharObject* unit)
{
    ChessIndicator* frame = Frame(uiFocusFrame_, "prefabs/CurrentUI");
    if (!frame) {
        return;
    }
    if (Hidden(unit)) {
        HideFrame(frame);
        return;
    }
    HangFrame(*frame, *unit);
}

void ChessFactory::SetCurrentUI(CharObject* unit)
{
    ChessIndicator* frame = Frame(uiCurrentAIFrame_, "prefabs/CurrentUI_AI");
    if (!frame) {
        return;
    }
    if (Hidden(unit)) {
        HideFrame(frame);
        return;
    }
    HangFrame(*frame, *unit);
    ShowFrameOf(*frame, *unit);
}

void ChessFactory::SetSelectUI(CharObject* unit)
{
    ChessIndicator* blue = Frame(uiSelectFrame_, "prefabs/CurrentUI_blue");
    ChessIndicator* red = Frame(uiSelectFrameEnemy_, "prefabs/CurrentUI_red");
    if (Hidden(unit)) {
        HideFrame(blue);
        HideFrame(red);
        return;
    }
    const bool own = IsLocalTeam(*unit);
    ChessIndicator* chosen = own ? blue : red;
    // The other colour is switched off even if the chosen frame could not be built, so an old
    // selection does not stay visible.
    if (ChessIndicator* other = own ? red : blue) {
        other->SetActive(false);
    }
    if (!chosen) {
        return;
    }
    HangFrame(*chosen, *unit);
    ShowFrameOf(*chosen, *unit);
}

void ChessFactory::SetWalkText(BaseObject* obj)
{
    engine::GameObject* text = Mark(uiMoveText_, "prefabs/fx_walkpoint");
    engine::GameObject* arrow = Mark(uiMoveArrow_, "prefabs/fx_WalkPoint_8side");
    // The arrow's two variants are looked up while the four-sided one is unknown; the four-sided
    // one starts visible and the eight-sided one hidden.
    if (arrow && !uiMoveArrow4_) {
        engine::Transform* four = arrow->GetTransform().Find("_4side");
        engine::Transform* eight = arrow->GetTransform().Find("_8side");
        uiMoveArrow4_ = four ? &four->GetGameObject() : nullptr;
        uiMoveArrow8_ = eight ? &eight->GetGameObject() : nullptr;
        if (uiMoveArrow4_) {
            uiMoveArrow4_->SetActive(true);
        }
        if (uiMoveArrow8_) {
            uiMoveArrow8_->SetActive(false);
        }
    }
    engine::Transform* parent = obj ? obj->root() : nullptr;
    // Text and arrow are handled independently, so one still works if the other's template fails.
    // Without an object both are hidden and returned to the container.
    for (engine::GameObject* mark : {text, arrow}) {
        if (!mark) {
            continue;
        }
        engine::Transform& transform = mark->GetTransform();
        if (!obj) {
            mark->SetActive(false);
            transform.SetParent(GetContainer(), false);
            continue;
        }
        mark->SetActive(true);
        transform.SetParent(parent, false);
        transform.SetLocalPosition(glm::vec3(0.0f, 2.0f, 0.0f));
    }
}

} // namespace game
