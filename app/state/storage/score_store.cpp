/*
 * Builds the SQL for the fetched levels, for one score table per level, and for the scores waiting
 * to be sent. Nothing runs here: a connector executes the returned command, and its owner then
 * calls Complete. The UNIQUE columns and INSERT OR REPLACE work together, so saving a level or id
 * again overwrites its row. A table's create command has to run before the commands that use it.
 */
#include "app/state/storage/score_store.h"

#include <fmt/format.h>

namespace Vantor::ScoreStore {

namespace {

constexpr std::string_view kLevels = "vant_levels";
constexpr std::string_view kScoresToSend = "vant_scores_to_send";

int IntAt(const SqliteDatabase::Row& row, std::size_t column) {
    return static_cast<int>(row.Integer(column));
}

}  // namespace

SqlCreateCommand CreateLevelsTableCommand() {
    return SqlCreateCommand(
        fmt::format("CREATE TABLE IF NOT EXISTS {0} ({1} INTEGER NOT NULL UNIQUE, {2} NUMERIC NOT NULL )", kLevels,
                    "level", "time"));
}

SelectLevels SelectLevelsCommand(SelectLevels::OnComplete onComplete) {
    const auto read = [](std::map<int, LevelModel>& levels, const SqliteDatabase::Row& row) {
        // The numbers are positions in the SELECT list below, so the two must change together. A
        // time that does not parse makes value() throw, which ends the whole select.
        levels[IntAt(row, 0)] = {IntAt(row, 0), DateTime::Parse(row.Text(1)).value()};
    };
    return {fmt::format("SELECT {0},{1} FROM {2} ORDER BY {3} ASC", "level", "time", kLevels, "level"), read,
            std::move(onComplete)};
}

SqlInsertCommand UpsertLevelCommand(const LevelModel& level) {
    return {fmt::format("INSERT OR REPLACE INTO {0}  ({1},{2}) values(@level , @time )", kLevels, "level", "time"),
            {level.level, level.lastUpdate.ToString()}};
}

// A minus sign cannot stand in an unquoted table name, so a second underscore replaces it: 12
// gives "vant_scores_12" and -12 gives "vant_scores__12". Widening first lets std::abs take the
// smallest int as well.
std::string GetTableName(int level) {
    return fmt::format("{}{}", level < 0 ? "vant_scores__" : "vant_scores_", std::abs(std::int64_t{level}));
}

SqlCreateCommand CreateScoresTableCommand(int level) {
    return SqlCreateCommand(
        fmt::format("CREATE TABLE IF NOT EXISTS {0} ({1} TEXT NOT NULL UNIQUE, {2} INTEGER NOT NULL )",
                    GetTableName(level), "id", "score"));
}

SelectScores SelectScoresCommand(int level, SelectScores::OnComplete onComplete) {
    const auto read = [](std::vector<ScoreModel>& scores, const SqliteDatabase::Row& row) {
        scores.push_back({row.Text(0), IntAt(row, 1)});
    };
    return {fmt::format("SELECT {0},{1} FROM {2} ", "id", "score", GetTableName(level)), read, std::move(onComplete)};
}

SqlInsertCommand UpsertScoreCommand(int level, const ScoreModel& score) {
    return {
        fmt::format("INSERT OR REPLACE INTO {0}  ({1},{2}) values(@id , @score )", GetTableName(level), "id", "score"),
        {score.id, score.score}};
}

SqlCreateCommand CreateScoresToSendTableCommand() {
    return SqlCreateCommand(
        fmt::format("CREATE TABLE IF NOT EXISTS {0} ({1} INTEGER NOT NULL UNIQUE, {2} INTEGER NOT NULL )",
                    kScoresToSend, "level", "score"));
}

// Gives at most one waiting score, in no promised order, and an empty optional when none waits.
SelectScoreToSend SelectScoreToSendCommand(SelectScoreToSend::OnComplete onComplete) {
    const auto read = [](std::optional<ScoreToSendModel>& score, const SqliteDatabase::Row& row) {
        score = {IntAt(row, 0), IntAt(row, 1)};
    };
    return {fmt::format("SELECT {0},{1} FROM {2} LIMIT 1", "level", "score", kScoresToSend), read,
            std::move(onComplete)};
}

// Replaces the score that waits for this level, whether the new one is higher or lower.
SqlInsertCommand UpsertScoreToSendCommand(int level, int score, SqlQueryCommand::OnComplete onComplete) {
    return {
        fmt::format("INSERT OR REPLACE INTO {0}  ({1},{2}) values(@level , @score )", kScoresToSend, "level", "score"),
        {level, score},
        std::move(onComplete)};
}

// Matching the score as well protects a newer one: if 500 was sent and 700 has replaced it
// meanwhile, deleting 500 finds no row and 700 still waits.
SqlQueryCommand DeleteScoreToSendCommand(int level, int score, SqlQueryCommand::OnComplete onComplete) {
    return SqlQueryCommand(
        fmt::format("DELETE FROM {0} WHERE {1} = {2} AND {3} = {4}", kScoresToSend, "level", level, "score", score),
        std::move(onComplete));
}

}  // namespace Vantor::ScoreStore
