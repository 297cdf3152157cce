/*
 * Connects the board's component types to the template loader. RegisterBoardComponents gives the
 * registry a reader function for each type, and a reader copies named JSON properties into the
 * component's fields. References to objects go through the context's Resolve with a callback that
 * fills the field, while textures are fetched at once from the shared art library. A property that
 * is absent leaves its field as it was.
 */
#include "rules/board/BoardComponents.h"

#include <nlohmann/json.hpp>

#include "rules/board/ChessIndicator.h"
#include "rules/board/GridUnit.h"
#include "rules/board/HPHandler.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateContext.h"
#include "engine/templates/TemplateValues.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace game {

namespace {

using Json = nlohmann::json;
namespace Values = engine::TemplateValues;

// The callback keeps a reference to the field itself, so the component must stay at the same
// address until the callback has run.
void ReadObject(const Json& properties, const char* key, engine::TemplateContext& context,
                engine::GameObject*& field)
{
    if (auto reference = Values::String(properties, key, context)) {
        context.Resolve(*reference, [&field](engine::GameObject& object) { field = &object; });
    }
}

// T is deduced from the field's pointer type, so changing a field's type in its class also changes
// which component is looked up on the named object.
template <typename T>
void ReadComponent(const Json& properties, const char* key, engine::TemplateContext& context, T*& field)
{
    if (auto reference = Values::String(properties, key, context)) {
        // The name is copied because the callback needs it for its error text and may not rely on
        // the local optional. The context is captured by reference and must outlive the callback.
        std::string name = *reference;
        context.Resolve(name, [&field, &context, name](engine::GameObject& object) {
            field = object.GetComponent<T>();
            // The object was found but has no such component: the field is now null and the error
            // names the reference.
            if (!field) {
                context.Error(name + " lacks the component it is named for");
            }
        });
    }
}

void ReadTexture(const Json& properties, const char* key, engine::TemplateContext& context,
                 std::shared_ptr<engine::Texture>& field)
{
    if (auto path = Values::String(properties, key, context)) {
        field = engine::ArtLibrary::Shared().GetTexture(*path);
    }
}

// Four references in the order top, left, bottom, right.
void ReadEdges(const Json& properties, const char* key, engine::TemplateContext& context,
               GridUnit::EdgeObjects& field)
{
    const auto found = properties.find(key);
    if (found == properties.end()) {
        return;
    }
    // A wrong shape or length rejects the whole list, so no side is set from a partial one.
    if (!found->is_array() || found->size() != 4) {
        context.Error(std::string(key) + " needs four references: top, left, bottom, right");
        return;
    }
    for (std::size_t i = 0; i < 4; ++i) {
        if (!(*found)[i].is_string()) {
            context.Error(std::string(key) + " holds a value that is no reference");
            // Only this side is skipped; the remaining ones are still read, and their positions do
            // not shift.
            continue;
        }
        // Binds to the array slot itself, so the callback stays usable after this loop step, as
        // long as the unit lives.
        engine::GameObject*& side = field[i];
        context.Resolve((*found)[i].get<std::string>(), [&side](engine::GameObject& object) { side = &object; });
    }
}

// The keys must match the template's property names exactly. A misspelt key is treated like an
// absent one and raises no error here.
void ReadGridUnit(GridUnit& unit, const Json& p, engine::TemplateContext& x)
{
    ReadObject(p, "gridR", x, unit.gridR);
    ReadObject(p, "gridG", x, unit.gridG);
    ReadObject(p, "gridB", x, unit.gridB);
    ReadObject(p, "gridMS", x, unit.gridMS);
    ReadObject(p, "gridMSFlash", x, unit.gridMSFlash);
    ReadObject(p, "gridFriend", x, unit.gridFriend);
    ReadObject(p, "gridSkull", x, unit.gridSkull);
    ReadObject(p, "gridEnemyAttack", x, unit.gridEnemyAttack);
    ReadObject(p, "gridRFlash", x, unit.gridRFlash);
    ReadComponent(p, "gridBFlash", x, unit.gridBFlash);
    ReadComponent(p, "gridZoomB", x, unit.gridZoomB);
    ReadComponent(p, "gridZoomR", x, unit.gridZoomR);
    ReadComponent(p, "gridDrag", x, unit.gridDrag);
    ReadTexture(p, "corner", x, unit.corner);
    ReadTexture(p, "end", x, unit.end);
    ReadTexture(p, "line", x, unit.line);
    ReadEdges(p, "gridEdgeR", x, unit.gridEdgeR);
    ReadEdges(p, "gridEdgeRFlash", x, unit.gridEdgeRFlash);
    ReadEdges(p, "gridEdgeR_enemy", x, unit.gridEdgeR_enemy);
    ReadEdges(p, "gridEdgeB", x, unit.gridEdgeB);
    ReadEdges(p, "gridEdgeFriend", x, unit.gridEdgeFriend);
}

void ReadChessIndicator(ChessIndicator& frame, const Json& p, engine::TemplateContext& x)
{
    ReadObject(p, "sold_select1x1", x, frame.sold_select1x1);
    ReadObject(p, "sold_select2x2", x, frame.sold_select2x2);
    ReadObject(p, "hero_select1x1", x, frame.hero_select1x1);
    ReadObject(p, "hero_select2x2", x, frame.hero_select2x2);
}

void ReadHPHandler(HPHandler& bar, const Json& p, engine::TemplateContext& x)
{
    ReadComponent(p, "damageLabel", x, bar.damageLabel);
    ReadComponent(p, "hpBar", x, bar.hpBar);
    ReadComponent(p, "shieldBar", x, bar.shieldBar);
    ReadComponent(p, "hpRoot", x, bar.hpRoot);
}

} // namespace

void RegisterBoardComponents(engine::ComponentRegistry& registry)
{
    // The three types are registered together, so the first one stands for the whole set. A
    // further type belongs below this check, next to the others.
    if (registry.Has("GridUnit")) {
        return;
    }
    registry.Register<GridUnit>("GridUnit", ReadGridUnit);
    registry.Register<ChessIndicator>("ChessIndicator", ReadChessIndicator);
    registry.Register<HPHandler>("HPHandler", ReadHPHandler);
}

} // namespace game
