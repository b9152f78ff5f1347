#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/state/storage/sql_lite_connector.h"

namespace Vantor {

/// One statement without parameters or results.
class SqlQueryCommand : public ISqlCommand {
public:
    using OnComplete = std::function<void()>;

    explicit SqlQueryCommand(std::string query, OnComplete onComplete = {})
        : query_(std::move(query)), onComplete_(std::move(onComplete)) {}

    void Execute(SqliteDatabase& connection) override { connection.Execute(query_); }
    void Complete() override;

protected:
    const std::string& Query() const { return query_; }

private:
    std::string query_;
    OnComplete onComplete_;
};

/// Makes a table in a file that gives its free pages back.
class SqlCreateCommand final : public SqlQueryCommand {
public:
    using SqlQueryCommand::SqlQueryCommand;

    void Execute(SqliteDatabase& connection) override;
};

/// Dropped, with a warning, when the database has reached its size limit.
class SqlInsertCommand final : public SqlQueryCommand {
public:
    static constexpr std::int64_t kSizeLimit = 5 << 20;

    /// The parameters go to the query's "@" names, in order.
    SqlInsertCommand(std::string query, std::vector<SqliteDatabase::Value> parameters, OnComplete onComplete = {})
        : SqlQueryCommand(std::move(query), std::move(onComplete)), parameters_(std::move(parameters)) {}

    static bool CanPutEvent(SqliteDatabase& connection);
    void Execute(SqliteDatabase& connection) override;

private:
    std::vector<SqliteDatabase::Value> parameters_;
};

/// Gathers a query's rows in a `Result`.
template <class Result>
class SqlSelectCommand final : public ISqlCommand {
public:
    using Read = void (*)(Result&, const SqliteDatabase::Row&);
    using OnComplete = std::function<void(const Result&)>;

    SqlSelectCommand(std::string query, Read read, OnComplete onComplete = {})
        : query_(std::move(query)), read_(read), onComplete_(std::move(onComplete)) {}

    void Execute(SqliteDatabase& connection) override {
        data_ = {};
        for (const SqliteDatabase::Row& row : connection.Query(query_)) read_(data_, row);
    }

    void Complete() override {
        if (onComplete_) onComplete_(data_);
    }

    const Result& Data() const { return data_; }

private:
    std::string query_;
    Read read_;
    OnComplete onComplete_;
    Result data_{};
};

/// A level's JSON; empty when the board database has no such id.
SqlSelectCommand<std::string> SelectBoardCommand(int id);

}  // namespace Vantor
