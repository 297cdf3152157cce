/*
 * Turns the JSON properties of templates into settings on UI and tween components.
 * RegisterUIComponents gives the registry a type name and a reader for each component; the readers
 * share helpers, so sprites and labels also go through ReadWidget and the tweens through
 * ReadTween. An absent key generally leaves the component's own value alone, and a bad choice or a
 * missing sprite is reported to the TemplateContext while reading goes on. Links to other objects
 * are passed to Resolve with a callback that fills in the pointer, so a reader must not count on
 * them being set when it returns.
 */
#include "engine/ui/UIComponents.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/Sprite.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateContext.h"
#include "engine/templates/TemplateValues.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenColor.h"
#include "engine/tween/TweenHeight.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "engine/tween/TweenWidth.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDragDropContainer.h"
#include "engine/ui/UIDragDropItem.h"
#include "engine/ui/UIDragDropRoot.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIMesh.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UITooltip.h"

#include <nlohmann/json.hpp>

#include <array>
#include <utility>

namespace engine {
namespace {

using json = nlohmann::json;
namespace V = TemplateValues;

// A named choice: the index of `value` among `names`, or none (reported).
template <typename Enum, std::size_t N>
std::optional<Enum> Choice(const json& p, const char* key, TemplateContext& x,
                           const std::array<const char*, N>& names) {
    const auto value = V::String(p, key, x);
    if (!value) return std::nullopt;
    // The index itself becomes the enum value, so the names must stand in the order of the
    // enumerators, counted from 0: "Right" in the pivot list has index 5 and becomes UIPivot(5).
    // The comparison is exact, including case.
    for (std::size_t i = 0; i < N; ++i) {
        if (*value == names[i]) return static_cast<Enum>(i);
    }
    std::string known;
    // The separator goes before each name but the first, which gives a list such as "None, Hard,
    // Soft".
    for (const char* name : names) known += std::string(known.empty() ? "" : ", ") + name;
    x.Error(std::string("\"") + key + "\" cannot be \"" + *value + "\" (known: " + known + ")");
    return std::nullopt;
}

// "@path" to a widget of the tree, assigned once the tree exists.
template <typename T>
void Reference(const json& p, const char* key, TemplateContext& x, std::function<void(T*)> assign) {
    // Without the key there is nothing to resolve, so `assign` never runs and the pointer keeps
    // its default.
    const auto value = V::String(p, key, x);
    if (!value) return;
    // The callback owns `assign` and a copy of the key but refers to the context, which must
    // therefore live until the references are resolved. An object without a T is reported and
    // nothing is assigned.
    x.Resolve(*value, [assign = std::move(assign), &x, key = std::string(key)](GameObject& object) {
        if (T* found = object.GetComponent<T>()) assign(found);
        else x.Error("\"" + key + "\" points at " + object.Name() + ", which lacks the needed component");
    });
}

// Sets one side of a widget's anchor. `relative` is the default for that side, used when the
// template gives only an offset: "rightAnchor": {"absolute": -10} yields relative 1 and absolute
// -10. Without the key, or if it is not an object, the side stays untouched.
void ReadAnchor(UIAnchorPoint& anchor, const json& p, const char* key, float relative, TemplateContext& x,
                UIWidget& widget) {
    if (!p.contains(key) || !p[key].is_object()) return;
    const json& a = p[key];
    anchor.relative = V::Float(a, "relative", x).value_or(relative);
    anchor.absolute = V::Int(a, "absolute", x).value_or(0);
    if (auto target = V::String(a, "target", x)) {
        // The slot lies inside the widget, so a plain pointer to it is good only while the widget
        // lives; the Ref lets the callback check that before it writes.
        Ref<UIWidget> self(&widget);
        UIAnchorPoint* slot = &anchor;
        x.Resolve(*target, [slot, self](GameObject& object) {
            if (self.IsAlive()) slot->target = &object.GetTransform();
        });
    }
}

// Reads the settings shared by all widgets. The other widget readers call it before or after their
// own part, and that order decides which of them has the last word on a value both can touch.
void ReadWidget(UIWidget& w, const json& p, TemplateContext& x) {
    // A missing side falls back to the present size, so a template may give only one: on a widget
    // of 100 by 50, "width": 200 makes 200 by 50.
    const int width = V::Int(p, "width", x).value_or(w.Width());
    const int height = V::Int(p, "height", x).value_or(w.Height());
    w.SetDimensions(width, height);
    if (auto v = Choice<UIPivot>(p, "pivot", x,
                                 std::array{"TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft",
                                            "Bottom", "BottomRight"}))
        w.SetPivot(*v);
    if (auto v = V::Int(p, "depth", x)) w.SetDepth(*v);
    if (auto v = V::ColorValue(p, "color", x)) w.SetColor(*v);
    if (auto v = V::Float(p, "alpha", x)) w.SetAlpha(*v);
    if (auto v = V::Bool(p, "collider", x)) w.SetCollider(*v);
    // "anchor": {"target": "@", "left": 10, "bottom": 10, "right": -10, "top": -10}
    if (p.contains("anchor") && p["anchor"].is_object()) {
        const json& a = p["anchor"];
        const auto target = V::String(a, "target", x);
        const int left = V::Int(a, "left", x).value_or(0), bottom = V::Int(a, "bottom", x).value_or(0);
        const int right = V::Int(a, "right", x).value_or(0), top = V::Int(a, "top", x).value_or(0);
        // Offsets without a target have no effect. The widget is held by Ref because it may be
        // gone when the target is resolved.
        if (target) {
            Ref<UIWidget> self(&w);
            x.Resolve(*target, [self, left, bottom, right, top](GameObject& object) {
                if (UIWidget* widget = self.Get()) widget->SetAnchor(&object.GetTransform(), left, bottom, right, top);
            });
        }
    }
    // Left and bottom default to relative 0, right and top to 1, so an edge with no "relative"
    // follows the matching edge of its target.
    ReadAnchor(w.leftAnchor, p, "leftAnchor", 0.0f, x, w);
    ReadAnchor(w.rightAnchor, p, "rightAnchor", 1.0f, x, w);
    ReadAnchor(w.bottomAnchor, p, "bottomAnchor", 0.0f, x, w);
    ReadAnchor(w.topAnchor, p, "topAnchor", 1.0f, x, w);
}

// An unknown sprite is reported, but the remaining keys are still read, so one template run can
// show several mistakes.
void ReadSprite(UISprite& s, const json& p, TemplateContext& x) {
    if (auto v = V::String(p, "sprite", x); v && !s.SetSprite(std::string_view(*v))) x.Error("no sprite " + *v);
    if (auto v = Choice<SpriteType>(p, "spriteType", x, std::array{"Simple", "Sliced", "Tiled", "Filled", "Grid", "Inner"}))
        s.SetType(*v);
    if (auto v = Choice<FillDirection>(p, "fillDirection", x,
                                       std::array{"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"}))
        s.SetFillDirection(*v);
    if (auto v = V::Float(p, "fillAmount", x)) s.SetFillAmount(*v);
    if (auto v = V::Bool(p, "invert", x)) s.SetInvert(*v);
    if (auto v = V::Bool(p, "fillCenter", x)) s.SetFillCenter(*v);
    // The pair is read as floats and cut to whole numbers, so [3.9, 2] becomes 3 by 2.
    if (auto v = V::Vec2(p, "grid", x)) s.SetGrid(int(v->x), int(v->y));
    // Comes after the picture and type are chosen, because the call works on the sprite as it is
    // set at that moment.
    if (V::Bool(p, "pixelPerfect", x).value_or(false)) s.MakePixelPerfect();
}

// Reads what a label adds to a widget. The text is set last, when font size, overflow, spacing and
// the other layout settings are already in place.
void ReadLabel(UILabel& l, const json& p, TemplateContext& x) {
    if (auto v = V::Int(p, "fontSize", x)) l.SetFontSize(*v);
    if (auto v = Choice<TextOverflow>(p, "overflow", x,
                                      std::array{"ShrinkContent", "ClampContent", "ResizeFreely", "ResizeHeight"}))
        l.SetOverflow(*v);
    if (auto v = Choice<TextAlignment>(p, "alignment", x, std::array{"Left", "Center", "Right", "Justified"})) l.SetAlignment(*v);
    if (auto v = V::Vec2(p, "spacing", x)) l.SetSpacing(v->x, v->y);
    if (auto v = V::Int(p, "maxLines", x)) l.SetMaxLines(*v);
    if (auto v = V::Bool(p, "multiLine", x)) l.SetMultiLine(*v);
    if (auto v = V::Bool(p, "encoding", x)) l.SetSupportEncoding(*v);
    if (auto v = Choice<UILabel::Effect>(p, "effect", x, std::array{"None", "Shadow", "Outline", "Outline8"}))
        l.SetEffect(*v);
    if (auto v = V::ColorValue(p, "effectColor", x)) l.SetEffectColor(*v);
    if (auto v = V::Vec2(p, "effectDistance", x)) l.SetEffectDistance(*v);
    const auto top = V::ColorValue(p, "gradientTop", x), bottom = V::ColorValue(p, "gradientBottom", x);
    // One colour is enough to turn the gradient on; the end that is not given keeps the label's
    // present colour.
    if (top || bottom) {
        l.SetApplyGradient(true);
        l.SetGradient(top.value_or(l.GradientTop()), bottom.value_or(l.GradientBottom()));
    }
    if (auto v = V::String(p, "text", x)) l.SetText(*v);
}

// Takes the base type, so that progress bars, sliders and scroll bars share the same keys.
void ReadProgressBar(UIProgressBar& b, const json& p, TemplateContext& x) {
    // The widget may arrive after "value" has been set below, so the bar is updated again to bring
    // it in line; the same holds for the background. The callbacks refer to the bar itself, which
    // must still exist then.
    Reference<UIWidget>(p, "foreground", x, [&b](UIWidget* w) {
        b.foreground = w;
        b.ForceUpdate();
    });
    Reference<UIWidget>(p, "background", x, [&b](UIWidget* w) {
        b.background = w;
        b.ForceUpdate();
    });
    if (auto v = Choice<UIProgressBar::Direction>(p, "direction", x,
                                                  std::array{"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"}))
        b.direction = *v;
    // Direction and steps are stored before the value, so SetValue already works with the
    // template's settings.
    if (auto v = V::Int(p, "steps", x)) b.numberOfSteps = *v;
    if (auto v = V::Float(p, "value", x)) b.SetValue(*v);
}

// Works on a concrete tween or on the TweenComponent base, since it touches only members of the
// base. "ease" is the number of a TweenEase value, not a name as for "style". Only an explicit
// "playing": false changes the enabled flag; true or no key leaves it as it is.
template <typename T>
void ReadTween(T& t, const json& p, TemplateContext& x) {
    if (auto v = V::Float(p, "duration", x)) t.duration = *v;
    if (auto v = V::Float(p, "delay", x)) t.startDelay = *v;
    if (auto v = Choice<TweenComponent::Style>(p, "style", x, std::array{"Once", "Loop", "PingPong"})) t.style = *v;
    if (auto v = V::Int(p, "ease", x)) t.ease = TweenEase(*v);
    if (auto v = V::Bool(p, "ignoreTimeScale", x)) t.ignoreTimeScale = *v;
    if (auto v = V::Int(p, "group", x)) t.group = *v;
    // A tween that waits to be played is placed disabled.
    if (!V::Bool(p, "playing", x).value_or(true)) t.SetEnabled(false);
}

// "from" and "to" read with `Read`, then the common tween settings.
template <typename T, auto Read>
void ReadFromTo(T& t, const json& p, TemplateContext& x) {
    // `Read` is fixed at compile time and its result must fit the tween's `from` and `to`. An end
    // that is missing keeps the value the tween already has.
    if (auto v = Read(p, "from", x)) t.from = *v;
    if (auto v = Read(p, "to", x)) t.to = *v;
    ReadTween(t, p, x);
}

} // namespace

// Opens the common tween settings to code outside this namespace block; "from" and "to" are not
// read, as their type depends on the tween.
void ReadTweenSettings(TweenComponent& tween, const json& properties, TemplateContext& context) {
    ReadTween(tween, properties, context);
}

// The registered name is what a template writes as the component's type, so renaming one breaks
// the templates that use it. A reader gets the component, its JSON properties and the context for
// errors and references.
void RegisterUIComponents(ComponentRegistry& r) {
    r.Register<UIRoot>("UIRoot", [](UIRoot& root, const json& p, TemplateContext& x) {
        if (auto v = V::Int(p, "manualHeight", x)) root.SetManualHeight(*v);
        if (auto v = V::Int(p, "manualWidth", x)) root.SetManualWidth(*v);
        if (auto v = V::Bool(p, "fitWidth", x)) root.SetFitWidth(*v);
    });
    r.Register<UIPanel>("UIPanel", [](UIPanel& panel, const json& p, TemplateContext& x) {
        if (auto v = V::Int(p, "depth", x)) panel.SetDepth(*v);
        if (auto v = V::Float(p, "alpha", x)) panel.SetAlpha(*v);
        if (auto v = Choice<UIClipping>(p, "clipping", x, std::array{"None", "Hard", "Soft", "TextureMask"}))
            panel.SetClipping(*v);
        if (p.contains("clipRegion")) {
            const json& c = p["clipRegion"];
            // Both the count and the types are checked before the numbers are taken, because
            // get<float> throws on a value of another type. [0, 0, 300, 200] is a region 300 wide
            // and 200 high around the origin; anything malformed is reported and leaves the region
            // unchanged.
            if (c.is_array() && c.size() == 4 && c[0].is_number() && c[1].is_number() && c[2].is_number() &&
                c[3].is_number())
                panel.SetBaseClipRegion({c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>()});
            else x.Error("\"clipRegion\" must be four numbers: centre x, y, width, height");
        }
        if (auto v = V::Vec2(p, "clipOffset", x)) panel.SetClipOffset(*v);
        if (auto v = V::Vec2(p, "clipSoftness", x)) panel.SetClipSoftness(*v);
        if (auto v = V::String(p, "clipTexture", x)) panel.SetClipTexture(ArtLibrary::Shared().GetTexture(*v));
    });
    r.Register<UIWidget>("UIWidget", ReadWidget);
    r.Register<UISprite>("UISprite", [](UISprite& s, const json& p, TemplateContext& x) {
        // Sprite first, widget second: a "width" or "height" in the template then overrides a size
        // set by "pixelPerfect", while an absent one keeps it.
        ReadSprite(s, p, x);
        ReadWidget(s, p, x);
    });
    r.Register<UITexture>("UITexture", [](UITexture& t, const json& p, TemplateContext& x) {
        if (auto v = V::String(p, "texture", x)) t.SetMainTexture(ArtLibrary::Shared().GetTexture(*v));
        if (p.contains("uvRect")) {
            const json& u = p["uvRect"];
            // The same check as for "clipRegion", but the first two numbers are a corner here, not
            // a centre.
            if (u.is_array() && u.size() == 4 && u[0].is_number() && u[1].is_number() && u[2].is_number() &&
                u[3].is_number())
                t.SetUVRect({u[0].get<float>(), u[1].get<float>(), u[2].get<float>(), u[3].get<float>()});
            else x.Error("\"uvRect\" must be four numbers: x, y, width, height");
        }
        ReadWidget(t, p, x);
    });
    r.Register<UIMesh>("UIMesh", ReadWidget);
    r.Register<UILabel>("UILabel", [](UILabel& l, const json& p, TemplateContext& x) {
        // The other way round from sprites: size, pivot and colour are in place before the
        // overflow mode and the text are set.
        ReadWidget(l, p, x);
        ReadLabel(l, p, x);
    });
    r.Register<UIButton>("UIButton", [](UIButton& b, const json& p, TemplateContext& x) {
        // Without "target" the pointer stays null and the button falls back to its own object's
        // widget.
        Reference<UIWidget>(p, "target", x, [&b](UIWidget* w) { b.tweenTarget = w; });
        if (auto v = V::ColorValue(p, "defaultColor", x)) b.defaultColor = *v;
        if (auto v = V::ColorValue(p, "hoverColor", x)) b.hoverColor = *v;
        if (auto v = V::ColorValue(p, "pressedColor", x)) b.pressedColor = *v;
        if (auto v = V::ColorValue(p, "disabledColor", x)) b.disabledColor = *v;
        // Pictures per state: "hoverSprite": "atlas#name", ...
        const std::pair<const char*, std::optional<UIButton::Look>*> looks[] = {
            {"normalSprite", &b.normalSprite}, {"hoverSprite", &b.hoverSprite},
            {"pressedSprite", &b.pressedSprite}, {"disabledSprite", &b.disabledSprite}};
        // The table pairs each key with the member it fills. A key that is absent or names no
        // sprite leaves its optional empty, and that state then keeps the normal picture.
        for (const auto& [key, look] : looks) {
            const auto reference = V::String(p, key, x);
            if (!reference) continue;
            // The Look takes its own copy of frame and name and shares the texture, so the button
            // does not depend on the library's Sprite pointer later.
            if (const Sprite* sprite = ArtLibrary::Shared().GetSprite(*reference))
                *look = UIButton::Look{sprite->texture, UISprite::FrameOf(*sprite), sprite->name};
            else x.Error("no sprite " + *reference);
        }
    });
    r.Register<UIToggle>("UIToggle", [](UIToggle& t, const json& p, TemplateContext& x) {
        if (auto v = V::Int(p, "group", x)) t.group = *v;
        if (auto v = V::Bool(p, "optionCanBeNone", x)) t.optionCanBeNone = *v;
        // Unlike the other keys this one has a fixed default: without it the toggle is set to off,
        // whatever the component held before.
        const bool on = V::Bool(p, "startsActive", x).value_or(false);
        t.startsActive = on;
        // The sprite can be linked after Set below has run, so the callback gives it the matching
        // alpha itself: 1 when on, 0 when off.
        Reference<UIWidget>(p, "activeSprite", x, [&t, on](UIWidget* w) {
            t.activeSprite = w;
            w->SetAlpha(on ? 1.0f : 0.0f);
        });
        t.Set(on);
    });
    r.Register<UIInput>("UIInput", [](UIInput& i, const json& p, TemplateContext& x) {
        if (auto v = V::String(p, "defaultText", x)) i.defaultText = *v;
        if (auto v = V::Int(p, "characterLimit", x)) i.characterLimit = *v;
        if (auto v = V::Bool(p, "isPassword", x)) i.isPassword = *v;
        if (auto v = V::Int(p, "byteLimit", x)) i.byteLimit = *v;
        Reference<UILabel>(p, "label", x, [&i](UILabel* l) {
            i.label = l;
            // Sets the present value once more, now that there is a label to show it.
            i.SetValue(i.Value());
        });
        Reference<UIWidget>(p, "caret", x, [&i](UIWidget* w) {
            i.caret = w;
            // The caret's object starts out inactive.
            w->GetGameObject().SetActive(false);
        });
    });
    r.Register<UIProgressBar>("UIProgressBar", ReadProgressBar);
    r.Register<UISlider>("UISlider", [](UISlider& s, const json& p, TemplateContext& x) { ReadProgressBar(s, p, x); });
    r.Register<UIScrollBar>("UIScrollBar", [](UIScrollBar& s, const json& p, TemplateContext& x) {
        // The bar size is set before the shared reader applies "value", so the value meets a bar
        // of the right size.
        if (auto v = V::Float(p, "barSize", x)) s.SetBarSize(*v);
        ReadProgressBar(s, p, x);
    });
    r.Register<UIScrollView>("UIScrollView", [](UIScrollView& s, const json& p, TemplateContext& x) {
        if (auto v = Choice<UIScrollView::Movement>(p, "movement", x,
                                                    std::array{"Horizontal", "Vertical", "Unrestricted"}))
            s.movement = *v;
        if (auto v = Choice<UIScrollView::DragEffect>(p, "dragEffect", x,
                                                      std::array{"None", "Momentum", "MomentumAndSpring"}))
            s.dragEffect = *v;
        if (auto v = V::Bool(p, "restrictWithinPanel", x)) s.restrictWithinPanel = *v;
        if (auto v = V::Bool(p, "disableDragIfFits", x)) s.disableDragIfFits = *v;
        if (auto v = V::Float(p, "momentumAmount", x)) s.momentumAmount = *v;
        // Both links are optional; a view whose template names no scroll bar keeps its default
        // pointers.
        Reference<UIScrollBar>(p, "horizontalScrollBar", x, [&s](UIScrollBar* b) { s.horizontalScrollBar = b; });
        Reference<UIScrollBar>(p, "verticalScrollBar", x, [&s](UIScrollBar* b) { s.verticalScrollBar = b; });
    });
    // An empty reader still makes the type known to templates; its properties are ignored.
    r.Register<UIDragScrollView>("UIDragScrollView", [](UIDragScrollView&, const json&, TemplateContext&) {});
    r.Register<UIGrid>("UIGrid", [](UIGrid& g, const json& p, TemplateContext& x) {
        if (auto v = Choice<UIGrid::Arrangement>(p, "arrangement", x, std::array{"Horizontal", "Vertical"}))
            g.arrangement = *v;
        if (auto v = Choice<UIGrid::Sorting>(p, "sorting", x, std::array{"None", "Alphabetic"})) g.sorting = *v;
        if (auto v = V::Float(p, "cellWidth", x)) g.cellWidth = *v;
        if (auto v = V::Float(p, "cellHeight", x)) g.cellHeight = *v;
        if (auto v = V::Int(p, "maxPerLine", x)) g.maxPerLine = *v;
        if (auto v = V::Bool(p, "hideInactive", x)) g.hideInactive = *v;
    });
    r.Register<UITable>("UITable", [](UITable& t, const json& p, TemplateContext& x) {
        if (auto v = V::Int(p, "columns", x)) t.columns = *v;
        if (auto v = V::Vec2(p, "padding", x)) t.padding = *v;
        if (auto v = Choice<UITable::Direction>(p, "direction", x, std::array{"Down", "Up"})) t.direction = *v;
    });
    r.Register<UITooltip>("UITooltip", [](UITooltip& t, const json& p, TemplateContext& x) {
        Reference<UILabel>(p, "text", x, [&t](UILabel* l) { t.text = l; });
        Reference<UIWidget>(p, "background", x, [&t](UIWidget* w) { t.background = w; });
        if (auto v = V::Int(p, "border", x)) t.border = *v;
    });
    r.Register<UIDragDropItem>("UIDragDropItem", [](UIDragDropItem& d, const json& p, TemplateContext& x) {
        // The restriction names are matched by position like the other choices, so "PressAndHold"
        // must remain the fourth enumerator.
        if (auto v = Choice<UIDragDropItem::Restriction>(p, "restriction", x,
                                                         std::array{"None", "Horizontal", "Vertical", "PressAndHold"}))
            d.restriction = *v;
        if (auto v = V::Bool(p, "cloneOnDrag", x)) d.cloneOnDrag = *v;
        if (auto v = V::Float(p, "pressAndHoldDelay", x)) d.pressAndHoldDelay = *v;
        if (auto v = V::Bool(p, "interactable", x)) d.interactable = *v;
    });
    r.Register<UIDragDropContainer>("UIDragDropContainer", [](UIDragDropContainer& c, const json& p, TemplateContext& x) {
        // Uses Resolve directly instead of Reference, because any object has a Transform and no
        // component needs to be looked up.
        if (auto v = V::String(p, "reparentTarget", x))
            x.Resolve(*v, [&c](GameObject& object) { c.reparentTarget = &object.GetTransform(); });
        if (auto v = V::Int(p, "parameter", x)) c.parameter = *v;
    });
    r.Register<UIDragDropRoot>("UIDragDropRoot", [](UIDragDropRoot&, const json&, TemplateContext&) {});
    r.Register<UIEventListener>("UIEventListener", [](UIEventListener&, const json&, TemplateContext&) {});
    // Templates can set only these two values; the click and mouse thresholds, the event mask and
    // the viewport keep their defaults unless code changes them.
    r.Register<UICamera>("UICamera", [](UICamera& c, const json& p, TemplateContext& x) {
        if (auto v = V::Float(p, "longPressDelay", x)) c.longPressDelay = *v;
        if (auto v = V::Float(p, "touchDragThreshold", x)) c.touchDragThreshold = *v;
    });
    // The second template argument picks the JSON form of "from" and "to": three numbers for
    // position, scale and rotation, one float for alpha, a colour for TweenColor and whole numbers
    // for width and height.
    r.Register<TweenPosition>("TweenPosition", ReadFromTo<TweenPosition, V::Vec3>);
    r.Register<TweenScale>("TweenScale", ReadFromTo<TweenScale, V::Vec3>);
    r.Register<TweenRotation>("TweenRotation", ReadFromTo<TweenRotation, V::Vec3>);
    r.Register<TweenAlpha>("TweenAlpha", ReadFromTo<TweenAlpha, V::Float>);
    r.Register<TweenColor>("TweenColor", ReadFromTo<TweenColor, V::ColorValue>);
    r.Register<TweenWidth>("TweenWidth", ReadFromTo<TweenWidth, V::Int>);
    r.Register<TweenHeight>("TweenHeight", ReadFromTo<TweenHeight, V::Int>);
}

} // namespace engine
