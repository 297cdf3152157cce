/*
 * Keeps typed settings as rows of one SQLite table, prefs(key, type, value), where the type number
 * decides which getter may read the value. Opening checks the database before a store object
 * exists, so getters and setters rely on the connection and the table's columns. Getters go
 * through Impl::Read and setters through Impl::Write; both borrow a prepared statement from
 * Impl::Kept, bind it, step it once and let the Use wrapper reset it.
 */
#include "engine/system/PreferencesStore.h"

#include <sqlite3.h>

#include <memory>
#include <string_view>
#include <system_error>

#include "engine/system/DataFolder.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

// A prepared statement, finalised with the store.
class Statement {
public:
    Statement(sqlite3* db, const char* sql)
    {
        // A failed prepare throws nothing: the pointer stays null, which Valid() reports, and the
        // reason stays on the connection for sqlite3_errmsg.
        if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) {
            statement_ = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Valid() const { return statement_ != nullptr; }
    sqlite3_stmt* Get() const { return statement_; }

private:
    sqlite3_stmt* statement_ = nullptr;
};

// One use of a kept statement: reset and unbound when the use ends, so that
// the next use starts afresh and no read stays open between calls.
class Use {
public:
    explicit Use(sqlite3_stmt* statement) : statement_(statement) {}
    ~Use()
    {
        // An invalid Use holds null, and sqlite3_clear_bindings needs a real statement. Resetting
        // alone would keep the old bindings, hence both calls.
        if (statement_) {
            sqlite3_reset(statement_);
            sqlite3_clear_bindings(statement_);
        }
    }
    // A copy's end would reset the statement while the other was still using it.
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

    bool Valid() const { return statement_ != nullptr; }
    sqlite3_stmt* Get() const { return statement_; }
    void BindText(int index, std::string_view text)
    {
        // The length is passed because a view need not end in a zero byte; SQLITE_TRANSIENT makes
        // SQLite copy the text, so it may go away before the step. Parameter indexes start at 1.
        sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }

private:
    sqlite3_stmt* statement_;
};

} // namespace

struct PreferencesStore::Impl {
    sqlite3* db = nullptr;
    // Settings are read every frame (effects ask for the performance mode at
    // every play): each statement is prepared once, at its first use, and
    // kept for the store's life.
    enum Kind { ReadValue, ReadType, WriteValue, DeleteValue, Kinds };
    // Indexed by Kind, whose order must match the sql list in Kept. Mutable because const getters
    // prepare their statement at first use.
    mutable std::unique_ptr<Statement> statements[Kinds];

    ~Impl()
    {
        // Members would be destroyed after this body, too late: sqlite3_close refuses with
        // SQLITE_BUSY while a statement is unfinalised and leaves the connection open.
        for (std::unique_ptr<Statement>& statement : statements) {
            statement.reset();
        }
        sqlite3_close(db);
    }

    Use Kept(Kind kind) const
    {
        // ReadValue gives the type in column 0 and the value in column 1; parameter 3 of the
        // insert is left for the setter to bind.
        static constexpr const char* sql[Kinds] = {
            "SELECT type, value FROM prefs WHERE key = ?1",
            "SELECT type FROM prefs WHERE key = ?1",
            ("INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
             "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"),
            "DELETE FROM prefs WHERE key = ?1",
        };
        std::unique_ptr<Statement>& statement = statements[kind];
        if (!statement || !statement->Valid()) {
            statement = std::make_unique<Statement>(db, sql[kind]);
        }
        return Use(statement->Valid() ? statement->Get() : nullptr);
    }

    bool Execute(const char* sql) const { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    void LogFailure(std::string_view what, std::string_view key) const
    {
        Log::Error(std::string("preferences: ") + std::string(what) + " \"" + std::string(key) +
                   "\" failed: " + sqlite3_errmsg(db));
    }

    // Binds the key and type itself and lets `bindValue` fill parameter 3. An insert yields no
    // row, so SQLITE_DONE is success, and by then SQLite has committed the write.
    template <class Bind>
    bool Write(std::string_view key, ValueType type, Bind bindValue)
    {
        Use statement = Kept(WriteValue);
        if (!statement.Valid()) {
            LogFailure("writing", key);
            return false;
        }
        statement.BindText(1, key);
        // The enum's number goes into the file, so renumbering ValueType would change the meaning
        // of stored rows.
        sqlite3_bind_int(statement.Get(), 2, static_cast<int>(type));
        bindValue(statement.Get());
        if (sqlite3_step(statement.Get()) != SQLITE_DONE) {
            LogFailure("writing", key);
            return false;
        }
        return true;
    }

    // Calls `read` with the row of the key when it holds a value of `type`.
    template <class Reader>
    bool Read(std::string_view key, ValueType type, Reader read) const
    {
        Use statement = Kept(ReadValue);
        if (!statement.Valid()) {
            return false;
        }
        statement.BindText(1, key);
        // A column may be read only once there is a row, so the order of the tests matters. An
        // absent key, another type and a failed step all end as false.
        if (sqlite3_step(statement.Get()) != SQLITE_ROW ||
            sqlite3_column_int(statement.Get(), 0) != static_cast<int>(type)) {
            return false;
        }
        // The row's text pointers last until the Use resets the statement, so `read` must copy
        // what it keeps.
        read(statement.Get());
        return true;
    }
};

PreferencesStore::PreferencesStore(std::filesystem::path file, std::unique_ptr<Impl> impl)
    : file_(std::move(file)), impl_(std::move(impl))
{
}

// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares it.
PreferencesStore::~PreferencesStore() = default;

std::unique_ptr<PreferencesStore> PreferencesStore::Open(const std::filesystem::path& file, std::string* error)
{
    bool notAStore = false;
    return Open(file, error, notAStore);
}

// `notAStore` separates a file that could not be opened (false) from a failure after the
// connection opened (true); OpenOrRebuild moves the file aside only for the second. Each failing
// return destroys `impl` and so closes the connection before the caller touches the file.
std::unique_ptr<PreferencesStore> PreferencesStore::Open(const std::filesystem::path& file, std::string* error,
                                                         bool& notAStore)
{
    notAStore = false;
    auto impl = std::make_unique<Impl>();
    const auto fail = [&](std::string reason) -> std::unique_ptr<PreferencesStore> {
        if (error) {
            *error = std::move(reason);
        }
        return nullptr;
    };
    if (sqlite3_open_v2(file.string().c_str(), &impl->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        return fail("cannot open " + file.string() + ": " + (impl->db ? sqlite3_errmsg(impl->db) : "out of memory"));
    }
    // Another connection's lock is waited for up to 2000 ms before a statement fails as busy; set
    // first so that it covers the statements below.
    sqlite3_busy_timeout(impl->db, 2000);
    // Write-ahead logging: a commit is one append to the log, and a process
    // killed at any moment leaves every committed write in place and no torn
    // one. NORMAL keeps that guarantee for crashes of the process; Save()
    // flushes to the disk itself.
    if (!impl->Execute("PRAGMA journal_mode=WAL") || !impl->Execute("PRAGMA synchronous=NORMAL") ||
        !impl->Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)")) {
        // SQLite reads the content lazily, so a file that is no database opens normally and fails
        // at the statements above.
        notAStore = true;
        return fail(file.string() + " is not a preferences store: " + sqlite3_errmsg(impl->db));
    }
    // A database whose pages are damaged, or whose table of that name has
    // other columns (another program's, an older schema), would fail every
    // later read and write one by one.
    {
        // quick_check answers with a single row "ok" or with rows of faults, so the first row
        // decides. The enclosing block finalises both statements before `impl` can close the
        // connection.
        Statement check(impl->db, "PRAGMA quick_check");
        bool whole = check.Valid() && sqlite3_step(check.Get()) == SQLITE_ROW;
        if (whole) {
            const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.Get(), 0));
            whole = verdict != nullptr && std::string_view(verdict) == "ok";
        }
        // Preparing is the whole test, since SQLite resolves the column names then. CREATE TABLE
        // IF NOT EXISTS leaves an existing table of another shape as it is.
        Statement columns(impl->db, "SELECT key, type, value FROM prefs LIMIT 0");
        if (!whole || !columns.Valid()) {
            notAStore = true;
            return fail(file.string() + " is not a preferences store: " +
                        (whole ? "its table has other columns" : "its pages are damaged"));
        }
    }
    return std::unique_ptr<PreferencesStore>(new PreferencesStore(file, std::move(impl)));
}

std::unique_ptr<PreferencesStore> PreferencesStore::OpenOrRebuild(const std::filesystem::path& file, std::string* error)
{
    bool notAStore = false;
    std::string reason;
    if (auto store = Open(file, &reason, notAStore)) return store;
    if (!notAStore) {
        if (error) *error = std::move(reason);
        return nullptr;
    }
    // Kept aside rather than deleted, for whoever wants to look at it; the
    // settings start afresh.
    std::error_code failure;
    const std::filesystem::path aside = file.string() + ".damaged";
    // SQLite finds the log by the database's name, so an old "-wal" left behind would meet the new
    // file. "preferences.sqlite-wal" becomes "preferences.sqlite.damaged-wal", which keeps the set
    // together.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::filesystem::path from = file.string() + suffix;
        const std::filesystem::path to = aside.string() + suffix;
        std::filesystem::remove(to, failure);
        // An absent journal is no failure: exists() returns false and clears the code.
        if (std::filesystem::exists(from, failure)) std::filesystem::rename(from, to, failure);
        if (failure) {
            if (error) *error = reason + "; it cannot be moved aside: " + failure.message();
            return nullptr;
        }
    }
    auto store = Open(file, error, notAStore);
    if (store)
        Log::Error("preferences: " + reason + "; it is moved aside to " + aside.string() +
                   " and the settings start afresh");
    return store;
}

std::unique_ptr<PreferencesStore> PreferencesStore::OpenDefault()
{
    const std::filesystem::path file = DataFolder::PersistentDataPath() / "preferences.sqlite";
    std::string error;
    auto store = OpenOrRebuild(file, &error);
    if (!store) {
        Log::Error("preferences: " + error + "; settings will not be kept");
    }
    return store;
}

bool PreferencesStore::HasKey(std::string_view key) const { return TypeOf(key).has_value(); }

std::optional<PreferencesStore::ValueType> PreferencesStore::TypeOf(std::string_view key) const
{
    Use statement = impl_->Kept(Impl::ReadType);
    if (!statement.Valid()) {
        return std::nullopt;
    }
    statement.BindText(1, key);
    if (sqlite3_step(statement.Get()) != SQLITE_ROW) {
        return std::nullopt;
    }
    const int type = sqlite3_column_int(statement.Get(), 0);
    // A row whose number is outside the enum counts as absent, for HasKey too; a new ValueType
    // needs this range widened.
    if (type < 1 || type > 3) {
        return std::nullopt;
    }
    return static_cast<ValueType>(type);
}

std::int32_t PreferencesStore::GetInt(std::string_view key, std::int32_t fallback) const
{
    std::int32_t value = fallback;
    impl_->Read(key, ValueType::Int, [&](sqlite3_stmt* row) {
        value = static_cast<std::int32_t>(sqlite3_column_int64(row, 1));
    });
    return value;
}

float PreferencesStore::GetFloat(std::string_view key, float fallback) const
{
    float value = fallback;
    impl_->Read(key, ValueType::Float,
                [&](sqlite3_stmt* row) { value = static_cast<float>(sqlite3_column_double(row, 1)); });
    return value;
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view fallback) const
{
    std::string value(fallback);
    impl_->Read(key, ValueType::String, [&](sqlite3_stmt* row) {
        // The text is fetched before its byte count, and the count keeps zero bytes inside the
        // text. A stored NULL gives a null pointer and length 0, which reads as an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
        value.assign(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 1)));
    });
    return value;
}

bool PreferencesStore::SetInt(std::string_view key, std::int32_t value)
{
    return impl_->Write(key, ValueType::Int, [&](sqlite3_stmt* s) { sqlite3_bind_int64(s, 3, value); });
}

bool PreferencesStore::SetFloat(std::string_view key, float value)
{
    // Widening to double is exact, so 0.1f comes back as the same float.
    return impl_->Write(key, ValueType::Float, [&](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, value); });
}

bool PreferencesStore::SetString(std::string_view key, std::string_view value)
{
    return impl_->Write(key, ValueType::String, [&](sqlite3_stmt* s) {
        sqlite3_bind_text(s, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    });
}

// Deleting an absent key also ends in SQLITE_DONE and returns true.
bool PreferencesStore::DeleteKey(std::string_view key)
{
    Use statement = impl_->Kept(Impl::DeleteValue);
    if (!statement.Valid()) {
        impl_->LogFailure("deleting", key);
        return false;
    }
    statement.BindText(1, key);
    if (sqlite3_step(statement.Get()) != SQLITE_DONE) {
        impl_->LogFailure("deleting", key);
        return false;
    }
    return true;
}

bool PreferencesStore::DeleteAll()
{
    if (!impl_->Execute("DELETE FROM prefs")) {
        impl_->LogFailure("deleting", "every key");
        return false;
    }
    return true;
}

// Setters have already committed, so a failure here, such as a lock outlasting the busy timeout,
// leaves their writes in the log.
bool PreferencesStore::Save()
{
    // A full checkpoint writes the log into the main file and syncs it.
    if (sqlite3_wal_checkpoint_v2(impl_->db, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr) != SQLITE_OK) {
        impl_->LogFailure("saving", file_.string());
        return false;
    }
    return true;
}

} // namespace engine
