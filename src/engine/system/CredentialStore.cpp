/*
 * Keeps secrets in the session's keyring through libsecret when built with TACTICS_HAVE_LIBSECRET;
 * other builds get no store. OpenSecretService checks that the service can be reached before
 * handing out a store, and OpenDefault adds a warning when it cannot. Both may return null, which
 * callers must handle.
 */
#include "engine/system/CredentialStore.h"

#include <cstdlib>

#include "engine/system/Log.h"

#ifdef TACTICS_HAVE_LIBSECRET
#include <libsecret/secret.h>
#endif

namespace engine {

#ifdef TACTICS_HAVE_LIBSECRET
namespace {

SecretSchema MakeSchema()
{
    // Zeroing matters: libsecret reads the attributes up to the first one without a name.
    SecretSchema schema{};
    // With SECRET_SCHEMA_NONE the schema name takes part in matching, so changing it would hide
    // secrets that are already stored.
    schema.name = "org.tactics.Credential";
    schema.flags = SECRET_SCHEMA_NONE;
    schema.attributes[0].name = "name";
    schema.attributes[0].type = SECRET_SCHEMA_ATTRIBUTE_STRING;
    return schema;
}

const SecretSchema* Schema()
{
    static const SecretSchema schema = MakeSchema();
    return &schema;
}

// Logs a platform error by its message only: the secret is never part of it.
void LogAndFree(const char* what, GError* error)
{
    // Callers pass their error unconditionally; null means there is nothing to report. The error
    // is freed here and must not be used afterwards.
    if (error) {
        Log::Warning(std::string("credential store: ") + what + " failed: " + error->message);
        g_error_free(error);
    }
}

// The string views are copied into strings because the C calls need null-terminated text. The
// attributes follow as name and value pairs, closed by a nullptr.
class SecretServiceStore : public CredentialStore {
public:
    bool Store(std::string_view name, std::string_view secret) override
    {
        const std::string key(name);
        const std::string value(secret);
        const std::string label = "Tactics " + key;
        GError* error = nullptr;
        const gboolean stored = secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(),
                                                           value.c_str(), nullptr, &error, "name", key.c_str(), nullptr);
        LogAndFree("storing", error);
        return stored != FALSE;
    }

    std::optional<std::string> Load(std::string_view name) override
    {
        const std::string key(name);
        GError* error = nullptr;
        gchar* secret = secret_password_lookup_sync(Schema(), nullptr, &error, "name", key.c_str(), nullptr);
        LogAndFree("reading", error);
        // Null stands for both a failure and an unknown name; only the failure has been logged
        // above.
        if (!secret) {
            return std::nullopt;
        }
        std::string value(secret);
        // The value was copied first, because this call wipes the library's buffer and frees it.
        secret_password_free(secret);
        return value;
    }

    bool Erase(std::string_view name) override
    {
        const std::string key(name);
        GError* error = nullptr;
        secret_password_clear_sync(Schema(), nullptr, &error, "name", key.c_str(), nullptr);
        // The call's own result is also false when nothing matched, so success is judged by the
        // error: erasing an unknown name returns true. It is noted before LogAndFree releases the
        // error.
        const bool failed = error != nullptr;
        LogAndFree("erasing", error);
        return !failed;
    }

    std::string_view Kind() const override { return "secret service"; }
};

} // namespace
#endif

std::unique_ptr<CredentialStore> CredentialStore::OpenSecretService()
{
#ifdef TACTICS_HAVE_LIBSECRET
    // Without a session bus the library would try to launch one; a session
    // that has none offers no keyring either.
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!bus || !*bus) {
        return nullptr;
    }
    GError* error = nullptr;
    SecretService* service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
    if (!service) {
        LogAndFree("connecting", error);
        return nullptr;
    }
    // The connection served as a test; the secret_password calls take no service argument, so the
    // reference can go.
    g_object_unref(service);
    return std::make_unique<SecretServiceStore>();
#else
    return nullptr;
#endif
}

std::unique_ptr<CredentialStore> CredentialStore::OpenDefault()
{
    auto store = OpenSecretService();
    if (!store) {
        Log::Warning("credential store: this session offers no protected store; passwords and sign-in codes "
                     "will not be kept, and the player signs in again next time");
    }
    return store;
}

} // namespace engine
