/*
 * Fills the widget components from JSON templates. Each reader receives the component, its JSON
 * values and the template context, and writes a field only when a value was read, so the component
 * otherwise keeps what it held. References to other objects go through the context, which assigns
 * them once the tree exists; they are not usable when a reader returns. Bad values are reported to
 * the context and reading goes on with the next key. The registration at the end ties each
 * template name to its type and reader.
 */
#include "ui/framework/WidgetComponents.h"

#include "engine/core/ResourceStore.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/ArtLibrary.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/tween/TweenComponent.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "scenes/AudioClipRequest.h"
#include "scenes/ResourceClipLoader.h"
#include "ui/framework/UIEffectTriggers.h"
#include "ui/framework/UISwitch.h"
#include "ui/framework/UITextureAnimation.h"
#include "ui/framework/WidgetTemplateValues.h"

namespace game {

namespace {

using json = nlohmann::json;
using engine::TemplateContext;
namespace V = engine::TemplateValues;
namespace W = widget_values;

// A sound clip of the built-in resources by path (without extension).
std::shared_ptr<engine::AudioClip> Clip(const std::string& path) {
    // One loader over the shared resource store serves all calls; it is built on the first one, so
    // nothing is loaded through it until a template names a clip.
    static ResourceClipLoader loader(engine::ResourceStore::Shared());
    // The result can be empty, so the caller tests it before relying on the clip.
    return loader.Load(path)->GetAsset();
}

// ComponentRef remembers the address of the slot it fills, so the switch must stay where it is,
// and the context alive, until the references are resolved.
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

// Depths and tints are stored one by one as given; no value is checked against another here.
void ReadTab(UITab& t, const json& p, TemplateContext& x) {
    W::ComponentRef(p, "mainPage", x, t.mainPage);
    if (auto v = V::Int(p, "depthOffset", x)) t.depthOffset = *v;
    if (auto v = V::Int(p, "depthActive", x)) t.depthActive = *v;
    if (auto v = V::Int(p, "depthInactive", x)) t.depthInactive = *v;
    if (auto v = V::ColorValue(p, "tintActive", x)) t.tintActive = *v;
    if (auto v = V::ColorValue(p, "tintInactive", x)) t.tintInactive = *v;
}

// The textures are appended in template order and bad entries are skipped, so later ones close up.
// With a good path, the number 5 and another good path, the list gains two textures next to each
// other and one error is reported.
void ReadTextureAnimation(UITextureAnimation& a, const json& p, TemplateContext& x) {
    W::ComponentRef(p, "uiTexture", x, a.uiTexture);
    // List runs this lambda before it returns, which is why capturing by reference is enough here,
    // unlike the callbacks handed to Resolve.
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
    if (auto v = V::Int(p, "xCount", x)) s.xCount = *v;
    if (auto v = V::Int(p, "yCount", x)) s.yCount = *v;
    if (auto v = V::Int(p, "startFrame", x)) s.startFrame = *v;
    if (auto v = V::Float(p, "speed", x)) s.speed = *v;
    W::ComponentRef(p, "uitex", x, s.uitex);
}

// The choices below are matched by position: Choice casts the index of the name, plus an offset,
// to the enum. Keep each array in the order of its enum's values, without gaps; an unknown name is
// reported with the list of known ones and the field stays as it was.
void ReadParticleTrigger(QXPlayParticleSystem& t, const json& p, TemplateContext& x) {
    using P = QXPlayParticleSystem;
    W::ComponentRef(p, "target", x, t.target);
    // Counted from 0, so "OnClick" is 0 and "OnHoverTrue" is 3.
    if (auto v = W::Choice<P::Trigger>(p, "trigger", x,
                                       std::array{"OnClick", "OnHover", "OnPress", "OnHoverTrue", "OnHoverFalse",
                                                  "OnPressTrue", "OnPressFalse", "OnActivate", "OnActivateTrue",
                                                  "OnActivateFalse", "OnDoubleClick", "OnSelect", "OnSelectTrue",
                                                  "OnSelectFalse"}))
        t.trigger = *v;
    // The offset -1 makes "Reverse" -1, "Toggle" 0 and "Forward" 1.
    if (auto v = W::Choice<P::Direction>(p, "playDirection", x, std::array{"Reverse", "Toggle", "Forward"}, -1))
        t.playDirection = *v;
    if (auto v = V::Bool(p, "resetOnPlay", x)) t.resetOnPlay = *v;
    if (auto v = W::Choice<P::EnableCondition>(p, "ifDisabledOnPlay", x,
                                               std::array{"DoNothing", "EnableThenPlay", "IgnoreDisabledState"}))
        t.ifDisabledOnPlay = *v;
    // Offset by -1 as well: "DisableAfterReverse" is -1, "DoNotDisable" 0 and
    // "DisableAfterForward" 1.
    if (auto v = W::Choice<P::DisableCondition>(
            p, "disableWhenFinished", x, std::array{"DisableAfterReverse", "DoNotDisable", "DisableAfterForward"}, -1))
        t.disableWhenFinished = *v;
    if (auto v = V::Bool(p, "clearSelection", x)) t.clearSelection = *v;
    // Takes the object itself, so unlike the target above there is no check for a component on it.
    W::ObjectRef(p, "eventReceiver", x, t.eventReceiver);
    if (auto v = V::String(p, "callWhenFinished", x)) t.callWhenFinished = *v;
}

void ReadSoundTrigger(QXUIPlaysound& s, const json& p, TemplateContext& x) {
    if (auto v = V::String(p, "audioClip", x)) {
        // Assigned before the test: a clip that cannot be found leaves the field empty, replacing
        // what was there, and is then reported.
        s.audioClip = Clip(*v);
        if (!s.audioClip) x.Error("no sound clip " + *v);
    }
    // Positions count from 0, so "Custom" is 5 and "OnEnable" 6.
    if (auto v = W::Choice<QXUIPlaysound::Trigger>(
            p, "trigger", x,
            std::array{"OnClick", "OnMouseOver", "OnMouseOut", "OnPress", "OnRelease", "Custom", "OnEnable", "OnDisable"}))
        s.trigger = *v;
    if (auto v = V::Float(p, "volume", x)) s.volume = *v;
    if (auto v = V::Float(p, "pitch", x)) s.pitch = *v;
}

// One reference can add several tweens, since all those on the object it points at are taken.
void ReadPlayTween(PlayTween& t, const json& p, TemplateContext& x) {
    if (auto v = V::Float(p, "time", x)) t.time = *v;
    W::List(p, "tweeners", x, [&](const json& entry, std::size_t) {
        if (!entry.is_string()) {
            x.Error("\"tweeners\" must be a list of references");
            return;
        }
        // The callback runs later, so it holds a Ref instead of the plain reference `t` and does
        // nothing if the Ref no longer yields the component.
        engine::Ref<PlayTween> self(&t);
        x.Resolve(entry.get<std::string>(), [self, &x](engine::GameObject& object) {
            PlayTween* owner = self.Get();
            if (!owner) return;
            // An object with three tweens adds three entries; one without any adds none and is
            // reported.
            const auto found = object.GetComponents<engine::TweenComponent>();
            if (found.empty()) x.Error("\"tweeners\" points at " + object.Name() + ", which has no tween");
            for (engine::TweenComponent* tween : found) owner->tweeners.emplace_back(tween);
        });
    });
}

} // namespace

// The strings are the names templates use for the components, so changing one means changing the
// templates too.
void RegisterWidgetComponents(engine::ComponentRegistry& registry) {
    registry.Register<UISwitch>("UISwitch", ReadSwitch);
    registry.Register<UITab>("UITab", ReadTab);
    registry.Register<UITextureAnimation>("UITextureAnimation", ReadTextureAnimation);
    registry.Register<UITextureSheetAnim>("UITextureSheetAnim", ReadSheet);
    // This component takes no values: the empty reader ignores whatever its template entry holds.
    registry.Register<PlayUITextureMovie>("PlayUITextureMovie", [](PlayUITextureMovie&, const json&, TemplateContext&) {});
    registry.Register<QXPlayParticleSystem>("QXPlayParticleSystem", ReadParticleTrigger);
    registry.Register<QXUIPlaysound>("QXUIPlaysound", ReadSoundTrigger);
    registry.Register<PlayTween>("PlayTween", ReadPlayTween);
}

} // namespace game
