/*
 * Draws a whole image over a whole target as a single quad, or as a chain of such draws for the
 * blur. Blit picks the path from the material's shader name, and both public methods end in
 * drawWhole, which fails only when the device refuses the target. Nothing here puts the previous
 * render target back.
 */
#include "engine/render/Graphics.h"

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace engine {
namespace {

bool drawWhole(RenderDevice& device, const Texture& source, const Texture* destination, const Rect& uv, Color color) {
    if (!device.SetRenderTarget(destination)) return false;
    const float w = destination ? float(destination->Width()) : float(device.LogicalWidth());
    const float h = destination ? float(destination->Height()) : float(device.LogicalHeight());
    DrawList list;
    list.AddQuad({&source, BlendMode::Opaque}, {0, 0, w, h}, uv, color);
    device.Draw(list);
    return true;
}

// Scratch render textures of the blur, kept per size for the next frames.
std::shared_ptr<Texture> scratch(int width, int height) {
    // Keyed by exact size and never emptied, so each new source size adds textures that live until
    // the program ends.
    static std::map<std::pair<int, int>, std::shared_ptr<Texture>> pool;
    auto& texture = pool[{width, height}];
    if (!texture) texture = Texture::RenderTarget(width, height, "blur scratch");
    return texture;
}

} // namespace

bool Graphics::Blit(RenderDevice& device, const std::shared_ptr<Texture>& source, const Texture* destination,
                    const Material* material) {
    if (!source) return false;
    const std::string& shader = material ? material->GetShader().Name() : std::string();
    if (shader == "Hidden/Blur") return Blur(device, source, destination, material->GetFloat("_BlurSize"));
    Rect uv{0, 0, 1, 1};
    Color color = Color::White();
    if (shader == "Hidden/CameraZoom") {
        // Negative factors count as 0, so zoom is at least 1 and uv no wider than 1, which the
        // clamps below need for a valid range.
        const float zoom = 1.0f + std::max(0.0f, material->GetFloat("zoomFactor")) * 0.25f;
        // Viewport offsets grow upwards; texture rows grow downwards.
        const float cx = 0.5f + material->GetFloat("offsetX");
        const float cy = 0.5f - material->GetFloat("offsetY");
        const float half = 0.5f / zoom;
        // A zoomFactor of 4 gives zoom 2 and half 0.25; with offsetX 0.4, x is 0.65 and is pulled
        // back to 0.5 so the view stays inside the image.
        uv = {cx - half, cy - half, 2 * half, 2 * half};
        uv.x = std::clamp(uv.x, 0.0f, 1.0f - uv.width);
        uv.y = std::clamp(uv.y, 0.0f, 1.0f - uv.height);
    } else if (shader == "Hidden/Copy") {
        color = material->GetColor("_Color");
    }
    return drawWhole(device, *source, destination, uv, color);
}

bool Graphics::Blur(RenderDevice& device, const std::shared_ptr<Texture>& source, const Texture* destination, float size) {
    if (!source) return false;
    // A size of 2.3 gives 3 steps: an 800 x 600 source goes through 400 x 300, 200 x 150 and 100 x
    // 75.
    const int steps = std::clamp(int(std::ceil(size)), 0, 5);
    if (steps == 0) return drawWhole(device, *source, destination, {0, 0, 1, 1}, Color::White());
    std::shared_ptr<Texture> current = source;
    for (int i = 1; i <= steps; ++i) {
        auto smaller = scratch(std::max(1, source->Width() >> i), std::max(1, source->Height() >> i));
        if (!drawWhole(device, *current, smaller.get(), {0, 0, 1, 1}, Color::White())) return false;
        current = smaller;
    }
    return drawWhole(device, *current, destination, {0, 0, 1, 1}, Color::White());
}

} // namespace engine
