/*
 * Turns the JSON properties of a template into settings on the engine's components.
 * RegisterEngineComponents hands the registry one reader per component name; the registry later
 * calls that reader with a component, its properties and the TemplateContext. The readers share
 * helpers for renderers, ranges, meshes and curves, and take values through TemplateValues. A
 * property that yields no value generally leaves the component's setting alone, while a wrong word
 * or name is reported with context.Error and reading goes on. An animator's own controller is
 * built in a fixed order: states, parameters, transitions.
 */
#include "engine/templates/EngineComponents.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerLibrary.h"
#include "engine/anim/ClipAutoReplay.h"
#include "engine/render/Atlas.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MaterialEffect.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SetRenderQueue.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateContext.h"
#include "engine/templates/TemplateValues.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using json = nlohmann::json;
namespace V = TemplateValues;

// "material": {...} or "materials": [{...}, ...], and "sortingOrder".
void readRenderer(Renderer& renderer, const json& p, TemplateContext& context) {
    // "materials" wins when both keys are present; if it is not an array, "material" is tried
    // instead, and with neither the renderer keeps its materials. The contains test must come
    // first, since operator[] on a const json needs an existing key.
    if (p.contains("materials") && p["materials"].is_array()) {
        std::vector<std::shared_ptr<Material>> materials;
        for (const auto& description : p["materials"]) materials.push_back(context.SharedMaterial(description));
        renderer.SetSharedMaterials(std::move(materials));
    } else if (p.contains("material")) {
        renderer.SetSharedMaterial(context.SharedMaterial(p["material"]));
    }
    if (auto order = V::Int(p, "sortingOrder", context)) renderer.SetSortingOrder(*order);
}

std::optional<FloatRange> range(const json& p, const char* key, TemplateContext& context) {
    // A plain number gives a one-value range and a pair gives its two ends: 2 becomes
    // FloatRange(2), [1, 3] becomes FloatRange(1, 3). The number is tested first, before the pair
    // reader sees the key.
    if (auto single = p.contains(key) && p[key].is_number() ? V::Float(p, key, context) : std::nullopt) return FloatRange(*single);
    if (auto pair = V::Vec2(p, key, context)) return FloatRange(pair->x, pair->y);
    return std::nullopt;
}

// A board of columns x rows cells in the x-z plane (cell (0, 0) at the
// origin's corner, growing along +x and +z), alternating two colours.
std::shared_ptr<Mesh> boardMesh(const json& p, TemplateContext& context) {
    // Absent sizes give 6 by 8 cells, and the clamp limits the mesh to 64 x 64 = 4096 cells: 0
    // columns become 1, 100 become 64.
    const int columns = std::clamp(V::Int(p, "columns", context).value_or(6), 1, 64);
    const int rows = std::clamp(V::Int(p, "rows", context).value_or(8), 1, 64);
    const float cell = V::Float(p, "cell", context).value_or(1.0f);
    const float inset = V::Float(p, "inset", context).value_or(0.04f);
    const Color light = V::ColorValue(p, "light", context).value_or(Color::FromRgba(0xC8B48CFF));
    const Color dark = V::ColorValue(p, "dark", context).value_or(Color::FromRgba(0x8C7450FF));
    return std::make_shared<Mesh>(Mesh::Board(columns, rows, cell, inset, light, dark));
}

// Null tells the callers to leave the component's mesh alone: silently when there is no "mesh"
// value, with an error for an unknown kind. The other keys are read only for the kind that uses
// them, so "size" has no effect on a board.
std::shared_ptr<Mesh> builtInMesh(const json& p, TemplateContext& context) {
    const auto kind = V::String(p, "mesh", context);
    if (!kind) return nullptr;
    if (*kind == "board") return boardMesh(p, context);
    if (*kind != "quad") {
        context.Error("unknown built-in mesh \"" + *kind + "\" (known: quad, board)");
        return nullptr;
    }
    const glm::vec2 size = V::Vec2(p, "size", context).value_or(glm::vec2(1.0f));
    auto quad = std::make_shared<Mesh>(Mesh::Quad(size.x, size.y));
    // "offset" moves the quad off its centre (a figure standing on its feet
    // at the origin), so that its object and any root bone may share a place.
    if (auto offset = V::Vec3(p, "offset", context)) {
        // This is a copy, so the moved vertices must be set back, and the bounds calculated again
        // to follow them.
        auto vertices = quad->Vertices();
        for (auto& v : vertices) v += *offset;
        quad->SetVertices(std::move(vertices));
        quad->RecalculateBounds();
    }
    return quad;
}

AnimationCurve curve(const json& p, const char* key, TemplateContext& context) {
    // When no curve can be read the result is an empty one, so callers that must know whether the
    // key was there test it themselves.
    return V::Curve(p, key, context).value_or(AnimationCurve());
}

void readParticleSystem(ParticleSystem& system, const json& p, TemplateContext& context) {
    // `s` refers to the system's own settings, so the lines below change them in place, and a key
    // that yields no value leaves the earlier setting.
    auto& s = system.Settings();
    if (auto v = V::Float(p, "duration", context)) s.duration = *v;
    if (auto v = V::Bool(p, "looping", context)) s.looping = *v;
    if (auto v = range(p, "startLifetime", context)) s.startLifetime = *v;
    if (auto v = range(p, "startSpeed", context)) s.startSpeed = *v;
    if (auto v = range(p, "startSize", context)) s.startSize = *v;
    if (auto v = range(p, "startRotation", context)) s.startRotation = *v;
    if (auto v = range(p, "angularVelocity", context)) s.angularVelocity = *v;
    // Order matters: startColor sets both ends, then startColorB replaces the second. Red alone
    // gives A = B = red; red with a blue startColorB gives A red, B blue. Reversed, startColor
    // would wipe out startColorB.
    if (auto v = V::ColorValue(p, "startColor", context)) s.startColorA = s.startColorB = *v;
    if (auto v = V::ColorValue(p, "startColorB", context)) s.startColorB = *v;
    if (auto v = V::Float(p, "gravityModifier", context)) s.gravityModifier = *v;
    // Out-of-range counts are pulled in instead of refused: -5 becomes 0 and 200000 becomes
    // 100000.
    if (auto v = V::Int(p, "maxParticles", context)) s.maxParticles = std::clamp(*v, 0, 100000);
    if (auto v = V::Float(p, "rateOverTime", context)) s.rateOverTime = std::max(0.0f, *v);
    if (auto v = V::Bool(p, "emission", context)) s.emissionEnabled = *v;
    if (auto v = V::Bool(p, "playOnAwake", context)) s.playOnAwake = *v;
    // The cast wraps, so negative seeds are accepted: -1 becomes 4294967295.
    if (auto v = V::Int(p, "randomSeed", context)) s.randomSeed = std::uint32_t(*v);
    if (auto v = V::Float(p, "simulationSpeed", context)) s.simulationSpeed = *v;
    // An unknown word is reported and the former value stays; scalingMode and shape below work
    // alike.
    if (auto v = V::String(p, "simulationSpace", context)) {
        if (*v == "local") s.simulationSpace = SimulationSpace::Local;
        else if (*v == "world") s.simulationSpace = SimulationSpace::World;
        else if (*v == "custom") s.simulationSpace = SimulationSpace::Custom;
        else context.Error("simulationSpace must be local, world or custom");
    }
    // The callback holds a reference to `system`, so the system must still exist whenever Resolve
    // calls it.
    if (auto v = V::String(p, "customSimulationSpace", context))
        context.Resolve(*v, [&system](GameObject& space) { system.SetCustomSimulationSpace(&space.GetTransform()); });
    if (auto v = V::String(p, "scalingMode", context)) {
        if (*v == "hierarchy") s.scalingMode = ScalingMode::Hierarchy;
        else if (*v == "local") s.scalingMode = ScalingMode::Local;
        else if (*v == "shape") s.scalingMode = ScalingMode::Shape;
        else context.Error("scalingMode must be hierarchy, local or shape");
    }
    if (auto v = V::String(p, "shape", context)) {
        if (*v == "point") s.shape = ParticleSettings::Shape::Point;
        else if (*v == "sphere") s.shape = ParticleSettings::Shape::Sphere;
        else if (*v == "cone") s.shape = ParticleSettings::Shape::Cone;
        else context.Error("shape must be point, sphere or cone");
    }
    if (auto v = V::Float(p, "shapeRadius", context)) s.shapeRadius = *v;
    if (auto v = V::Float(p, "shapeAngle", context)) s.shapeAngle = *v;
    if (p.contains("bursts") && p["bursts"].is_array()) {
        // The list replaces the bursts already there, so an empty list removes them.
        s.bursts.clear();
        for (const auto& b : p["bursts"]) {
            ParticleSettings::Burst burst;
            // Missing or extreme values are brought into range: {} gives time 0, count 0, one
            // cycle and interval 0.01; negative cycles become 0, and an interval of 0 is raised to
            // 0.01.
            burst.time = V::Float(b, "time", context).value_or(0.0f);
            burst.count = std::clamp(V::Int(b, "count", context).value_or(0), 0, 100000);
            burst.cycles = std::max(0, V::Int(b, "cycles", context).value_or(1));
            burst.interval = std::max(0.01f, V::Float(b, "interval", context).value_or(0.01f));
            s.bursts.push_back(burst);
        }
    }
    if (p.contains("colorOverLifetime") && p["colorOverLifetime"].is_object()) {
        const auto& c = p["colorOverLifetime"];
        // Either end may be left out and is then white, so an object with just "to" goes from
        // white to that colour.
        const auto from = V::ColorValue(c, "from", context).value_or(Color::White());
        const auto to = V::ColorValue(c, "to", context).value_or(Color::White());
        s.colorOverLifetimeEnabled = true;
        s.colorOverLifetime = Gradient::TwoColors(from, to);
    }
    // The key's presence is what enables the feature, even when no curve can be read from it and
    // the curve is empty. limitVelocity behaves the same, and limitDampen is read only beside it.
    if (p.contains("sizeOverLifetime")) {
        s.sizeOverLifetimeEnabled = true;
        s.sizeOverLifetime = curve(p, "sizeOverLifetime", context);
    }
    if (p.contains("limitVelocity")) {
        s.limitVelocityEnabled = true;
        s.limitVelocity = curve(p, "limitVelocity", context);
        if (auto v = V::Float(p, "limitDampen", context)) s.limitDampen = *v;
    }
    // Called once, after the last edit, because the settings were changed through a reference
    // rather than through calls on the system.
    system.SettingsChanged();
}

// "parameters": the bool switches the game sets, with their start values:
// { "isVisible": false }.
void readParameters(AnimatorController& controller, const json& parameters, TemplateContext& context) {
    if (!parameters.is_object()) {
        context.Error("\"parameters\" must be an object of names and bool start values");
        return;
    }
    for (const auto& [name, value] : parameters.items()) {
        // Only JSON true and false pass: 0, 1 and "true" are reported and skipped, while the
        // remaining parameters are still added.
        if (!value.is_boolean()) {
            context.Error("animator parameter " + name + " must start true or false");
            continue;
        }
        controller.AddBool(name, value.get<bool>());
    }
}

// "transitions": [{ "from": "hidden", "to": "shown", "when": { "isVisible":
// true }, "atEnd": false }], tried in order; no "from": from any other state.
void readTransitions(AnimatorController& controller, const json& transitions, TemplateContext& context) {
    if (!transitions.is_array()) {
        context.Error("\"transitions\" must be a list");
        return;
    }
    // States are looked up on layer 0, where readOwnStates adds them, so they must be in the
    // controller before this runs.
    auto known = [&controller](const std::string& state) {
        return controller.FindState(0, AnimatorStringToHash(state)) != nullptr;
    };
    for (const auto& t : transitions) {
        // An empty `from` stands for any state and skips the check, while `to` must name a known
        // state. An unknown name on either side drops just this transition.
        const std::string from = V::String(t, "from", context).value_or("");
        const auto to = V::String(t, "to", context);
        if (!to || !known(*to) || (!from.empty() && !known(from))) {
            context.Error("an animator transition must go between states of the animator (\"" + from + "\" to \"" +
                          to.value_or("") + "\")");
            continue;
        }
        std::vector<AnimatorController::Condition> conditions;
        // One bad condition drops the whole transition: with { "isVisible": true, "typo": true },
        // keeping the good half would leave a transition that asks for isVisible alone. The loop
        // still runs on, so that further bad names are reported too.
        bool valid = true;
        if (t.contains("when")) {
            if (!t["when"].is_object()) {
                context.Error("animator transition to " + *to + ": \"when\" must be an object of parameters");
                valid = false;
            } else {
                for (const auto& [name, value] : t["when"].items()) {
                    const int hash = AnimatorStringToHash(name);
                    if (!value.is_boolean() || !controller.FindParameter(hash)) {
                        context.Error("animator transition to " + *to + ": no bool parameter " + name);
                        valid = false;
                        continue;
                    }
                    conditions.push_back({hash, value.get<bool>()});
                }
            }
        }
        if (!valid) continue;
        controller.AddTransition(0, from, *to, std::move(conditions), V::Bool(t, "atEnd", context).value_or(false));
    }
}

// "states": a controller of the animator's own, each state with its clip's
// transform curves: [{ "name": "intro", "loop": false, "curves": [{ "path":
// "Camera", "property": "PositionY", "keys": [[0, 30], [2, 12]] }] }].
void readOwnStates(Animator& animator, const json& p, TemplateContext& context) {
    const json& states = p["states"];
    static const std::pair<const char*, AnimationClip::Property> properties[] = {
        {"PositionX", AnimationClip::Property::PositionX}, {"PositionY", AnimationClip::Property::PositionY},
        {"PositionZ", AnimationClip::Property::PositionZ}, {"RotationX", AnimationClip::Property::RotationX},
        {"RotationY", AnimationClip::Property::RotationY}, {"RotationZ", AnimationClip::Property::RotationZ},
        {"ScaleX", AnimationClip::Property::ScaleX},       {"ScaleY", AnimationClip::Property::ScaleY},
        {"ScaleZ", AnimationClip::Property::ScaleZ}};
    if (!states.is_array()) {
        context.Error("\"states\" must be a list");
        return;
    }
    // Built apart and given to the animator at the end, so that the animator receives it with
    // states, parameters and transitions in place.
    auto controller = std::make_shared<AnimatorController>(context.TemplateName());
    for (const auto& state : states) {
        const auto name = V::String(state, "name", context);
        if (!name) {
            context.Error("every animator state needs a \"name\"");
            continue;
        }
        auto clip = std::make_shared<AnimationClip>(*name);
        clip->SetLoops(V::Bool(state, "loop", context).value_or(false));
        if (state.contains("curves") && state["curves"].is_array())
            for (const auto& c : state["curves"]) {
                const auto property = V::String(c, "property", context).value_or("");
                const auto* known = std::find_if(std::begin(properties), std::end(properties),
                                                 [&](const auto& entry) { return property == entry.first; });
                // A wrong property costs just its curve; the state is still added, with the curves
                // that were good.
                if (known == std::end(properties)) {
                    context.Error("unknown animated property \"" + property + "\"");
                    continue;
                }
                clip->AddCurve(V::String(c, "path", context).value_or(""), known->second, curve(c, "keys", context));
            }
        controller->AddState(*name, std::move(clip), 0, V::Float(state, "speed", context).value_or(1.0f));
    }
    // The order is needed: readTransitions refuses names of states and parameters that the
    // controller does not have yet.
    if (p.contains("parameters")) readParameters(*controller, p["parameters"], context);
    if (p.contains("transitions")) readTransitions(*controller, p["transitions"], context);
    animator.SetController(controller);
}

// "controller": a base controller by name; "overrides": per state, the clip
// that replaces its placeholder: { "frames": "atlas#prefix", "frameRate": 8,
// "loop": true, "path": "body" } (the frames are the atlas's sprites whose
// names start with the prefix, in name order).
void readAnimator(Animator& animator, const json& p, TemplateContext& context) {
    // Read before either form of controller, because the speed applies to both and the branches
    // below return early.
    if (auto v = V::Float(p, "speed", context)) animator.SetSpeed(*v);
    // "states" wins over "controller", whose keys are then not looked at.
    if (p.contains("states")) {
        readOwnStates(animator, p, context);
        return;
    }
    const auto name = V::String(p, "controller", context);
    if (!name) return;
    auto base = AnimatorControllerLibrary::Shared().Get(*name);
    if (!base) {
        context.Error("no animator controller named " + *name);
        return;
    }
    if (!p.contains("overrides") || !p["overrides"].is_object()) {
        // The controller from the library is handed over directly; only overrides call for a new
        // one based on it.
        animator.SetController(base);
        return;
    }
    // The replacements go into a new controller for this animator rather than into `base`. A bad
    // override is reported and skipped, and no replacement is set for that state.
    auto controller = std::make_shared<AnimatorOverrideController>(base);
    for (const auto& [state, clipJson] : p["overrides"].items()) {
        const auto* original = base->FindState(0, AnimatorStringToHash(state));
        if (!original) {
            context.Error("controller " + *name + " has no state " + state);
            continue;
        }
        auto clip = std::make_shared<AnimationClip>(state);
        // The loop flag falls back to the placeholder's, and to false when the state has no clip.
        clip->SetLoops(V::Bool(clipJson, "loop", context).value_or(original->clip && original->clip->Loops()));
        const auto frames = V::String(clipJson, "frames", context);
        // "hero#walk_" has its '#' at 4: atlas "hero", prefix "walk_". A missing "frames", a text
        // without '#' and an unknown atlas all end with a null atlas and share one error.
        const auto hash = frames ? frames->find('#') : std::string::npos;
        auto atlas = hash != std::string::npos ? ArtLibrary::Shared().GetAtlas(frames->substr(0, hash)) : nullptr;
        if (!atlas) {
            context.Error("state " + state + ": \"frames\" must name atlas#prefix of an existing atlas");
            continue;
        }
        const std::string prefix = frames->substr(hash + 1);
        std::vector<Sprite> sprites;
        // rfind from position 0 matches only at the start of the name. The prefix "walk" takes
        // "walk_0" but also "walkback_0", and an empty prefix takes the whole list.
        for (const auto& spriteName : atlas->SpriteNames())
            if (spriteName.rfind(prefix, 0) == 0) sprites.push_back(*atlas->Find(spriteName));
        if (sprites.empty()) {
            context.Error("state " + state + ": no sprites start with " + prefix);
            continue;
        }
        clip->AddSpriteFrames(V::String(clipJson, "path", context).value_or(""),
                              V::Float(clipJson, "frameRate", context).value_or(8.0f), std::move(sprites));
        // The override is keyed by the placeholder clip, not by the state's name.
        controller->SetOverride(original->clip, std::move(clip));
    }
    animator.SetController(controller);
}

} // namespace

// The strings are the names templates use, so changing one breaks the templates that carry it. No
// properties are read here: the readers are stored and run later, each on the type it was
// registered for.
void RegisterEngineComponents(ComponentRegistry& r) {
    r.Register<Camera>("Camera", [](Camera& c, const json& p, TemplateContext& x) {
        if (auto v = V::Bool(p, "orthographic", x)) c.SetProjection(*v ? Camera::Projection::Orthographic : Camera::Projection::Perspective);
        if (auto v = V::Float(p, "orthographicSize", x)) c.SetOrthographicSize(*v);
        if (auto v = V::Float(p, "fieldOfView", x)) c.SetFieldOfView(*v);
        // The planes are set in one call, so a missing one is filled from the camera: with just
        // farClipPlane 500, the near plane keeps its value.
        const float nearPlane = V::Float(p, "nearClipPlane", x).value_or(c.NearClipPlane());
        c.SetClipPlanes(nearPlane, V::Float(p, "farClipPlane", x).value_or(c.FarClipPlane()));
        if (auto v = V::Float(p, "depth", x)) c.SetDepth(*v);
        // The number is taken as bits: -1 gives a mask with all 32 set.
        if (auto v = V::Int(p, "cullingMask", x)) c.SetCullingMask(std::uint32_t(*v));
        if (auto v = V::ColorValue(p, "backgroundColor", x)) c.SetBackgroundColor(*v);
        if (auto v = V::String(p, "clearFlags", x)) {
            if (*v == "solid") c.SetClearFlags(Camera::ClearFlags::SolidColor);
            else if (*v == "depth") c.SetClearFlags(Camera::ClearFlags::DepthOnly);
            else if (*v == "nothing") c.SetClearFlags(Camera::ClearFlags::Nothing);
            else x.Error("clearFlags must be solid, depth or nothing");
        }
    });
    r.Register<SpriteRenderer>("SpriteRenderer", [](SpriteRenderer& s, const json& p, TemplateContext& x) {
        readRenderer(s, p, x);
        if (auto v = V::String(p, "sprite", x)) {
            // An unknown sprite is reported and SetSprite is not called.
            if (const Sprite* sprite = ArtLibrary::Shared().GetSprite(*v)) s.SetSprite(*sprite);
            else x.Error("no sprite " + *v);
        }
        if (auto v = V::ColorValue(p, "color", x)) s.SetColor(*v);
        if (auto v = V::Bool(p, "flipX", x)) s.flipX = *v;
        if (auto v = V::Bool(p, "flipY", x)) s.flipY = *v;
    });
    r.Register<MeshFilter>("MeshFilter", [](MeshFilter& f, const json& p, TemplateContext& x) {
        // Null, for a missing or unknown "mesh", leaves the filter as it was; builtInMesh has
        // already reported an unknown one.
        if (auto mesh = builtInMesh(p, x)) f.SetSharedMesh(std::move(mesh));
    });
    r.Register<MeshRenderer>("MeshRenderer", [](MeshRenderer& m, const json& p, TemplateContext& x) { readRenderer(m, p, x); });
    r.Register<SkinnedMeshRenderer>("SkinnedMeshRenderer", [](SkinnedMeshRenderer& m, const json& p, TemplateContext& x) {
        readRenderer(m, p, x);
        if (auto mesh = builtInMesh(p, x)) m.SetSharedMesh(std::move(mesh));
        // As with customSimulationSpace, the callback refers to the component, which must still
        // exist when it runs.
        if (auto v = V::String(p, "rootBone", x))
            x.Resolve(*v, [&m](GameObject& bone) { m.SetRootBone(&bone.GetTransform()); });
    });
    r.Register<LineRenderer>("LineRenderer", [](LineRenderer& l, const json& p, TemplateContext& x) {
        readRenderer(l, p, x);
        if (auto v = V::Bool(p, "useWorldSpace", x)) l.useWorldSpace = *v;
        if (auto v = V::Float(p, "startWidth", x)) l.startWidth = *v;
        if (auto v = V::Float(p, "endWidth", x)) l.endWidth = *v;
        if (auto v = V::ColorValue(p, "startColor", x)) l.startColor = *v;
        if (auto v = V::ColorValue(p, "endColor", x)) l.endColor = *v;
        // Applied before "positions", so that an explicit list is set last.
        if (auto v = V::Int(p, "positionCount", x)) l.SetPositionCount(std::clamp(*v, 0, 4096));
        if (p.contains("positions") && p["positions"].is_array()) {
            std::vector<glm::vec3> points;
            for (std::size_t i = 0; i < p["positions"].size(); ++i) {
                // V::Vec3 looks a value up by key, and a list element has none, so [1, 2, 3] is
                // wrapped as { "p": [1, 2, 3] }. Points that cannot be read are left out, so the
                // line then has fewer points than the list.
                const json wrapped = {{"p", p["positions"][i]}};
                if (auto point = V::Vec3(wrapped, "p", x)) points.push_back(*point);
            }
            l.SetPositions(std::move(points));
        }
    });
    r.Register<TrailRenderer>("TrailRenderer", [](TrailRenderer& t, const json& p, TemplateContext& x) {
        readRenderer(t, p, x);
        if (auto v = V::Float(p, "time", x)) t.time = *v;
        if (auto v = V::Float(p, "startWidth", x)) t.startWidth = *v;
        if (auto v = V::Float(p, "endWidth", x)) t.endWidth = *v;
        if (auto v = V::ColorValue(p, "startColor", x)) t.startColor = *v;
        if (auto v = V::ColorValue(p, "endColor", x)) t.endColor = *v;
        if (auto v = V::Float(p, "minVertexDistance", x)) t.minVertexDistance = *v;
        if (auto v = V::Bool(p, "emitting", x)) t.emitting = *v;
    });
    r.Register<ParticleSystem>("ParticleSystem", readParticleSystem);
    r.Register<ParticleSystemRenderer>("ParticleSystemRenderer",
                                       [](ParticleSystemRenderer& s, const json& p, TemplateContext& x) { readRenderer(s, p, x); });
    r.Register<Animator>("Animator", readAnimator);
    r.Register<BoxCollider>("BoxCollider", [](BoxCollider& b, const json& p, TemplateContext& x) {
        if (auto v = V::Vec3(p, "center", x)) b.center = *v;
        if (auto v = V::Vec3(p, "size", x)) b.size = *v;
    });
    r.Register<SphereCollider>("SphereCollider", [](SphereCollider& s, const json& p, TemplateContext& x) {
        if (auto v = V::Vec3(p, "center", x)) s.center = *v;
        if (auto v = V::Float(p, "radius", x)) s.radius = *v;
    });
    r.Register<BlurEffect>("BlurEffect", [](BlurEffect& b, const json& p, TemplateContext& x) {
        if (auto v = V::Float(p, "blurSize", x)) b.blurSize = *v;
    });
    r.Register<MaterialEffect>("MaterialEffect", [](MaterialEffect& m, const json& p, TemplateContext& x) {
        if (p.contains("material")) m.material = x.SharedMaterial(p["material"]);
    });
    // Adding the component is the whole effect: its reader is empty, so properties given in the
    // template are ignored.
    r.Register<ClipAutoReplay>("ClipAutoReplay", [](ClipAutoReplay&, const json&, TemplateContext&) {});
    r.Register<SetRenderQueue>("SetRenderQueue", [](SetRenderQueue& s, const json& p, TemplateContext& x) {
        if (auto v = V::Int(p, "renderQueue", x)) s.renderQueue = *v;
    });
}

} // namespace engine
