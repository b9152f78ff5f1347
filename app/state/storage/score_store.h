#pragma once

#include <map>
#include <optional>

#include "app/state/storage/sql_commands.h"
#include "shared/date_time.h"

/// The commands of the score store: when each level's scores were fetched, those scores, and the player's own that
/// wait to be sent.
namespace Vantor::ScoreStore {

struct LevelModel {
    int level = 0;
    DateTime lastUpdate;
};

struct ScoreModel {
    std::string id;
    int score = 0;
};

struct ScoreToSendModel {
    int level = 0;
    int score = 0;
};

using SelectLevels = SqlSelectCommand<std::map<int, LevelModel>>;
using SelectScores = SqlSelectCommand<std::vector<ScoreModel>>;
using SelectScoreToSend = SqlSelectCommand<std::optional<ScoreToSendModel>>;

SqlCreateCommand CreateLevelsTableCommand();
SelectLevels SelectLevelsCommand(SelectLevels::OnComplete onComplete);
SqlInsertCommand UpsertLevelCommand(const LevelModel& level);

/// Each level's scores have a table of their own.
std::string GetTableName(int level);
SqlCreateCommand CreateScoresTableCommand(int level);
SelectScores SelectScoresCommand(int level, SelectScores::OnComplete onComplete);
SqlInsertCommand UpsertScoreCommand(int level, const ScoreModel& score);

SqlCreateCommand CreateScoresToSendTableCommand();
SelectScoreToSend SelectScoreToSendCommand(SelectScoreToSend::OnComplete onComplete);
SqlInsertCommand UpsertScoreToSendCommand(int level, int score, SqlQueryCommand::OnComplete onComplete);
SqlQueryCommand DeleteScoreToSendCommand(int level, int score, SqlQueryCommand::OnComplete onComplete);

}  // namespace Vantor::ScoreStore
