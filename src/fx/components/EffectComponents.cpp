/*
 * Registers three effect components with the readers that turn a template's JSON properties into
 * member values. Most properties are optional in the same way: a lookup that yields no value
 * leaves the member as the component was constructed, so defaults live in the component classes
 * and not here. References to other objects are resolved through the TemplateContext.
 */
#include "fx/components/EffectComponents.h"

#include <array>

#include <nlohmann/json.hpp>

#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateReferences.h"
#include "fx/components/MaterialPropertyModifier.h"
#include "fx/components/MeshProgress.h"
#include "fx/components/PerformanceToggle.h"

namespace game {
namespace {

using json = nlohmann::json;
using engine::TemplateContext;
namespace V = engine::TemplateValues;

void ReadMeshProgress(MeshProgress& m, const json& p, TemplateContext& x)
{
    // Value and alpha go through setters, which run before the points, width and colours below are
    // filled in; a setter must not count on those.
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

void ReadMaterialPropertyModifier(MaterialPropertyModifier& m, const json& p, TemplateContext& x)
{
    using Type = MaterialPropertyModifier::PropertyType;
    if (auto v = V::String(p, "propertyName", x)) m.propertyName = *v;
    // Choice receives only the type and these names, so a name can stand for an enumerator only by
    // its position. Keep the list in the order of PropertyType.
    if (auto v = V::Choice<Type>(p, "propertyType", x, std::array{"Float", "Vector", "Color", "Gradient"})) {
        m.propertyType = *v;
    }
    if (auto v = V::Float(p, "delay", x)) m.delay = *v;
    if (auto v = V::Float(p, "duration", x)) m.duration = *v;
    if (auto v = V::Curve(p, "enabled", x)) m.enabled = *v;
    if (auto v = V::Bool(p, "hideBeforeStarted", x)) m.hideBeforeStarted = *v;
    if (auto v = V::Bool(p, "hideAfterFinished", x)) m.hideAfterFinished = *v;
    if (auto v = V::Curve(p, "curve", x)) m.curve = *v;
    if (auto v = V::Float(p, "fromFloat", x)) m.fromFloat = *v;
    if (auto v = V::Float(p, "toFloat", x)) m.toFloat = *v;
    // Vectors are written as colours in the template: r 1, g 0.5, b 0, a 1 becomes {1, 0.5, 0, 1}.
    // The from and to values of each kind are read whatever propertyType says.
    if (auto v = V::ColorValue(p, "fromVector", x)) m.fromVector = {v->r, v->g, v->b, v->a};
    if (auto v = V::ColorValue(p, "toVector", x)) m.toVector = {v->r, v->g, v->b, v->a};
    if (auto v = V::ColorValue(p, "fromColor", x)) m.fromColor = *v;
    if (auto v = V::ColorValue(p, "toColor", x)) m.toColor = *v;
    if (auto v = V::GradientValue(p, "gradient", x)) m.gradient = *v;
}

void ReadPerformanceToggle(PerformanceToggle& t, const json& p, TemplateContext& x)
{
    V::ObjectRefs(p, "objects", x, t.objects);
}

} // namespace

void RegisterEffectComponents(engine::ComponentRegistry& registry)
{
    registry.Register<MeshProgress>("MeshProgress", ReadMeshProgress);
    registry.Register<MaterialPropertyModifier>("MaterialPropertyModifier", ReadMaterialPropertyModifier);
    registry.Register<PerformanceToggle>("PerformanceToggle", ReadPerformanceToggle);
}

} // namespace game
