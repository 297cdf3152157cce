/*
 * Looks overrides up by property id; the typed getters go through Find and treat a value of
 * another type like a missing one.
 */
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

const MaterialValue* MaterialPropertyBlock::Find(int id) const {
    auto it = values_.find(id);
    // The pointer refers into the map, so Remove of that id or Clear invalidates it.
    return it == values_.end() ? nullptr : &it->second;
}

std::optional<float> MaterialPropertyBlock::GetFloat(int id) const {
    const auto* value = Find(id);
    if (!value || !std::holds_alternative<float>(*value)) return std::nullopt;
    return std::get<float>(*value);
}

std::optional<Color> MaterialPropertyBlock::GetColor(int id) const {
    const auto* value = Find(id);
    if (!value || !std::holds_alternative<Color>(*value)) return std::nullopt;
    return std::get<Color>(*value);
}

} // namespace engine
