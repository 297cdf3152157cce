/*
 * Turns the JSON properties of effect templates into settings on the effect components.
 * RegisterEffectComponents ties each component name to one reader, which receives the component,
 * its property object and the template context. Plain values are copied at once, and a key that
 * yields no value leaves its field as it was, so the defaults of the component classes stand.
 * References to other objects go through the context and may be filled in only after the reader
 * has returned. ReadModifier and ReadBinds hold the parts that several readers share.
 */
#include "effects/EffectComponents.h"

#include <array>
#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateReferences.h"
#include "engine/ui/UISprite.h"
#include "effects/AdvanceTrail.h"
#include "effects/CameraZoom.h"
#include "effects/FxConstraints.h"
#include "engine/render/Renderer.h"
#include "effects/FxDrawQuad.h"
#include "effects/FxLine.h"
#include "effects/MaterialPropertyModifier.h"
#include "effects/MeshProgress.h"
#include "effects/ParticleFollowers.h"
#include "effects/ParticleForceArea.h"
#include "effects/ParticleModifiers.h"
#include "effects/PerformanceToggle.h"

namespace game {
namespace {

using json = nlohmann::json;
using engine::TemplateContext;
namespace V = engine::TemplateValues;

// value and alpha pass through the component's setters, while the other settings go straight into
// its fields. Keep that split when changing keys, since a direct write would bypass whatever the
// setters do.
void ReadMeshProgress(MeshProgress& m, const json& p, TemplateContext& x)
{
    if (auto v = V::Float(p, "value", x)) m.SetValue(*v);
    if (auto v = V::Float(p, "alpha", x)) m.SetAlpha(*v);
    V::ComponentRefs(p, "points", x, m.points);
    if (auto v = V::Float(p, "width", x)) m.width = *v;
    if (auto v = V::Float(p, "stepDistance", x)) m.stepDistance = *v;
    if (auto v = V::ColorValue(p, "less", x)) m.less = *v;
    if (auto v = V::ColorValue(p, "near", x)) m.near = *v;
    if (auto v = V::ColorValue(p, "greater", x)) m.greater = *v;
    V::ComponentRef(p, "indicator", x, m.indicator);
    V::ComponentRefs(p, "indicatorParticles", x, m.indicatorParticles);
}

// Values are looked up by key, so their order in the template does not matter. Each from/to pair
// is read whatever propertyType says, and a template may carry pairs that its type does not use.
void ReadMaterialPropertyModifier(MaterialPropertyModifier& m, const json& p, TemplateContext& x)
{
    using Type = MaterialPropertyModifier::PropertyType;
    if (auto v = V::String(p, "propertyName", x)) m.propertyName = *v;
    // Choice is given only the names, so their order must follow the order of the enumerators. A
    // name inserted in the middle would shift the meaning of those after it.
    if (auto v = V::Choice<Type>(p, "propertyType", x, std::array{"Float", "Vector", "Color", "Gradient"})) {
        m.propertyType = *v;
    }
    if (auto v = V::Float(p, "delay", x)) m.delay = *v;
    if (auto v = V::Float(p, "duration", x)) m.duration = *v;
    // This key holds a curve, not a flag, unlike the two hide settings below, which are plain
    // booleans.
    if (auto v = V::Curve(p, "enabled", x)) m.enabled = *v;
    if (auto v = V::Bool(p, "hideBeforeStarted", x)) m.hideBeforeStarted = *v;
    if (auto v = V::Bool(p, "hideAfterFinished", x)) m.hideAfterFinished = *v;
    if (auto v = V::Curve(p, "curve", x)) m.curve = *v;
    if (auto v = V::Float(p, "fromFloat", x)) m.fromFloat = *v;
    if (auto v = V::Float(p, "toFloat", x)) m.toFloat = *v;
    // The vector is read with the colour reader, and r, g, b, a become x, y, z, w in that order. A
    // template therefore writes it in the form of a colour.
    if (auto v = V::ColorValue(p, "fromVector", x)) m.fromVector = {v->r, v->g, v->b, v->a};
    if (auto v = V::ColorValue(p, "toVector", x)) m.toVector = {v->r, v->g, v->b, v->a};
    if (auto v = V::ColorValue(p, "fromColor", x)) m.fromColor = *v;
    if (auto v = V::ColorValue(p, "toColor", x)) m.toColor = *v;
    if (auto v = V::GradientValue(p, "gradient", x)) m.gradient = *v;
}

// The list names whole objects rather than components, hence ObjectRefs in place of ComponentRefs.
void ReadPerformanceToggle(PerformanceToggle& t, const json& p, TemplateContext& x)
{
    V::ObjectRefs(p, "objects", x, t.objects);
}

// Reads the setting of the base class. The five readers of derived modifiers call this first; a
// new one has to do the same, or modifyAt in its templates would have no effect.
void ReadModifier(ParticleModifier& m, const json& p, TemplateContext& x)
{
    if (auto v = V::Choice<ParticleModifier::ModifyAt>(p, "modifyAt", x, std::array{"Update", "LateUpdate"})) {
        m.modifyAt = *v;
    }
}

void ReadAttractor(ParticleAttractor& a, const json& p, TemplateContext& x)
{
    ReadModifier(a, p, x);
    // The reference may be resolved after this function returns, so nothing here may rely on
    // a.attractor being set.
    V::ComponentRef(p, "attractor", x, a.attractor);
    if (auto v = V::Vec3(p, "attractorPositionOffset", x)) a.attractorPositionOffset = *v;
    if (auto v = V::Choice<ParticleAttractor::AttractType>(p, "attractType", x, std::array{"Velocity", "Force"})) {
        a.attractType = *v;
    }
    if (auto v = V::Float(p, "intensity", x)) a.intensity = *v;
    if (auto v = V::Float(p, "interpolationSpeed", x)) a.interpolationSpeed = *v;
}

void ReadNoise(ParticleNoiseVelocity& n, const json& p, TemplateContext& x)
{
    using N = ParticleNoiseVelocity;
    ReadModifier(n, p, x);
    if (auto v = V::Choice<N::BasedMode>(p, "basedMode", x, std::array{"Time", "Distance"})) n.basedMode = *v;
    // The accepted word is "Intial", spelled exactly so, as in the wave and world-facing readers.
    // Templates have to match it.
    if (auto v = V::Choice<N::UpdateMode>(p, "updateMode", x, std::array{"Intial", "Current"})) n.updateMode = *v;
    if (auto v = V::Choice<N::RotateMode>(p, "rotateMode", x, std::array{"ObjectZ", "Velocity"})) n.rotateMode = *v;
    if (auto v = V::Float(p, "scale", x)) n.scale = *v;
    // The key "offet" is part of the template format. The field could be renamed freely, but a
    // changed key would no longer find the value in existing templates.
    if (auto v = V::Float(p, "offet", x)) n.offet = *v;
    // x, y and z are three separate curves, while multiplier and random each carry their three
    // axis values in a single vector.
    if (auto v = V::Curve(p, "x", x)) n.x = *v;
    if (auto v = V::Curve(p, "y", x)) n.y = *v;
    if (auto v = V::Curve(p, "z", x)) n.z = *v;
    if (auto v = V::Vec3(p, "multiplier", x)) n.multiplier = *v;
    if (auto v = V::Vec3(p, "random", x)) n.random = *v;
}

void ReadRotate(ParticleRotate& r, const json& p, TemplateContext& x)
{
    ReadModifier(r, p, x);
    // Picks one axis by name. Without the key the component's own default axis stays, and speed
    // and curve are still read.
    if (auto v = V::Choice<ParticleRotate::Axe>(p, "axe", x, std::array{"X", "Y", "Z"})) r.axe = *v;
    if (auto v = V::Float(p, "speed", x)) r.speed = *v;
    if (auto v = V::Curve(p, "curve", x)) r.curve = *v;
}

void ReadWave(ParticleWaveVelocity& w, const json& p, TemplateContext& x)
{
    using W = ParticleWaveVelocity;
    ReadModifier(w, p, x);
    // One table serves all three axes, so waveX, waveY and waveZ accept the same names and a new
    // type is added once. "None" is a choice of its own: it overwrites the default, whereas
    // leaving the key out keeps it.
    constexpr std::array waves{"None", "Sin", "Cos", "Triangle"};
    if (auto v = V::Choice<W::UpdateMode>(p, "updateMode", x, std::array{"Intial", "Current"})) w.updateMode = *v;
    if (auto v = V::Choice<W::WaveDirection>(p, "waveDirection", x, std::array{"Positive", "Negative"})) {
        w.waveDirection = *v;
    }
    if (auto v = V::Choice<W::WaveType>(p, "waveX", x, waves)) w.waveX = *v;
    if (auto v = V::Choice<W::WaveType>(p, "waveY", x, waves)) w.waveY = *v;
    if (auto v = V::Choice<W::WaveType>(p, "waveZ", x, waves)) w.waveZ = *v;
    // The words for rotateMode differ between components: "Particle" or "Velocity" here, "ObjectZ"
    // or "Velocity" for noise and world facing.
    if (auto v = V::Choice<W::RotateMode>(p, "rotateMode", x, std::array{"Particle", "Velocity"})) w.rotateMode = *v;
    if (auto v = V::Float(p, "speed", x)) w.speed = *v;
    if (auto v = V::Float(p, "scale", x)) w.scale = *v;
    if (auto v = V::Float(p, "random", x)) w.random = *v;
    if (auto v = V::Float(p, "offset", x)) w.offset = *v;
}

void ReadWorldFacing(ParticleWorldFacing& f, const json& p, TemplateContext& x)
{
    using F = ParticleWorldFacing;
    ReadModifier(f, p, x);
    if (auto v = V::Choice<F::RotateMode>(p, "rotateMode", x, std::array{"ObjectZ", "Velocity"})) f.rotateMode = *v;
    if (auto v = V::Choice<F::UpdateMode>(p, "updateMode", x, std::array{"Intial", "Current"})) f.updateMode = *v;
    if (auto v = V::Vec3(p, "offset", x)) f.offset = *v;
}

// There is no ReadModifier call here, so modifyAt is not read for a force area.
void ReadForceArea(ParticleForceArea& a, const json& p, TemplateContext& x)
{
    V::ComponentRefs(p, "forces", x, a.forces);
    if (auto v = V::Float(p, "forceDecayDistance", x)) a.forceDecayDistance = *v;
    if (auto v = V::Float(p, "multipier", x)) a.multipier = *v;
    if (auto v = V::Bool(p, "normalized", x)) a.normalized = *v;
    // The cache size takes three integer keys, one per axis, so a template can change one axis and
    // keep the defaults of the other two. The offset below is a single vector.
    if (auto v = V::Int(p, "cacheSizeX", x)) a.cacheSizeX = *v;
    if (auto v = V::Int(p, "cacheSizeY", x)) a.cacheSizeY = *v;
    if (auto v = V::Int(p, "cacheSizeZ", x)) a.cacheSizeZ = *v;
    if (auto v = V::Vec3(p, "offset", x)) a.offset = *v;
    if (auto v = V::Float(p, "cacheCellSize", x)) a.cacheCellSize = *v;
    if (auto v = V::Bool(p, "debug", x)) a.debug = *v;
}

void ReadAdvanceTrail(AdvanceTrail& t, const json& p, TemplateContext& x)
{
    using A = AdvanceTrail;
    if (auto v = V::Float(p, "duration", x)) t.duration = *v;
    if (auto v = V::Float(p, "delay", x)) t.delay = *v;
    if (auto v = V::Curve(p, "rgb", x)) t.rgb = *v;
    if (auto v = V::Curve(p, "alpha", x)) t.alpha = *v;
    // The six colours differ only in their key, so a table pairs each key with the address of its
    // field. The pointers aim into t and are used only during this call.
    const std::pair<const char*, engine::Color*> colors[] = {
        {"startColorA", &t.startColorA}, {"startColorB", &t.startColorB}, {"startColorC", &t.startColorC},
        {"endColorA", &t.endColorA},     {"endColorB", &t.endColorB},     {"endColorC", &t.endColorC}};
    for (const auto& [key, color] : colors) {
        // Each colour stands alone: a template that gives only startColorA leaves the other five
        // at their default white.
        if (auto v = V::ColorValue(p, key, x)) *color = *v;
    }
    if (auto v = V::Float(p, "lifetime", x)) t.lifetime = *v;
    if (auto v = V::Choice<A::InterpolationMethod>(p, "interpolationMethod", x,
                                                   std::array{"Bezier", "BSpline", "AverageSlerp"})) {
        t.interpolationMethod = *v;
    }
    if (auto v = V::Float(p, "roundness", x)) t.roundness = *v;
    if (auto v = V::Float(p, "roundDistance", x)) t.roundDistance = *v;
    if (auto v = V::Int(p, "stepCount", x)) t.stepCount = *v;
    if (auto v = V::Float(p, "cameraWeldDistance", x)) t.cameraWeldDistance = *v;
    if (auto v = V::Choice<A::FlattenAxis>(p, "flattenAxis", x, std::array{"None", "X", "Y", "Z"})) t.flattenAxis = *v;
    if (auto v = V::Choice<A::FlattenPosition>(p, "flattenPosition", x, std::array{"Center", "Min", "Max"})) {
        t.flattenPosition = *v;
    }
    if (auto v = V::Float(p, "startWidth", x)) t.startWidth = *v;
    if (auto v = V::Float(p, "endWidth", x)) t.endWidth = *v;
    if (auto v = V::Bool(p, "flipUV", x)) t.flipUV = *v;
    // "Y" stands at index 2 here, matching RelativeDirection::Y = 2. The flattenAxis list has the
    // same shape but begins with "None", so the two lists cannot be swapped.
    if (auto v = V::Choice<A::RelativeDirection>(p, "relativeDirection", x, std::array{"Camera", "X", "Y", "Z"})) {
        t.relativeDirection = *v;
    }
}

void ReadFxLine(FxLine& l, const json& p, TemplateContext& x)
{
    if (auto v = V::Curve(p, "curve", x)) l.curve = *v;
    if (auto v = V::Int(p, "vertexCount", x)) l.vertexCount = *v;
    if (auto v = V::ColorValue(p, "beginColor", x)) l.beginColor = *v;
    if (auto v = V::ColorValue(p, "endColor", x)) l.endColor = *v;
    if (auto v = V::Vec3(p, "offset", x)) l.offset = *v;
    if (auto v = V::Float(p, "constantTextureScale", x)) l.constantTextureScale = *v;
    if (auto v = V::Bool(p, "offsetWhenTextureScale", x)) l.offsetWhenTextureScale = *v;
    // The switch and the height are separate keys: giving flattenHeight alone stores the number
    // without turning the switch on.
    if (auto v = V::Bool(p, "enabledFlattenHeight", x)) l.enabledFlattenHeight = *v;
    if (auto v = V::Float(p, "flattenHeight", x)) l.flattenHeight = *v;
}

// A list of objects whose "obj" reference lands in entry i's `obj` once the tree exists.
template <class Bind>
void ReadBinds(const json& p, TemplateContext& x, std::vector<Bind>& binds,
               const std::function<void(Bind&, const json&)>& each)
{
    // A missing key leaves the binds alone, and so does a value that is not a list, which also
    // reports an error. An empty list does count: it removes every bind.
    auto found = p.find("binds");
    if (found == p.end()) return;
    if (!found->is_array()) {
        x.Error("\"binds\" must be a list");
        return;
    }
    // Sized before the loop so that entry i always belongs to binds[i]. An entry that is not an
    // object keeps its slot: [{...}, 5, {...}] gives three binds and one error, and the last entry
    // still lands in binds[2].
    binds.resize(found->size());
    for (std::size_t i = 0; i < found->size(); ++i) {
        const json& entry = (*found)[i];
        if (!entry.is_object()) {
            x.Error("\"binds\" entries must be objects");
            continue;
        }
        if (auto v = V::String(entry, "hardpoint", x)) binds[i].hardpoint = *v;
        // This callback can run after the function has returned, so it captures the vector, which
        // is a member of the component, and the index by value. A local captured by reference
        // would dangle by then. The list must not shrink before the reference is resolved.
        V::Reference(entry, "obj", x, [&binds, i](engine::GameObject& o) { binds[i].obj = &o.GetTransform(); });
        // Called at once, after the shared keys, which is why the callers' lambdas may hold the
        // context by reference.
        each(binds[i], entry);
    }
}

void ReadFxParent(FxParent& f, const json& p, TemplateContext& x)
{
    // Bind is named explicitly because a lambda is not itself a std::function, so the compiler
    // could not deduce the type from that argument. The lambda reads only what is special to this
    // component; hardpoint and obj are already handled.
    ReadBinds<FxParent::Bind>(p, x, f.binds, [&x](FxParent::Bind& b, const json& e) {
        if (auto v = V::Vec3(e, "position", x)) b.position = *v;
        if (auto v = V::Vec3(e, "rotation", x)) b.rotation = *v;
        if (auto v = V::Vec3(e, "scale", x)) b.scale = *v;
    });
}

void ReadPositionConstraint(FxPositionConstraint& f, const json& p, TemplateContext& x)
{
    using C = FxPositionConstraint;
    // All settings sit in the entries, so binds of one component can differ: one may use a "World"
    // offset and the next a "Local" one.
    ReadBinds<C::Bind>(p, x, f.binds, [&x](C::Bind& b, const json& e) {
        if (auto v = V::Vec3(e, "offset", x)) b.offset = *v;
        if (auto v = V::Choice<C::OffsetMode>(e, "offsetMode", x, std::array{"Relative", "Local", "World"})) {
            b.offsetMode = *v;
        }
        if (auto v = V::Choice<C::RotationMode>(e, "rotationMode", x, std::array{"None", "Relative"})) {
            b.rotationMode = *v;
        }
        if (auto v = V::Choice<C::ScaleMode>(e, "scaleMode", x, std::array{"None", "Relative"})) b.scaleMode = *v;
        if (auto v = V::Vec3(e, "additiveRotation", x)) b.additiveRotation = *v;
    });
}

void ReadSpring(FxSpring& s, const json& p, TemplateContext& x)
{
    if (auto v = V::Float(p, "speed", x)) s.speed = *v;
    // The bones are references and may still be unresolved when this returns, so work that needs
    // them cannot be done here.
    V::ComponentRefs(p, "bones", x, s.bones);
    if (auto v = V::Vec3(p, "upAxis", x)) s.upAxis = *v;
    if (auto v = V::Float(p, "gravity", x)) s.gravity = *v;
    if (auto v = V::Float(p, "wind", x)) s.wind = *v;
    if (auto v = V::Bool(p, "lateStart", x)) s.lateStart = *v;
}

void ReadUnparent(FxUnparent& u, const json& p, TemplateContext& x)
{
    // The two waits are independent; giving one leaves the other at its default.
    if (auto v = V::Float(p, "unparentWait", x)) u.unparentWait = *v;
    if (auto v = V::Float(p, "destroyWait", x)) u.destroyWait = *v;
}

void ReadCameraZoom(CameraZoom& z, const json& p, TemplateContext& x)
{
    // Without this camera PlayInternal cannot measure where the target is seen and uses an offset
    // of 0, 0.
    V::ComponentRef(p, "battleCamera", x, z.battleCamera);
}

// With neither key given, the zoom lasts 0.1 seconds and its curve rises from 0 to 1 at the
// halfway point, then falls back to 0.
void ReadCameraZoomSetter(CameraZoomSetter& s, const json& p, TemplateContext& x)
{
    if (auto v = V::Float(p, "sec", x)) s.sec = *v;
    if (auto v = V::Curve(p, "curve", x)) s.curve = *v;
}

void ReadDrawQuad(FxDrawQuad& q, const json& p, TemplateContext& x)
{
    using Type = FxDrawQuad::PropType;
    // The contains test is needed because operator[] on a const json must not be given a missing
    // key. Materials are fetched from the context right here, whereas renderMesh and
    // renderMeshTrans are references.
    if (p.contains("material")) q.material = x.SharedMaterial(p["material"]);
    if (p.contains("renderMeshMaterial")) q.renderMeshMaterial = x.SharedMaterial(p["renderMeshMaterial"]);
    V::ComponentRef(p, "renderMesh", x, q.renderMesh);
    V::Reference(p, "renderMeshTrans", x, [&q](engine::GameObject& o) { q.renderMeshTrans = &o.GetTransform(); });
    if (auto v = V::Vec3(p, "originSize", x)) q.originSize = *v;
    if (auto v = V::Float(p, "scaleFactor", x)) q.scaleFactor = *v;
    V::List(p, "anim", x, [&](const json& e, std::size_t i) {
        // The first entry clears the default animations, so the template's list replaces them
        // instead of adding to them. If there is no entry this does not run, and the defaults
        // stay.
        if (i == 0) q.anim.clear();
        // Added before the entry is checked, so a bad entry still takes its place with default
        // values. The reference is good only until the next emplace_back and must not be kept in a
        // later callback.
        FxDrawQuad::MatAnim& a = q.anim.emplace_back();
        if (!e.is_object()) {
            x.Error("\"anim\" entries must be objects");
            return;
        }
        if (auto v = V::String(e, "name", x)) a.name = *v;
        if (auto v = V::Float(e, "duration", x)) a.duration = *v;
        if (auto v = V::Choice<Type>(e, "type", x,
                                     std::array{"Float", "Vector", "Color", "TextureOffset", "TextureScale",
                                                "RenderMeshEnabled"})) {
            a.type = *v;
        }
        // All four curves are read whatever the type is.
        if (auto v = V::Curve(e, "x", x)) a.x = *v;
        if (auto v = V::Curve(e, "y", x)) a.y = *v;
        if (auto v = V::Curve(e, "z", x)) a.z = *v;
        if (auto v = V::Curve(e, "w", x)) a.w = *v;
    });
}

void ReadProgress(ParticleProgress& g, const json& p, TemplateContext& x)
{
    // Written straight to the field, whereas ReadMeshProgress passes the same key through a
    // setter.
    if (auto v = V::Float(p, "value", x)) g.value = *v;
    V::ComponentRefs(p, "points", x, g.points);
    if (auto v = V::Int(p, "emitCount", x)) g.emitCount = *v;
    V::ComponentRef(p, "particleSys", x, g.particleSys);
}

void ReadParticleTrail(ParticleTrail& t, const json& p, TemplateContext& x)
{
    using T = ParticleTrail;
    V::ComponentRef(p, "particle", x, t.particle);
    V::List(p, "templates", x, [&](const json& entry, std::size_t i) {
        // As with the quad's animations, the first entry drops the defaults, and a list without
        // entries keeps them.
        if (i == 0) t.templates.clear();
        if (!entry.is_string()) {
            x.Error("\"templates\" must be a list of template names");
            // An empty name holds the place of a bad entry so that later names keep their index:
            // ["a", 3, "b"] becomes "a", "", "b".
            t.templates.emplace_back();
            return;
        }
        t.templates.push_back(entry.get<std::string>());
    });
    if (auto v = V::Choice<T::TemplateMode>(p, "templateMode", x,
                                            std::array{"Random", "ColorHue", "ColorLuminance", "PlaybackTime"})) {
        t.templateMode = *v;
    }
    if (auto v = V::Curve(p, "size", x)) t.size = *v;
    if (auto v = V::Float(p, "inhertVelocity", x)) t.inhertVelocity = *v;
    if (auto v = V::Float(p, "minSizeToRemove", x)) t.minSizeToRemove = *v;
}

// This component takes nothing but references, so both fields may still be unset when the reader
// returns.
void ReadFollowParticles(FollowParticlePosition& f, const json& p, TemplateContext& x)
{
    V::ComponentRefs(p, "sprites", x, f.sprites);
    V::ComponentRef(p, "particle", x, f.particle);
}

} // namespace

// The string is the name under which templates ask for the component, and the reader has to accept
// that same type. A new component needs both a reader and a line here. ParticleModifier has no
// line of its own, as its setting is read through the derived types.
void RegisterEffectComponents(engine::ComponentRegistry& registry)
{
    registry.Register<MeshProgress>("MeshProgress", ReadMeshProgress);
    registry.Register<MaterialPropertyModifier>("MaterialPropertyModifier", ReadMaterialPropertyModifier);
    registry.Register<PerformanceToggle>("PerformanceToggle", ReadPerformanceToggle);
    registry.Register<AdvanceTrail>("AdvanceTrail", ReadAdvanceTrail);
    registry.Register<FxLine>("FxLine", ReadFxLine);
    registry.Register<FxDrawQuad>("FxDrawQuad", ReadDrawQuad);
    registry.Register<ParticleProgress>("ParticleProgress", ReadProgress);
    registry.Register<ParticleTrail>("ParticleTrail", ReadParticleTrail);
    registry.Register<FollowParticlePosition>("FollowParticlePosition", ReadFollowParticles);
    registry.Register<CameraZoom>("CameraZoom", ReadCameraZoom);
    registry.Register<CameraZoomSetter>("CameraZoomSetter", ReadCameraZoomSetter);
    registry.Register<FxParent>("FxParent", ReadFxParent);
    registry.Register<FxPositionConstraint>("FxPositionConstraint", ReadPositionConstraint);
    registry.Register<FxSpring>("FxSpring", ReadSpring);
    registry.Register<FxUnparent>("FxUnparent", ReadUnparent);
    registry.Register<ParticleAttractor>("ParticleAttractor", ReadAttractor);
    registry.Register<ParticleNoiseVelocity>("ParticleNoiseVelocity", ReadNoise);
    registry.Register<ParticleRotate>("ParticleRotate", ReadRotate);
    registry.Register<ParticleWaveVelocity>("ParticleWaveVelocity", ReadWave);
    registry.Register<ParticleWorldFacing>("ParticleWorldFacing", ReadWorldFacing);
    registry.Register<ParticleForceArea>("ParticleForceArea", ReadForceArea);
}

} // namespace game
