/*
 * Fills list, layout, animation and energy-bar components from the JSON of a UI template.
 * RegisterListWidgetComponents ties a template name to a reader, and a reader copies plain values
 * into its component at once. References to other game objects are handed to the context's Resolve
 * and arrive later through a callback. Those callbacks therefore hold a weak engine::Ref to the
 * component plus indexes, and look their slot up again when they run. Wrong input is reported
 * through the context's Error.
 */
#include "panels/ListWidgetComponents.h"

#include "engine/core/Transform.h"
#include "engine/render/ArtLibrary.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateContext.h"
#include "engine/templates/TemplateValues.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "panels/AnimateList.h"
#include "panels/QxScrollView.h"
#include "panels/UIEnergyWater.h"
#include "panels/UIListSamplePanel.h"
#include "panels/UIPageView.h"
#include "panels/UIVariableHeightItemList.h"
#include "panels/WidgetTemplateValues.h"

#include <nlohmann/json.hpp>

#include <array>
#include <functional>

namespace game {

namespace {

using json = nlohmann::json;
using engine::TemplateContext;
namespace V = engine::TemplateValues;
namespace W = widget_values;

// A list of references into a slot list of `owner`: each entry adds an empty
// slot at once, which `assign` fills when the build resolves the reference.
template <class Owner, class Slot>
void ReferenceList(Owner& owner, std::vector<Slot> Owner::*slots, const json& p, const char* key, TemplateContext& x,
                   std::function<void(Slot&, engine::GameObject&)> assign) {
    W::List(p, key, x, [&](const json& entry, std::size_t i) {
        if (!entry.is_string()) {
            x.Error(std::string("\"") + key + "\" must be a list of references");
            return;
        }
        (owner.*slots).emplace_back();
        // The callback runs after this loop has moved on. It keeps a weak reference because the
        // owner may be gone by then, and an index because later emplace_back calls can move the
        // vector's storage: a pointer to slot 0 could dangle as soon as slot 1 is added.
        engine::Ref<Owner> alive(&owner);
        x.Resolve(entry.get<std::string>(), [alive, slots, i, assign](engine::GameObject& object) {
            Owner* target = alive.Get();
            if (target && i < (target->*slots).size()) assign((target->*slots)[i], object);
        });
    });
}

// IVariableHeightItem is an interface found by dynamic_cast, so the reader walks the object's
// components and takes the first that implements it. An object with none leaves its slot empty and
// is reported by name.
void ReadVariableHeightList(UIVariableHeightItemList& list, const json& p, TemplateContext& x) {
    ReferenceList<UIVariableHeightItemList, engine::Ref<engine::Component>>(
        list, &UIVariableHeightItemList::items, p, "items", x, [&x](engine::Ref<engine::Component>& slot, engine::GameObject& object) {
            for (engine::Component* component : object.GetComponents<engine::Component>())
                if (dynamic_cast<IVariableHeightItem*>(component)) {
                    // The slot holds the Component, not the interface pointer from the cast, so
                    // code that needs the interface has to cast again.
                    slot = component;
                    return;
                }
            x.Error("\"items\" points at " + object.Name() + ", which is no variable-height item");
        });
}

void ReadExpandableItem(UIExpandableItem& item, const json& p, TemplateContext& x) {
    W::ObjectRef(p, "button", x, item.button);
    W::ObjectRef(p, "selected", x, item.selected);
    W::ComponentRef(p, "spreadArea", x, item.spreadArea);
    W::ComponentRef(p, "outline", x, item.outline);
    // The readers give an optional. When it is empty the field keeps the value it already had, so
    // the component's own defaults apply to keys a template leaves out.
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
        // The element is appended before its fields are read, so that back() is the record being
        // filled. It stays in the list with its size and offset even if its transform turns out to
        // be malformed.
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
            x.Resolve(found->get<std::string>(), [alive, i](engine::GameObject& object) {
                // The element is found again by index when the reference resolves, since appending
                // further elements may have moved it. A destroyed layout or a shortened list is
                // skipped.
                if (VerticalLayout* l = alive.Get(); l && i < l->elements.size()) l->elements[i].transform = &object.GetTransform();
            });
        }
    });
}

// Resolves a reference into a slot of the list's element `index` later in the build.
template <class Slot>
void ElementRef(AnimateList& list, const json& p, const char* key, TemplateContext& x,
                std::function<Slot&(AnimateList&)> slot, std::function<void(Slot&, engine::GameObject&)> set) {
    auto found = p.find(key);
    // A missing key is no error: the reference is optional and its slot stays as it was.
    if (found == p.end()) return;
    if (!found->is_string()) {
        x.Error(std::string("\"") + key + "\" must be a reference (\"@path\")");
        return;
    }
    engine::Ref<AnimateList> alive(&list);
    // slot is called only here, once the list is known to be alive. Unlike the lookup in
    // ReferenceList it makes no range check of its own, so elements and animations must not be
    // removed between reading the template and resolving its references.
    x.Resolve(found->get<std::string>(), [alive, slot, set](engine::GameObject& object) {
        if (AnimateList* l = alive.Get()) set(slot(*l), object);
    });
}

// Reads one of an element's two animation lists. The expand flag chooses both the JSON key and the
// vector, and the deferred lookup below captures the same flag, so all three must agree or a
// resolved reference would land in the other list. The element must already be in list.elements.
void ReadAnimations(AnimateList& list, std::size_t element, bool expand, const json& p, TemplateContext& x) {
    using Anim = AnimateList::ElementAnimation;
    static constexpr std::array<const char*, 7> Types{"none", "Fade", "Translate", "TranslateOffset", "Rotation", "Scale", "UIWidgetSize"};
    W::List(p, expand ? "expandFoldAnim" : "showHideAnim", x, [&](const json& entry, std::size_t i) {
        if (!entry.is_object()) {
            x.Error("an element's animations must be records");
            return;
        }
        auto& target = expand ? list.elements[element].expandFoldAnim : list.elements[element].showHideAnim;
        target.emplace_back();
        // This reference is good only until the vector grows again, so it serves just the values
        // read right now. The transform and the widget come later and go through slot instead.
        Anim& a = target.back();
        if (auto v = W::Choice<Anim::AnimationType>(entry, "type", x, Types)) a.type = *v;
        if (auto v = V::Float(entry, "time", x)) a.time = *v;
        if (auto v = V::Float(entry, "delay", x)) a.delay = *v;
        if (auto v = V::Vec3(entry, "value", x)) a.value = *v;
        if (auto v = V::Bool(entry, "useBeginToEndValue", x)) a.useBeginToEndValue = *v;
        if (auto v = V::Vec3(entry, "beginValue", x)) a.beginValue = *v;
        if (auto v = V::Vec3(entry, "endValue", x)) a.endValue = *v;
        // Names the animation by its path from the list: element 2, expand true and i 0 give
        // l.elements[2].expandFoldAnim[0]. The explicit reference return is needed, because a
        // lambda with a deduced type would yield a copy, which cannot serve as the Slot& that
        // ElementRef asks for.
        auto slot = [element, expand, i](AnimateList& l) -> Anim& {
            return (expand ? l.elements[element].expandFoldAnim : l.elements[element].showHideAnim)[i];
        };
        ElementRef<Anim>(list, entry, "transform", x, slot, [](Anim& s, engine::GameObject& o) { s.transform = &o.GetTransform(); });
        // The callback uses x when it runs, so the context has to live until the references are
        // resolved.
        ElementRef<Anim>(list, entry, "widget", x, slot, [&x](Anim& s, engine::GameObject& o) {
            if (auto* w = o.GetComponent<engine::UIWidget>()) s.widget = w;
            else x.Error("\"widget\" points at " + o.Name() + ", which has no widget");
        });
    });
}

void ReadAnimateList(AnimateList& list, const json& p, TemplateContext& x) {
    if (auto v = V::Bool(p, "immediateShowOnStart", x)) list.immediateShowOnStart = *v;
    W::List(p, "elements", x, [&](const json& entry, std::size_t i) {
        if (!entry.is_object()) {
            x.Error("\"elements\" must be a list of records");
            return;
        }
        // The element has to exist before the two ReadAnimations calls below, which reach it as
        // list.elements[i].
        list.elements.emplace_back();
        AnimateList::Element& e = list.elements.back();
        if (auto v = V::Int(entry, "group", x)) e.group = *v;
        if (auto v = V::Int(entry, "subGroup", x)) e.subGroup = *v;
        if (auto v = V::Bool(entry, "showOnStart", x)) e.showOnStart = *v;
        if (auto v = V::String(entry, "excludedName", x)) e.excludedName = *v;
        // The lookup captures only the index, for the same reason as in ReadAnimations: the local
        // reference e may dangle once the next element is appended.
        ElementRef<AnimateList::Element>(
            list, entry, "trans", x, [i](AnimateList& l) -> AnimateList::Element& { return l.elements[i]; },
            [](AnimateList::Element& s, engine::GameObject& o) { s.trans = &o.GetTransform(); });
        ReadAnimations(list, i, false, entry, x);
        ReadAnimations(list, i, true, entry, x);
    });
}

void ReadAnimNumber(AnimNumber& n, const json& p, TemplateContext& x) {
    if (auto v = V::String(p, "formatString", x)) n.formatString = *v;
    if (auto v = V::Int(p, "targetValue", x)) n.targetValue = *v;
}

void ReadFrames(const json& p, const char* key, TemplateContext& x, UITextureAnimation::Frames& frames) {
    auto found = p.find(key);
    if (found == p.end()) return;
    // Exactly two integers are accepted. [0, 12] sets the frames, while [0], [0, 12, 20] and [0,
    // 1.5] are reported and leave the frames unchanged.
    if (!found->is_array() || found->size() != 2 || !(*found)[0].is_number_integer() || !(*found)[1].is_number_integer()) {
        x.Error(std::string("\"") + key + "\" must be [begin, end]");
        return;
    }
    frames = {(*found)[0].get<int>(), (*found)[1].get<int>()};
}

void ReadEnergyWater(UIEnergyWater& w, const json& p, TemplateContext& x) {
    W::ComponentRef(p, "ren", x, w.ren);
    if (auto v = V::Int(p, "fps", x)) w.fps = *v;
    if (auto v = V::Bool(p, "loop", x)) w.loop = *v;
    ReadFrames(p, "setValueFrames", x, w.setValueFrames);
    ReadFrames(p, "shakeFrames", x, w.shakeFrames);
    W::List(p, "textures", x, [&](const json& entry, std::size_t) {
        // Textures are named in the art library and are not objects of the template, so they are
        // looked up at once. An entry that is no string becomes null here and is reported in the
        // same way as an unknown name.
        auto texture = entry.is_string() ? engine::ArtLibrary::Shared().GetTexture(entry.get<std::string>()) : nullptr;
        if (texture) w.textures.push_back(std::move(texture));
        else x.Error("\"textures\" holds " + entry.dump() + ", which is no known texture");
    });
}

void ReadListSample(UIListSamplePanel& panel, const json& p, TemplateContext& x) {
    W::ComponentRef(p, "rows", x, panel.rows);
    W::ComponentRef(p, "story", x, panel.story);
    W::ComponentRef(p, "openItem", x, panel.openItem);
    W::ComponentRef(p, "flask", x, panel.flask);
    W::ComponentRef(p, "points", x, panel.points);
    W::ComponentRef(p, "menu", x, panel.menu);
    W::ComponentRef(p, "pager", x, panel.pager);
    W::ComponentRef(p, "pageTitle", x, panel.pageTitle);
    W::ComponentRef(p, "pageBackground", x, panel.pageBackground);
    if (auto v = V::Int(p, "startPage", x)) panel.startPage = *v;
    ReferenceList<UIListSamplePanel, engine::Ref<engine::UISprite>>(
        panel, &UIListSamplePanel::pageDots, p, "pageDots", x, [&x](engine::Ref<engine::UISprite>& slot, engine::GameObject& object) {
            // A dot whose object has no sprite is reported and its slot stays empty, so the later
            // dots keep their positions.
            if (auto* sprite = object.GetComponent<engine::UISprite>()) slot = sprite;
            else x.Error("\"pageDots\" points at " + object.Name() + ", which has no sprite");
        });
}

} // namespace

// The strings are what templates refer to and are independent of the C++ type names: renaming a
// class is harmless to templates, changing a string is not.
void RegisterListWidgetComponents(engine::ComponentRegistry& registry) {
    registry.Register<UIVariableHeightItemList>("UIVariableHeightItemList", ReadVariableHeightList);
    registry.Register<UIExpandableItem>("UIExpandableItem", ReadExpandableItem);
    registry.Register<VerticalLayout>("VerticalLayout", ReadVerticalLayout);
    registry.Register<AnimateList>("AnimateList", ReadAnimateList);
    registry.Register<AnimNumber>("AnimNumber", ReadAnimNumber);
    registry.Register<UIEnergyWater>("UIEnergyWater", ReadEnergyWater);
    registry.Register<UIListSamplePanel>("UIListSamplePanel", ReadListSample);
}

} // namespace game
