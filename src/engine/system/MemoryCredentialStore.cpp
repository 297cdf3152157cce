/*
 * Keeps secrets in a map in memory, with a switch that makes Store and Erase fail while Load goes
 * on working.
 */
#include "engine/system/MemoryCredentialStore.h"

namespace engine {

bool MemoryCredentialStore::Store(std::string_view name, std::string_view secret)
{
    if (refuseWrites_) {
        return false;
    }
    // An existing secret of the same name is replaced.
    secrets_[std::string(name)] = std::string(secret);
    return true;
}

std::optional<std::string> MemoryCredentialStore::Load(std::string_view name)
{
    // The map's std::less<> lets find take the view without building a string.
    const auto found = secrets_.find(name);
    if (found == secrets_.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool MemoryCredentialStore::Erase(std::string_view name)
{
    // Tested before the lookup, so even an unknown name gives false while writes are refused.
    if (refuseWrites_) {
        return false;
    }
    const auto found = secrets_.find(name);
    if (found != secrets_.end()) {
        secrets_.erase(found);
    }
    return true;
}

} // namespace engine
