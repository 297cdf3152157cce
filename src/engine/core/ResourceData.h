#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The outcome of loading one built-in resource: its bytes, or why not.
// The bytes are shared with the store's cache and never change.
class ResourceData {
public:
    static ResourceData Loaded(std::shared_ptr<const std::vector<std::uint8_t>> bytes) {
        ResourceData data;
        data.bytes_ = std::move(bytes);
        return data;
    }
    static ResourceData Failure(std::string error) {
        ResourceData data;
        data.error_ = std::move(error);
        return data;
    }

    bool Ok() const { return bytes_ != nullptr; }
    explicit operator bool() const { return Ok(); }
    const std::string& Error() const { return error_; }
    // Empty on failure.
    const std::vector<std::uint8_t>& Bytes() const;
    std::string_view Text() const;

private:
    std::shared_ptr<const std::vector<std::uint8_t>> bytes_;
    std::string error_;
};

} // namespace engine
