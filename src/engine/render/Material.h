#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Shader.h"

#include <glm/vec2.hpp>

#include <map>
#include <optional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A shader with property values. Renderers share materials; a piece that
// fades or tints itself takes its own copy (Copy, or Renderer::GetMaterial)
// so that the others keep their look. Render queue: 2000 opaque, 3000
// transparent and above; renderers draw lower queues first.
class Material {
public:
    // A material of the named shader; an unknown name falls back to
    // "Tactics/Sprite" with a log line, so content errors stay visible but drawable.
    explicit Material(std::string_view shaderName, std::string name = {});
    explicit Material(const Shader* shader, std::string name = {});
    std::shared_ptr<Material> Copy() const;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const Shader& GetShader() const { return *shader_; }
    // Swaps the shader by name; values already set stay. False when there is no such shader.
    bool SetShader(std::string_view shaderName);

    int RenderQueue() const { return renderQueue_; }
    void SetRenderQueue(int queue) {
        renderQueue_ = queue;
        resolved_.reset();
    }

    bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }
    bool HasProperty(int id) const;

    void SetFloat(std::string_view name, float value) { Set(Shader::PropertyToID(name), value); }
    void SetFloat(int id, float value) { Set(id, value); }
    void SetColor(std::string_view name, Color value) { Set(Shader::PropertyToID(name), value); }
    void SetColor(int id, Color value) { Set(id, value); }
    void SetVector(std::string_view name, glm::vec4 value) { Set(Shader::PropertyToID(name), value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    void Set(int id, MaterialValue value) {
        values_[id] = std::move(value);
        resolved_.reset();
    }

    // The value set on the material, else the shader's default; 0, white or none otherwise.
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    float GetFloat(int id) const;
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    Color GetColor(int id) const;
    glm::vec4 GetVector(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;

    // "_MainTex" shortcuts, with the texture's offset and scale (per texture property).
    std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }
    glm::vec2 TextureOffset(std::string_view name = "_MainTex") const;
    glm::vec2 TextureScale(std::string_view name = "_MainTex") const;
    void SetTextureOffset(std::string_view name, glm::vec2 offset);
    void SetTextureScale(std::string_view name, glm::vec2 scale);
    void SetMainTextureOffset(glm::vec2 offset) { SetTextureOffset("_MainTex", offset); }
    void SetMainTextureScale(glm::vec2 scale) { SetTextureScale("_MainTex", scale); }

    // What a renderer draws with: the material's values under the renderer's
    // overrides, reduced to the device's draw state.
    struct Resolved {
        DrawMode mode = DrawMode::Tint;
        DrawState base;          // the main pass
        Color color;             // vertex colour multiplier (tint and opacity)
        Color addColor{0, 0, 0, 0};  // additive overlay; alpha 0 or black means none
        float progress = 1.0f;   // Clip mode: the visible share of u; Liquid: the fill level
        float rotate = 0.0f;     // Liquid mode: the surface's tilt in degrees
        glm::vec2 uvOffset{0.0f};
        glm::vec2 uvScale{1.0f};
        int renderQueue = 3000;
    };
    Resolved Resolve(const MaterialPropertyBlock* overrides) const;

private:
    const MaterialValue* lookup(int id) const;

    std::string name_;
    const Shader* shader_;
    int renderQueue_;
    std::map<int, MaterialValue> values_;
    std::map<int, glm::vec4> textureTransforms_;  // per texture property: offset xy, scale zw
    // The look without overrides, kept until a value changes: most renderers
    // have no overrides, and thousands of them share a handful of materials.
    mutable std::optional<Resolved> resolved_;
};

} // namespace engine
