#include "history/SqlStatement.h"

#include <sqlite3.h>

SqlStatement::~SqlStatement() { Finalize(); }

bool SqlStatement::Prepare(sqlite3* db, const char* sql, std::string& why) {
    Finalize();
    if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) == SQLITE_OK) return true;
    why = sqlite3_errmsg(db);
    Finalize();
    return false;
}

void SqlStatement::Finalize() {
    sqlite3_finalize(statement_);
    statement_ = nullptr;
}

SqlStatement& SqlStatement::Start() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
    failed_ = false;
    return *this;
}

SqlStatement& SqlStatement::Bind(int index, int64_t value) {
    sqlite3_bind_int64(statement_, index, value);
    return *this;
}

SqlStatement& SqlStatement::Bind(int index, const std::string& value) {
    sqlite3_bind_text(statement_, index, value.data(), int(value.size()), SQLITE_TRANSIENT);
    return *this;
}

bool SqlStatement::Step() {
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW) return true;
    failed_ = code != SQLITE_DONE;
    return false;
}

void SqlStatement::Finish() { sqlite3_reset(statement_); }

bool SqlStatement::Run(std::string& why) {
    Step();
    if (failed_) why = sqlite3_errmsg(sqlite3_db_handle(statement_));
    Finish();
    return !failed_;
}

int64_t SqlStatement::Int(int column) const { return sqlite3_column_int64(statement_, column); }

std::string SqlStatement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text != nullptr ? std::string(text, size_t(sqlite3_column_bytes(statement_, column))) : std::string();
}
