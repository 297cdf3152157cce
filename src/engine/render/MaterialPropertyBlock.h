#pragma once

#include "engine/render/Shader.h"

#include <glm/vec2.hpp>

#include <map>
#include <optional>
#include <string_view>

namespace engine {

// Per-renderer overrides of material properties. A renderer holds a copy of
// the block it was given; values set here win over the material's, without
// changing the material that other renderers share. Clearing the block and
// giving it back to the renderer removes every override at once.
class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float value) { Set(Shader::PropertyToID(name), value); }
    void SetFloat(int id, float value) { Set(id, value); }
    void SetColor(std::string_view name, Color value) { Set(Shader::PropertyToID(name), value); }
    void SetColor(int id, Color value) { Set(id, value); }
    void SetVector(std::string_view name, glm::vec4 value) { Set(Shader::PropertyToID(name), value); }
    void SetVector(int id, glm::vec4 value) { Set(id, value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) { Set(Shader::PropertyToID(name), std::move(value)); }

    void Set(int id, MaterialValue value) { values_[id] = std::move(value); }
    // Drops one override; the others stay.
    void Remove(int id) { values_.erase(id); }
    const MaterialValue* Find(int id) const;
    std::optional<float> GetFloat(int id) const;
    std::optional<Color> GetColor(int id) const;

    void Clear() { values_.clear(); }
    bool IsEmpty() const { return values_.empty(); }
    const std::map<int, MaterialValue>& Values() const { return values_; }

private:
    std::map<int, MaterialValue> values_;
};

} // namespace engine
