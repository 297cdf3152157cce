/*
 * Stores property values by id over a shader's defaults and turns them into the settings a draw
 * needs. The typed getters and Resolve read through lookup, where a set value goes before the
 * shader's default; Resolve puts a property block's overrides in front of both. The result without
 * overrides is kept in resolved_, so a change to what it is made from has to reset that cache.
 */
#include "engine/render/Material.h"

#include "engine/render/Texture.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

// Tactics/Sprite has to exist, because the result of its lookup is dereferenced directly.
const Shader& shaderOrFallback(const Shader* shader, std::string_view wanted) {
    if (shader) return *shader;
    Log::Error("no shader named \"" + std::string(wanted) + "\"; drawing with Tactics/Sprite instead");
    return *Shader::Find("Tactics/Sprite");
}

// Null both for a missing value and for one of another type, so the getters treat a wrong type
// like an unset property.
template <typename T>
const T* as(const MaterialValue* value) {
    return value ? std::get_if<T>(value) : nullptr;
}

} // namespace

// renderQueue_ is read from shader_, so shader_ has to be declared before it in the class.
Material::Material(std::string_view shaderName, std::string name)
    : name_(std::move(name)), shader_(&shaderOrFallback(Shader::Find(shaderName), shaderName)),
      renderQueue_(shader_->RenderQueue()) {}

Material::Material(const Shader* shader, std::string name)
    : name_(std::move(name)), shader_(&shaderOrFallback(shader, "(none)")), renderQueue_(shader_->RenderQueue()) {}

std::shared_ptr<Material> Material::Copy() const { return std::make_shared<Material>(*this); }

bool Material::SetShader(std::string_view shaderName) {
    const Shader* shader = Shader::Find(shaderName);
    if (!shader) {
        Log::Error("material " + name_ + " keeps its shader: no shader named \"" + std::string(shaderName) + "\"");
        return false;
    }
    // Values set on the material stay and still go before the new shader's defaults; the cached
    // state was built from the old shader.
    shader_ = shader;
    resolved_.reset();
    return true;
}

// A value set on the material counts even when the shader declares no such property.
bool Material::HasProperty(int id) const { return values_.count(id) || shader_->FindProperty(id); }

const MaterialValue* Material::lookup(int id) const {
    if (auto it = values_.find(id); it != values_.end()) return &it->second;
    if (const auto* property = shader_->FindProperty(id)) return &property->defaultValue;
    return nullptr;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    Set(Shader::PropertyToID(name), std::move(texture));
}

float Material::GetFloat(int id) const {
    const float* value = as<float>(lookup(id));
    return value ? *value : 0.0f;
}

Color Material::GetColor(int id) const {
    const Color* value = as<Color>(lookup(id));
    return value ? *value : Color::White();
}

glm::vec4 Material::GetVector(std::string_view name) const {
    const auto* value = lookup(Shader::PropertyToID(name));
    if (const auto* v = as<glm::vec4>(value)) return *v;
    // A colour can be read as a vector, but GetColor doesn't accept a vector.
    if (const auto* c = as<Color>(value)) return {c->r, c->g, c->b, c->a};
    return glm::vec4(0.0f);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const auto* value = as<std::shared_ptr<Texture>>(lookup(Shader::PropertyToID(name)));
    return value ? *value : nullptr;
}

glm::vec2 Material::TextureOffset(std::string_view name) const {
    auto it = textureTransforms_.find(Shader::PropertyToID(name));
    return it == textureTransforms_.end() ? glm::vec2(0.0f) : glm::vec2(it->second.x, it->second.y);
}

glm::vec2 Material::TextureScale(std::string_view name) const {
    auto it = textureTransforms_.find(Shader::PropertyToID(name));
    return it == textureTransforms_.end() ? glm::vec2(1.0f) : glm::vec2(it->second.z, it->second.w);
}

void Material::SetTextureOffset(std::string_view name, glm::vec2 offset) {
    // Stored as offset in x, y and scale in z, w; a new entry starts at offset 0 and scale 1, so
    // setting one leaves the other neutral.
    auto [it, added] = textureTransforms_.try_emplace(Shader::PropertyToID(name), 0.0f, 0.0f, 1.0f, 1.0f);
    resolved_.reset();
    it->second.x = offset.x;
    it->second.y = offset.y;
}

void Material::SetTextureScale(std::string_view name, glm::vec2 scale) {
    auto [it, added] = textureTransforms_.try_emplace(Shader::PropertyToID(name), 0.0f, 0.0f, 1.0f, 1.0f);
    resolved_.reset();
    it->second.z = scale.x;
    it->second.w = scale.y;
}

Material::Resolved Material::Resolve(const MaterialPropertyBlock* overrides) const {
    // Overrides belong to one call, so a result with them is neither taken from the cache nor
    // stored in it.
    if (!overrides && resolved_) return *resolved_;
    static const int mainTex = Shader::PropertyToID("_MainTex");
    static const int mainTexST = Shader::PropertyToID("_MainTex_ST");
    static const int color = Shader::PropertyToID("_Color");
    static const int tintColor = Shader::PropertyToID("_TintColor");
    static const int opacity = Shader::PropertyToID("_Opacity");
    static const int addColor = Shader::PropertyToID("_AddColor");
    static const int saturation = Shader::PropertyToID("_Saturation");
    static const int progress = Shader::PropertyToID("_Progress");
    static const int rotate = Shader::PropertyToID("_Rotate");

    auto value = [&](int id) -> const MaterialValue* {
        if (overrides)
            if (const auto* v = overrides->Find(id)) return v;
        return lookup(id);
    };
    auto colorOf = [&](int id, Color fallback) {
        const Color* c = as<Color>(value(id));
        return c ? *c : fallback;
    };
    auto floatOf = [&](int id, float fallback) {
        const float* f = as<float>(value(id));
        return f ? *f : fallback;
    };

    Resolved out;
    out.mode = shader_->Mode();
    out.renderQueue = renderQueue_;
    const auto* texture = as<std::shared_ptr<Texture>>(value(mainTex));
    // A plain pointer doesn't keep the texture alive, so the material, the shader's default or the
    // overrides must hold it while the result is used.
    out.base.texture = texture ? texture->get() : nullptr;
    switch (out.mode) {
    case DrawMode::Additive: out.base.blend = BlendMode::Additive; break;
    case DrawMode::Multiply: out.base.blend = BlendMode::Multiply; break;
    default: out.base.blend = BlendMode::Alpha; break;
    }
    // A shader that declares _TintColor uses it alone; _Color then has no effect.
    out.color = shader_->FindProperty(tintColor) ? colorOf(tintColor, Color::White()) : colorOf(color, Color::White());
    out.color.a *= floatOf(opacity, 1.0f);
    out.addColor = colorOf(addColor, Color(0, 0, 0, 0));
    // A saturation of 0.25 gives 0.75; values above 1 give 0 rather than a negative number.
    out.base.desaturation = 1.0f - std::clamp(floatOf(saturation, 1.0f), 0.0f, 1.0f);
    out.progress = floatOf(progress, 1.0f);
    out.rotate = floatOf(rotate, 0.0f);
    out.uvOffset = TextureOffset("_MainTex");
    out.uvScale = TextureScale("_MainTex");
    // _MainTex_ST is laid out the other way round, scale first: (2, 1, 0.5, 0) means scale (2, 1)
    // and offset (0.5, 0). It replaces both values set on the material.
    if (overrides)
        if (const auto* st = as<glm::vec4>(overrides->Find(mainTexST))) {
            out.uvScale = {st->x, st->y};
            out.uvOffset = {st->z, st->w};
        }
    if (!overrides) resolved_ = out;
    return out;
}

} // namespace engine
