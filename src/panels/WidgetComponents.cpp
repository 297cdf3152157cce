/*
 * Ties the component names used in templates to functions that fill the components from JSON. A
 * reader gets the new component, its properties and the template context; it copies plain values
 * over the fields, hands references to the context to be resolved, and reports bad entries through
 * the context instead of throwing them itself. RegisterWidgetComponents is the way in: it enters
 * the readers into a registry, which calls them when a template names the component. The field
 * defaults therefore live in the component classes and not here.
 */
#include "panels/WidgetComponents.h"

#include "assets/QxAssetManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/ResourceStore.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ArtLibrary.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/tween/TweenComponent.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIComponents.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "panels/EquipmentWidgets.h"
#include "panels/InfoPageHandler.h"
#include "panels/ItemFilter.h"
#include "panels/LayoutHelpers.h"
#include "panels/ListWidgetComponents.h"
#include "panels/ListRowBases.h"
#include "panels/QXGridFillBones.h"
#include "panels/QXTooltip.h"
#include "panels/SelectMenuHandler.h"
#include "panels/TextWidgets.h"
#include "panels/UIDragDropItems.h"
#include "panels/UIEffectTriggers.h"
#include "panels/UISamplePanel.h"
#include "panels/UISwitch.h"
#include "panels/UIFXComponent.h"
#include "panels/UITextureAnimation.h"
#include "panels/WidgetNeighbours.h"
#include "panels/WidgetTemplateValues.h"

namespace game {

namespace {

using json = nlohmann::json;
using engine::TemplateContext;
namespace V = engine::TemplateValues;
namespace W = widget_values;

// A sound clip by path (without extension), through the asset manager.
std::shared_ptr<engine::AudioClip> Clip(const std::string& path) {
    return QxAssetManager::Instance()->LoadObject<engine::AudioClip>(path);
}

// The pattern used by the readers below: a value helper returns nothing when it has no value to
// give, and the field then keeps what the class set. A template needs to list only what differs
// from the defaults.
void ReadSwitch(UISwitch& s, const json& p, TemplateContext& x) {
    W::ComponentRef(p, "label", x, s.label);
    W::ComponentRef(p, "sprite", x, s.sprite);
    W::ComponentRef(p, "button", x, s.button);
    if (auto v = V::String(p, "toggleOn", x)) s.toggleOn = *v;
    if (auto v = V::String(p, "toggleOn_Pressed", x)) s.toggleOn_Pressed = *v;
    if (auto v = V::String(p, "toggleOff", x)) s.toggleOff = *v;
    if (auto v = V::String(p, "toggleOff_Pressed", x)) s.toggleOff_Pressed = *v;
    if (auto v = V::ColorValue(p, "textColorOn", x)) s.textColorOn = *v;
    if (auto v = V::ColorValue(p, "textColorOff", x)) s.textColorOff = *v;
}

void ReadTab(UITab& t, const json& p, TemplateContext& x) {
    W::ComponentRef(p, "mainPage", x, t.mainPage);
    if (auto v = V::Int(p, "depthOffset", x)) t.depthOffset = *v;
    if (auto v = V::Int(p, "depthActive", x)) t.depthActive = *v;
    if (auto v = V::Int(p, "depthInactive", x)) t.depthInactive = *v;
    if (auto v = V::ColorValue(p, "tintActive", x)) t.tintActive = *v;
    if (auto v = V::ColorValue(p, "tintInactive", x)) t.tintInactive = *v;
}

void ReadTextureAnimation(UITextureAnimation& a, const json& p, TemplateContext& x) {
    W::ComponentRef(p, "uiTexture", x, a.uiTexture);
    // An entry that is no string or names no known texture is reported and left out, so the list
    // closes up and holds no null: three paths with an unknown second one give two textures. The
    // order in the template does not last, because the component sorts its textures by name when
    // it starts.
    W::List(p, "textures", x, [&](const json& entry, std::size_t) {
        if (!entry.is_string()) {
            x.Error("\"textures\" must be a list of texture paths");
            return;
        }
        if (auto texture = engine::ArtLibrary::Shared().GetTexture(entry.get<std::string>()))
            a.textures.push_back(std::move(texture));
        else x.Error("no texture " + entry.get<std::string>());
    });
    if (auto v = V::Int(p, "fps", x)) a.fps = *v;
    if (auto v = V::Bool(p, "loop", x)) a.loop = *v;
}

void ReadSheet(UITextureSheetAnim& s, const json& p, TemplateContext& x) {
    // The counts are stored as they come. A sheet with a count of zero or less is dealt with by
    // the component, whose GetFrame then gives -1 and leaves the widget untouched.
    if (auto v = V::Int(p, "xCount", x)) s.xCount = *v;
    if (auto v = V::Int(p, "yCount", x)) s.yCount = *v;
    if (auto v = V::Int(p, "startFrame", x)) s.startFrame = *v;
    if (auto v = V::Float(p, "speed", x)) s.speed = *v;
    W::ComponentRef(p, "uitex", x, s.uitex);
}

void ReadParticleTrigger(QXPlayParticleSystem& t, const json& p, TemplateContext& x) {
    using P = QXPlayParticleSystem;
    W::ComponentRef(p, "target", x, t.target);
    // Choice sees only the names and the enum type, so the place of a name in the array decides
    // the value. Keep the array in the order of the enum: a name added in the middle of one but
    // not the other shifts every trigger after it.
    if (auto v = W::Choice<P::Trigger>(p, "trigger", x,
                                       std::array{"OnClick", "OnHover", "OnPress", "OnHoverTrue", "OnHoverFalse",
                                                  "OnPressTrue", "OnPressFalse", "OnActivate", "OnActivateTrue",
                                                  "OnActivateFalse", "OnDoubleClick", "OnSelect", "OnSelectTrue",
                                                  "OnSelectFalse"}))
        t.trigger = *v;
    if (auto v = W::Choice<P::Direction>(p, "playDirection", x, std::array{"Reverse", "Toggle", "Forward"}, -1))
        t.playDirection = *v;
    if (auto v = V::Bool(p, "resetOnPlay", x)) t.resetOnPlay = *v;
    if (auto v = W::Choice<P::EnableCondition>(p, "ifDisabledOnPlay", x,
                                               std::array{"DoNothing", "EnableThenPlay", "IgnoreDisabledState"}))
        t.ifDisabledOnPlay = *v;
    if (auto v = W::Choice<P::DisableCondition>(
            p, "disableWhenFinished", x, std::array{"DisableAfterReverse", "DoNotDisable", "DisableAfterForward"}, -1))
        t.disableWhenFinished = *v;
    if (auto v = V::Bool(p, "clearSelection", x)) t.clearSelection = *v;
    W::ObjectRef(p, "eventReceiver", x, t.eventReceiver);
    if (auto v = V::String(p, "callWhenFinished", x)) t.callWhenFinished = *v;
}

void ReadSoundTrigger(QXUIPlaysound& s, const json& p, TemplateContext& x) {
    if (auto v = V::String(p, "audioClip", x)) {
        // The clip is loaded while the template is read. A path that gives no clip is reported and
        // leaves the field null; a template without the key raises no error here.
        s.audioClip = Clip(*v);
        if (!s.audioClip) x.Error("no sound clip " + *v);
    }
    if (auto v = W::Choice<QXUIPlaysound::Trigger>(
            p, "trigger", x,
            std::array{"OnClick", "OnMouseOver", "OnMouseOut", "OnPress", "OnRelease", "Custom", "OnEnable", "OnDisable"}))
        s.trigger = *v;
    if (auto v = V::Float(p, "volume", x)) s.volume = *v;
    if (auto v = V::Float(p, "pitch", x)) s.pitch = *v;
}

void ReadPlayTween(PlayTween& t, const json& p, TemplateContext& x) {
    if (auto v = V::Float(p, "time", x)) t.time = *v;
    // An entry names an object, not a single tween. Entries that are no strings are reported and
    // skipped, and the rest of the list is still read.
    W::List(p, "tweeners", x, [&](const json& entry, std::size_t) {
        if (!entry.is_string()) {
            x.Error("\"tweeners\" must be a list of references");
            return;
        }
        // The callback takes a reference it can test instead of a bare pointer, so it does nothing
        // if the component is gone when the object is resolved. It also uses the context by
        // reference, which must therefore still exist at that time.
        engine::Ref<PlayTween> self(&t);
        x.Resolve(entry.get<std::string>(), [self, &x](engine::GameObject& object) {
            PlayTween* owner = self.Get();
            if (!owner) return;
            // Every tween on the object is added: one entry pointing at an object with two tweens
            // gives two tweeners. An object without tweens is reported, since the entry would have
            // no effect.
            const auto found = object.GetComponents<engine::TweenComponent>();
            if (found.empty()) x.Error("\"tweeners\" points at " + object.Name() + ", which has no tween");
            for (engine::TweenComponent* tween : found) owner->tweeners.emplace_back(tween);
        });
    });
}

void ReadTooltip(QXTooltip& t, const json& p, TemplateContext& x) {
    W::ComponentRef(p, "uiCamera", x, t.uiCamera);
    W::ComponentRef(p, "text", x, t.text);
    W::ComponentRef(p, "background", x, t.background);
    if (auto v = V::Float(p, "appearSpeed", x)) t.appearSpeed = *v;
    if (auto v = V::Bool(p, "scalingTransitions", x)) t.scalingTransitions = *v;
    if (auto v = V::Int(p, "identify", x)) t.identify = *v;
}

void ReadShowTooltip(QXShowTooltip& t, const json& p, TemplateContext& x) {
    // Templates give the section as its number, not as a name, and the number is converted
    // directly. Section() does the same for labels.
    if (auto v = V::Int(p, "UITypeID", x)) t.UITypeID = static_cast<PanelUiDefine>(*v);
    if (auto v = V::Int(p, "UIStringID", x)) t.UIStringID = *v;
    if (auto v = V::String(p, "text", x)) t.text = *v;
    if (auto v = V::Bool(p, "isShow", x)) t.isShow = *v;
    if (auto v = V::Int(p, "tooltipIdentify", x)) t.tooltipIdentify = *v;
    W::ComponentRef(p, "fixedPositionReference", x, t.fixedPositionReference);
    if (auto v = V::Vec3(p, "offset", x)) t.offset = *v;
}

// A curve as [[time, value], ...] or [[time, value, in tangent, out tangent], ...].
std::optional<engine::AnimationCurve> Curve(const json& p, const char* key, TemplateContext& x) {
    // Builds the curve apart from the component, so that a list with a mistake never leaves a
    // half-filled curve behind. [[0, 0], [1, 2]] gives two keys; [[0, 0], [1]] gives no curve at
    // all and one error.
    engine::AnimationCurve curve;
    bool bad = false;
    const bool listed = W::List(p, key, x, [&](const json& entry, std::size_t) {
        // Two numbers make a key without tangents and four a key with both; three are refused
        // because a single tangent would not say which side it belongs to.
        if (!entry.is_array() || (entry.size() != 2 && entry.size() != 4) ||
            !std::all_of(entry.begin(), entry.end(), [](const json& n) { return n.is_number(); })) {
            // Only noted here and reported after the list, so several bad entries raise a single
            // error.
            bad = true;
            return;
        }
        if (entry.size() == 2) curve.AddKey({entry[0].get<float>(), entry[1].get<float>()});
        else curve.AddKey({entry[0].get<float>(), entry[1].get<float>(), entry[2].get<float>(), entry[3].get<float>()});
    });
    if (bad) x.Error(std::string("\"") + key + "\" must be a list of [time, value] keys");
    // An absent or empty list gives no curve and no error from this function; the caller then
    // keeps the curve the component already has.
    if (!listed || bad || curve.Length() == 0) return std::nullopt;
    return curve;
}

std::optional<PanelUiDefine> Section(const json& p, const char* key, TemplateContext& x) {
    const auto v = V::Int(p, key, x);
    // Nothing is returned for a missing number, so that the caller can tell it from section 0 and
    // keep its default.
    if (!v) return std::nullopt;
    return static_cast<PanelUiDefine>(*v);
}

void ReadQXLabel(QXLabel& l, const json& p, TemplateContext& x) {
    // The plain label properties are read by the reader registered as "UILabel", so this component
    // accepts the same keys without repeating them. That reader has to be in the shared registry
    // by the time a template is read, whichever registry this function was entered into.
    engine::ComponentRegistry::Shared().ReadProperties("UILabel", l, p, x);
    if (auto v = Section(p, "UITypeID", x)) l.UITypeID = *v;
    if (auto v = V::Int(p, "UIStringID", x)) l.UIStringID = *v;
    if (auto v = V::Bool(p, "enableUIString", x)) l.enableUIString = *v;
}

void ReadCurveLabel(UICurveLabel& l, const json& p, TemplateContext& x) {
    // The label part comes first, as for QXLabel, and the curve is then added on top.
    engine::ComponentRegistry::Shared().ReadProperties("UILabel", l, p, x);
    if (auto v = Curve(p, "curve", x)) l.mCurve = *v;
}

void ReadMarquee(FlowwriterEffect& f, const json& p, TemplateContext& x) {
    if (auto v = V::Int(p, "MovePerSecond", x)) f.MovePerSecond = *v;
    if (auto v = V::Float(p, "MoveDistance", x)) f.MoveDistance = *v;
    if (auto v = V::Float(p, "StopWait", x)) f.StopWait = *v;
    if (auto v = V::Bool(p, "Loop", x)) f.Loop = *v;
    // The template key and the field have different names here; a rename of either one has to
    // leave the other as it is.
    if (auto v = V::Float(p, "panelLength", x)) f.mPanelLen = *v;
    W::ObjectRef(p, "runHorseLight", x, f.runHorseLight);
}

void ReadLabelColorTween(TweenLabelEffectColor& t, const json& p, TemplateContext& x) {
    // The settings common to tweens are read by the engine's own function; what follows is
    // particular to label colours.
    engine::ReadTweenSettings(t, p, x);
    if (auto v = W::Choice<TweenLabelEffectColor::Property>(p, "property", x,
                                                            std::array{"Effect", "GradientTop", "GradientBottom"}))
        t.property = *v;
    W::List(p, "colors", x, [&](const json& entry, std::size_t) {
        // ColorValue looks a colour up by key, while the entries of this list have none. Wrapping
        // the entry as {"color": entry} lets a list colour be written in the same forms as a
        // single one. An entry that gives no colour is not added, so the later colours move up one
        // place.
        const json one = {{"color", entry}};
        if (auto c = V::ColorValue(one, "color", x)) t.colors.push_back(*c);
    });
    W::ComponentRef(p, "label", x, t.label);
}

using engine::TemplateValues::ComponentRefs;

void ReadFilter(ItemFilter& f, const json& p, TemplateContext& x) {
    ComponentRefs(p, "switches", x, f.switches);
    W::ComponentRef(p, "searchInput", x, f.searchInput);
    W::ObjectRef(p, "searchInputBlankTip", x, f.searchInputBlankTip);
}

void ReadSelectMenu(SelectMenuHandler& m, const json& p, TemplateContext& x) {
    // The field has a trailing underscore because `template` is a reserved word in C++; the
    // template key is written without it.
    W::ObjectRef(p, "template", x, m.template_);
    W::ComponentRef(p, "indicator", x, m.indicator);
    W::ComponentRef(p, "background", x, m.background);
}

void ReadBaseHandler(BaseHandler& h, const json& p, TemplateContext& x) {
    W::ComponentRef(p, "ButtonComponent", x, h.ButtonComponent);
}

void ReadButtonHandler(ButtonHandler& b, const json& p, TemplateContext& x) {
    W::ComponentRef(p, "label", x, b.label);
    W::ObjectRef(p, "Effect", x, b.Effect);
    W::ComponentRef(p, "Sprite", x, b.Sprite);
}

void ReadMenuHandler(MenuHandler& m, const json& p, TemplateContext& x) {
    W::ComponentRef(p, "label", x, m.label);
    W::ObjectRef(p, "Lock", x, m.Lock);
    // "Sprite" refers to a whole object here, while in ReadButtonHandler the same key refers to a
    // component. The two keys are not interchangeable between the handlers.
    W::ObjectRef(p, "Sprite", x, m.Sprite);
    W::ComponentRef(p, "SpriteBack", x, m.SpriteBack);
    W::ComponentRef(p, "lbShopNotice", x, m.lbShopNotice);
}

void ReadTutorialHandler(TutorialHandler& t, const json& p, TemplateContext& x) {
    if (auto v = V::Int(p, "tutorialID", x)) t.tutorialID = *v;
    W::ComponentRef(p, "lbTitle", x, t.lbTitle);
    W::ComponentRef(p, "lbComment", x, t.lbComment);
    W::ObjectRef(p, "btnReplay", x, t.btnReplay);
}

void ReadLocation(PlatformUILocation::Location& at, const json& p, const char* key, TemplateContext& x) {
    // A missing key leaves the whole placement at its defaults, and something other than an object
    // is reported and ignored. Inside the object each part is optional as well: {"position": [1,
    // 2, 3]} changes the position and keeps rotation and scale.
    auto found = p.find(key);
    if (found == p.end()) return;
    if (!found->is_object()) {
        x.Error(std::string("\"") + key + "\" must be {\"position\", \"rotation\", \"scale\"}");
        return;
    }
    if (auto v = V::Vec3(*found, "position", x)) at.position = *v;
    if (auto v = V::Vec3(*found, "rotation", x)) at.rotation = *v;
    if (auto v = V::Vec3(*found, "scale", x)) at.scale = *v;
}

void ReadPlatformLocation(PlatformUILocation& l, const json& p, TemplateContext& x) {
    // Both placements are read whatever the platform, so one template can carry the two side by
    // side.
    ReadLocation(l.mobile, p, "mobile", x);
    ReadLocation(l.standalone, p, "standalone", x);
    if (auto v = W::Choice<PlatformUILocation::PlatformEmulation>(p, "tmp_platformEmulation", x,
                                                                   std::array{"None", "Mobile", "Standalone"}))
        l.tmp_platformEmulation = *v;
}

void ReadLangActive(LangActiveObject& l, const json& p, TemplateContext& x) {
    W::List(p, "objects", x, [&](const json& entry, std::size_t i) {
        // The slot is made before the entry is checked, so positions in the list match those in
        // the template. For ["A", 5, "C"] the second slot stays as resize made it, an error is
        // reported, and "C" still lands at index 2.
        if (l.objects.size() <= i) l.objects.resize(i + 1);
        if (!entry.is_string()) {
            x.Error("\"objects\" must be a list of references");
            return;
        }
        // The callback writes by index into the slot made above, so the order in which references
        // are resolved does not matter. It relies on the list not becoming shorter before then.
        x.Resolve(entry.get<std::string>(), [&l, i](engine::GameObject& object) { l.objects[i] = &object; });
    });
    // Pairs each key with the address of its flag, so one loop reads them all. A further language
    // needs a new row here and a member to point at; a flag missing from the template keeps its
    // default.
    const std::pair<const char*, bool*> flags[] = {{"English", &l.English}, {"ChineseTraditional", &l.ChineseTraditional},
                                                   {"ChineseSimplified", &l.ChineseSimplified}, {"Korean", &l.Korean},
                                                   {"Japanese", &l.Japanese}, {"Indonesia", &l.Indonesia}};
    for (const auto& [key, flag] : flags)
        if (auto v = V::Bool(p, key, x)) *flag = *v;
}

void ReadGridBones(QXGridFillBones& g, const json& p, TemplateContext& x) {
    W::ComponentRef(p, "sprite", x, g.sprite);
    W::List(p, "bones", x, [&](const json& entry, std::size_t i) {
        // As with the language objects, the slot comes before the check: bone i of the template is
        // bone i of the component, and a bad entry leaves a default bone in its place.
        if (g.bones.size() <= i) g.bones.resize(i + 1);
        if (!entry.is_object()) {
            x.Error("\"bones\" must be a list of {\"transform\", \"bindPos\"}");
            return;
        }
        if (auto v = V::Vec3(entry, "bindPos", x)) g.bones[i].bindPos = *v;
        // The scale can be checked only once the reference is resolved, because it belongs to the
        // object pointed at and not to this entry. A negative one is reported with the bone's
        // index and name, but the transform is still stored and its scale is left alone.
        W::Reference(entry, "transform", x, [&g, &x, i](engine::GameObject& object) {
            g.bones[i].transform = &object.GetTransform();
            // The bone's y scale is its fall-off power.
            if (object.GetTransform().LocalScale().y < 0.0f)
                x.Error("bone " + std::to_string(i) + " (" + object.Name() + ") has a negative power (scale y); counted as 1");
        });
    });
}

void ReadUIFX(UIFXComponent& f, const json& p, TemplateContext& x) {
    W::ComponentRef(p, "refUI", x, f.refUI);
    if (auto v = V::Bool(p, "autoActiveRefUI", x)) f.autoActiveRefUI = *v;
    if (auto v = V::Bool(p, "updateInEditor", x)) f.updateInEditor = *v;
}

void ReadInfoPage(InfoPageHandler& h, const json& p, TemplateContext& x) {
    W::ComponentRef(p, "selectMenu", x, h.selectMenu);
    W::ComponentRef(p, "labelMainTitle", x, h.labelMainTitle);
    W::ComponentRef(p, "labelSubTitle", x, h.labelSubTitle);
    W::ComponentRef(p, "labelContent", x, h.labelContent);
    W::ComponentRef(p, "background", x, h.background);
    W::ObjectRef(p, "rewardTemplate", x, h.rewardTemplate);
    W::ObjectRef(p, "btnBack", x, h.btnBack);
    W::ComponentRef(p, "scrollView", x, h.scrollView);
    W::ObjectRef(p, "tutorialTemplate", x, h.tutorialTemplate);
}

// The equipment drag items fix their drag settings when they wake; a
// weapon may keep the source's count.
template <class Item>
void RegisterDragItem(engine::ComponentRegistry& registry, const char* name) {
    // One reader serves the different drag items: the template parameter gives the type to create
    // and fill, and `name` is the word that templates use for it.
    registry.Register<Item>(name, [](Item& item, const json& p, TemplateContext& x) {
        if (auto v = V::Bool(p, "interactable", x)) item.interactable = *v;
        // Decided at compile time, so the other item types need no `changeWeaponCount` member;
        // with a plain `if` they would not compile. The comparison wants exactly this type, so
        // UIDragDropWeaponSmall does not read the key.
        if constexpr (std::is_same_v<Item, UIDragDropWeapon>) {
            if (auto v = V::Bool(p, "changeWeaponCount", x)) item.changeWeaponCount = *v;
        }
    });
}

} // namespace

// The strings are what templates write, so changing one breaks the templates that use it, even
// when the class keeps its name. A new component needs a reader above and a line here; without
// that line this function leaves its name unknown to the registry.
void RegisterWidgetComponents(engine::ComponentRegistry& registry) {
    registry.Register<UISwitch>("UISwitch", ReadSwitch);
    registry.Register<UITab>("UITab", ReadTab);
    registry.Register<UITextureAnimation>("UITextureAnimation", ReadTextureAnimation);
    registry.Register<UITextureSheetAnim>("UITextureSheetAnim", ReadSheet);
    // The reader is empty because nothing is read for this component, but it is still registered
    // so that a template can name it. iPhoneSpeaker below is entered in the same way.
    registry.Register<PlayUITextureMovie>("PlayUITextureMovie", [](PlayUITextureMovie&, const json&, TemplateContext&) {});
    registry.Register<QXPlayParticleSystem>("QXPlayParticleSystem", ReadParticleTrigger);
    registry.Register<QXUIPlaysound>("QXUIPlaysound", ReadSoundTrigger);
    registry.Register<PlayTween>("PlayTween", ReadPlayTween);
    registry.Register<QXTooltip>("QXTooltip", ReadTooltip);
    registry.Register<QXShowTooltip>("QXShowTooltip", ReadShowTooltip);
    registry.Register<QXLabel>("QXLabel", ReadQXLabel);
    registry.Register<ItemFilter>("ItemFilter", ReadFilter);
    registry.Register<BaseHandler>("BaseHandler", ReadBaseHandler);
    RegisterDragItem<UIDragDropChest>(registry, "UIDragDropChest");
    RegisterDragItem<UIDragDropRune>(registry, "UIDragDropRune");
    RegisterDragItem<UIDragDropSkill>(registry, "UIDragDropSkill");
    RegisterDragItem<UIDragDropWeapon>(registry, "UIDragDropWeapon");
    RegisterDragItem<UIDragDropWeaponSmall>(registry, "UIDragDropWeaponSmall");
    RegisterDragItem<UIDragDropPageViewItem>(registry, "UIDragDropPageViewItem");
    // Readers for a single property are written in place; they follow the same rules as the named
    // ones.
    registry.Register<UISamplePanel>("UISamplePanel", [](UISamplePanel& panel, const json& p, TemplateContext& x) {
        W::ComponentRef(p, "status", x, panel.status);
    });
    registry.Register<PlatformUILocation>("PlatformUILocation", ReadPlatformLocation);
    registry.Register<LangActiveObject>("LangActiveObject", ReadLangActive);
    registry.Register<AdjustPanelScale>("AdjustPanelScale", [](AdjustPanelScale& a, const json& p, TemplateContext& x) {
        if (auto v = V::Float(p, "_ratio", x)) a._ratio = *v;
    });
    registry.Register<iPhoneSpeaker>("iPhoneSpeaker", [](iPhoneSpeaker&, const json&, TemplateContext&) {});
    registry.Register<QXGridFillBones>("QXGridFillBones", ReadGridBones);
    registry.Register<UIFXComponent>("UIFXComponent", ReadUIFX);
    registry.Register<InfoPageHandler>("InfoPageHandler", ReadInfoPage);
    registry.Register<ButtonHandler>("ButtonHandler", ReadButtonHandler);
    registry.Register<MenuHandler>("MenuHandler", ReadMenuHandler);
    registry.Register<TutorialHandler>("TutorialHandler", ReadTutorialHandler);
    registry.Register<SelectMenuHandler>("SelectMenuHandler", ReadSelectMenu);
    registry.Register<UICurveLabel>("UICurveLabel", ReadCurveLabel);
    registry.Register<FlowwriterEffect>("FlowwriterEffect", ReadMarquee);
    registry.Register<TweenLabelEffectColor>("TweenLabelEffectColor", ReadLabelColorTween);
    // The list widgets add themselves to the same registry, so a caller needs just this one
    // function to get both groups.
    RegisterListWidgetComponents(registry);
}

} // namespace game
