#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The persistent key-value store of the client's settings: 32-bit integers,
// floats and texts by key, kept in an SQLite file in the user's data folder.
//
// Every write is its own transaction, committed before the call returns, so a
// process killed at any moment loses nothing that a setter already returned
// from. Reading a key under another type than it was written with gives the
// caller's fallback, as an absent key does.
class PreferencesStore {
public:
    enum class ValueType { Int = 1, Float = 2, String = 3 };

    // Opens (creating when needed) the store at `file`. None, with `error`
    // filled, when the file cannot be opened or is not a store (damaged, or a
    // database of another schema).
    static std::unique_ptr<PreferencesStore> Open(const std::filesystem::path& file, std::string* error = nullptr);
    // Open, but a file that is there and is not a store is moved aside (to
    // the same name followed by ".damaged", with its journal files; an older
    // one there is replaced) and a new, empty store made in its place: one
    // error line says so. None, with `error` filled, when even that fails.
    static std::unique_ptr<PreferencesStore> OpenOrRebuild(const std::filesystem::path& file,
                                                           std::string* error = nullptr);
    // The store of this user, in the data folder, rebuilt when damaged; none
    // when it cannot be opened (the reason is logged).
    static std::unique_ptr<PreferencesStore> OpenDefault();

    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    bool HasKey(std::string_view key) const;
    std::optional<ValueType> TypeOf(std::string_view key) const;

    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    // False when the write failed (the failure is logged); the stored value is
    // then the one from before.
    bool SetInt(std::string_view key, std::int32_t value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);

    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    // Moves everything committed into the main file and flushes it to disk.
    bool Save();

    const std::filesystem::path& File() const { return file_; }

private:
    struct Impl;
    static std::unique_ptr<PreferencesStore> Open(const std::filesystem::path& file, std::string* error,
                                                  bool& notAStore);
    PreferencesStore(std::filesystem::path file, std::unique_ptr<Impl> impl);

    std::filesystem::path file_;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
