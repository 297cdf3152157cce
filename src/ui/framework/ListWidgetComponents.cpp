/*
 * Lets JSON templates create three list widgets. RegisterListWidgetComponents ties each type name
 * to a reader, which fills a component from the template's keys. References to other objects go
 * through the template context, which also collects the error messages.
 */
#include "ui/framework/ListWidgetComponents.h"

#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateContext.h"
#include "engine/templates/TemplateValues.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UIVariableHeightItemList.h"
#include "ui/framework/WidgetTemplateValues.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

using json = nlohmann::json;
using engine::TemplateContext;
namespace V = engine::TemplateValues;
namespace W = widget_values;

void ReadExpandableItem(UIExpandableItem& item, const json& p, TemplateContext& x) {
    W::ObjectRef(p, "button", x, item.button);
    W::ObjectRef(p, "selected", x, item.selected);
    W::ComponentRef(p, "spreadArea", x, item.spreadArea);
    W::ComponentRef(p, "outline", x, item.outline);
    // A number is written only if the template yields one; otherwise the component keeps the value
    // it already has.
    if (auto v = V::Int(p, "normalHeight", x)) item.normalHeight = *v;
    if (auto v = V::Int(p, "expandHeight", x)) item.expandHeight = *v;
    if (auto v = V::Float(p, "expandSpeed", x)) item.expandSpeed = *v;
    if (auto v = V::Float(p, "fadeSpeed", x)) item.fadeSpeed = *v;
    if (auto v = V::Int(p, "margin", x)) item.margin = *v;
}

void ReadVerticalLayout(VerticalLayout& layout, const json& p, TemplateContext& x) {
    W::List(p, "elements", x, [&](const json& entry, std::size_t i) {
        if (!entry.is_object()) {
            x.Error("\"elements\" must be a list of records");
            return;
        }
        // The record is appended before its keys are read, so an entry without "size" or "offset"
        // still takes its place in the list with default values.
        layout.elements.emplace_back();
        if (auto v = V::Vec2(entry, "size", x)) layout.elements.back().size = *v;
        if (auto v = V::Vec2(entry, "offset", x)) layout.elements.back().offset = *v;
        if (auto found = entry.find("transform"); found != entry.end()) {
            if (!found->is_string()) {
                x.Error("\"transform\" must be a reference (\"@path\")");
                return;
            }
            VerticalLayout* target = &layout;
            engine::Ref<VerticalLayout> alive(target);
            // The callback keeps a Ref and an index, not a pointer to the element, because later
            // entries grow the list and may move it. Both are checked before the write, so a
            // destroyed layout or a list that is too short is skipped.
            x.Resolve(found->get<std::string>(), [alive, i](engine::GameObject& object) {
                if (VerticalLayout* l = alive.Get(); l && i < l->elements.size()) l->elements[i].transform = &object.GetTransform();
            });
        }
    });
}

} // namespace

void RegisterListWidgetComponents(engine::ComponentRegistry& registry) {
    // This type takes no settings from the template, so its reader is empty.
    registry.Register<UIVariableHeightItemList>(
        "UIVariableHeightItemList", [](UIVariableHeightItemList&, const json&, TemplateContext&) {});
    registry.Register<UIExpandableItem>("UIExpandableItem", ReadExpandableItem);
    registry.Register<VerticalLayout>("VerticalLayout", ReadVerticalLayout);
}

} // namespace game
