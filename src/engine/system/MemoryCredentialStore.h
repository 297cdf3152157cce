#pragma once

#include <map>
#include <string>

#include "engine/system/CredentialStore.h"

namespace engine {

// Secrets kept in this process only; for tests, which choose it explicitly.
// It can be made to refuse writes, as a locked keyring does.
class MemoryCredentialStore : public CredentialStore {
public:
    bool Store(std::string_view name, std::string_view secret) override;
    std::optional<std::string> Load(std::string_view name) override;
    bool Erase(std::string_view name) override;
    std::string_view Kind() const override { return "memory"; }

    void SetRefuseWrites(bool refuse) { refuseWrites_ = refuse; }
    std::size_t Count() const { return secrets_.size(); }

private:
    std::map<std::string, std::string, std::less<>> secrets_;
    bool refuseWrites_ = false;
};

} // namespace engine
