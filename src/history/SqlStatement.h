#pragma once
#include <cstdint>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

// One prepared SQL statement. Values only ever reach SQLite as bound parameters (names and cards come
// from outside), and every use starts from a reset, unbound statement.
class SqlStatement {
public:
    SqlStatement() = default;
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    // False, with `why`, when the text does not compile against the database.
    bool Prepare(sqlite3* db, const char* sql, std::string& why);
    void Finalize();

    // Clears the last run's state and bindings; parameters count from 1.
    SqlStatement& Start();
    SqlStatement& Bind(int index, int64_t value);
    SqlStatement& Bind(int index, const std::string& value);
    // True while a row is ready; false at the end or on an error (then Failed() says so).
    bool Step();
    // Ends a read before its last row, so the statement holds no snapshot of the file.
    void Finish();
    // Runs a statement that returns no rows; false, with `why`, when it failed.
    bool Run(std::string& why);
    bool Failed() const { return failed_; }

    int64_t Int(int column) const;
    std::string Text(int column) const;

private:
    sqlite3_stmt* statement_ = nullptr;
    bool failed_ = false;
};
