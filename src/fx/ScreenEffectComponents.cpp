/*
 * Ties three component types to the readers that fill them from a template's JSON. Each reader
 * writes straight into the component's members, and references to other components go through the
 * TemplateContext.
 */
#include "fx/ScreenEffectComponents.h"

#include <nlohmann/json.hpp>

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/TemplateReferences.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "fx/camera/CameraBlur.h"
#include "fx/ui/PaperCornerFx.h"

namespace game {
namespace {

using json = nlohmann::json;
using engine::TemplateContext;
namespace V = engine::TemplateValues;

void ReadBlurTexture(BlurTexture& b, const json& p, TemplateContext& x)
{
    V::ComponentRef(p, "uiTexture", x, b.uiTexture);
}

void ReadPaperCorner(PaperCornerFx& c, const json& p, TemplateContext& x)
{
    V::ComponentRef(p, "pageView", x, c.pageView);
    V::ComponentRef(p, "spriteBack", x, c.spriteBack);
    V::ComponentRef(p, "spriteTop", x, c.spriteTop);
    V::ComponentRef(p, "panelCornerTop", x, c.panelCornerTop);
    // Without a value the component keeps the atlas it was constructed with.
    if (auto v = V::String(p, "atlas", x)) c.atlas = *v;
}

} // namespace

void RegisterScreenEffectComponents(engine::ComponentRegistry& registry)
{
    // The reader is empty because CameraBlur takes no properties: it finds its blur effect on its
    // own object in Start.
    registry.Register<CameraBlur>("CameraBlur", [](CameraBlur&, const json&, TemplateContext&) {});
    registry.Register<BlurTexture>("BlurTexture", ReadBlurTexture);
    registry.Register<PaperCornerFx>("PaperCornerFx", ReadPaperCorner);
}

} // namespace game
