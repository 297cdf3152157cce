#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The platform's protected store for secrets (authentication codes,
// passwords): encrypted at rest by the platform, never a plain file of ours.
//
// On a desktop this is the session's Secret Service (the keyring). Tests use
// MemoryCredentialStore, chosen explicitly. Where neither is configured there
// is no store: secrets are then not kept and the player signs in again.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    // False when the platform refused (locked, no collection); nothing was kept.
    virtual bool Store(std::string_view name, std::string_view secret) = 0;
    virtual std::optional<std::string> Load(std::string_view name) = 0;
    // True when the secret is gone afterwards (also when there was none).
    virtual bool Erase(std::string_view name) = 0;
    virtual std::string_view Kind() const = 0;

    // The session's Secret Service, or none when the session offers none.
    static std::unique_ptr<CredentialStore> OpenSecretService();
    // The Secret Service when there is one; otherwise none, and a log line
    // saying that secrets will not be kept.
    static std::unique_ptr<CredentialStore> OpenDefault();
};

} // namespace engine
