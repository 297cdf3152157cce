/*
 * Gives loaded bytes as a vector or as text viewing the same memory, and an empty vector after a
 * failure.
 */
#include "engine/core/ResourceData.h"

namespace engine {

const std::vector<std::uint8_t>& ResourceData::Bytes() const {
    static const std::vector<std::uint8_t> none;
    return bytes_ ? *bytes_ : none;
}

std::string_view ResourceData::Text() const {
    const auto& bytes = Bytes();
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace engine
