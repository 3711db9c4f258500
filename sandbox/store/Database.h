// The SQLite file: blobs by owner and key. For one thread at a time; a failure throws.
#pragma once

#include "engine/format/Bytes.h"

#include <filesystem>
#include <memory>
#include <optional>

struct sqlite3;

namespace sandbox {

using AccountId = int64_t;
/// The owner of what belongs to the world.
inline constexpr AccountId noAccount = 0;

class Database {
public:
    /// With an empty path it lives in memory.
    explicit Database(const std::filesystem::path& file);

    std::optional<engine::Bytes> Read(AccountId owner, std::string_view key);
    void Write(AccountId owner, std::string_view key, engine::ByteView value);
    void Erase(AccountId owner, std::string_view key);
    void EraseAllOf(AccountId owner);

    /// Undone unless it is committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        ~Transaction();
        void Commit();

    private:
        sqlite3* _connection;
    };

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace sandbox
