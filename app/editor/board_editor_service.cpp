/*
 * Loads, holds and saves the one board that is being edited, over HTTP. LoadBoard fetches a
 * record, falls back to the blank board when there is none, and passes it through Install, which
 * converts it and makes it current before the caller hears of it. SaveBoard takes a snapshot of
 * the current board, checks it and posts it, then sorts the answer into success, refusal or
 * failure. The answers arrive in callbacks that use this object, so the lifetime given to the
 * constructor must not outlast it.
 */
#include "app/editor/board_editor_service.h"

#include <fmt/format.h>

#include "app/state/contracts/i_boards_data_service.h"
#include "shared/log.h"
#include "shared/storage/json_reader.h"
#include "shared/storage/json_writer.h"

namespace Vantor::Editor {

// The storage's answer to a save whose designer's key is missing or wrong.
constexpr int kForbidden = 403;

BoardEditorService::BoardEditorService(Engine::IHttp& http, LifetimeRef lifetime, BoardStorage storage,
                                       Content settings, Converter converter, LevelCheck check, ErrorLine onError)
    : http_(http),
      lifetime_(std::move(lifetime)),
      storage_(std::move(storage)),
      settings_(std::move(settings)),
      converter_(std::move(converter)),
      check_(std::move(check)),
      onError_(std::move(onError)) {}

std::vector<BoardListRow> BoardEditorService::LoadBoardsList() const {
    std::vector<BoardListRow> rows;
    for (const auto& board : RowsOf(settings_().boards)) rows.push_back({board->id, board->name.value_or("")});
    return rows;
}

// The result is text because it may be a message: an id that is listed once gives its position,
// such as "12", while one that is missing or listed twice gives a sentence that says so.
std::string BoardEditorService::PositionOf(int boardId) const {
    std::vector<int> positions;
    for (const auto& board : RowsOf(settings_().boards)) {
        if (board->id == boardId) positions.push_back(board->position);
    }
    if (positions.empty()) return fmt::format("Not found board with id: {}", boardId);
    if (positions.size() > 1) return fmt::format("Found multiple boards with id: {}", boardId);
    return std::to_string(positions.front());
}

Engine::HttpHeaders BoardEditorService::Headers() const {
    if (storage_.secret.empty()) return {};
    return {{"Authorization", storage_.secret}};
}

void BoardEditorService::Fetch(int boardId, std::function<void(Engine::HttpResponse)> onAnswer) {
    http_.Send(lifetime_,
               {.url = storage_.baseUrl + "/content-data/boards/" + std::to_string(boardId), .headers = Headers()},
               std::move(onAnswer));
}

void BoardEditorService::LoadBoard(int boardId, std::function<void(int)> onLoaded) {
    Fetch(boardId, [this, boardId, onLoaded = std::move(onLoaded)](const Engine::HttpResponse& answer) {
        // Status 400 is taken to mean that the storage holds no such board, as the body null is
        // below. It has to be tested before the general failure, which would report it as an
        // error.
        if (answer.status == 400) return OpenBlank(boardId, onLoaded);
        if (!answer.Ok()) {
            // Status 0 means that no HTTP answer came, so the transport's own error text is shown
            // instead.
            const std::string why = answer.status != 0 ? fmt::format("HTTP {}", answer.status) : answer.error;
            return onError_(fmt::format("Board {} could not be loaded: {}", boardId, why));
        }
        std::optional<BoardData> board;
        try {
            // The parser's reason goes to the log, and the designer gets one plain line. The
            // current board is still untouched here.
            board = ReadBoardReply(answer.body);
        } catch (const JsonError& error) {
            Log::Warning(error.what());
            return onError_(fmt::format("Board {} could not be loaded: the storage's answer is no board", boardId));
        }
        if (!board) return OpenBlank(boardId, onLoaded);
        // The position comes from the content settings, so they must be loaded before a board is.
        board->position = PositionOf(boardId);
        Install(std::move(*board), boardId, onLoaded);
    });
}

void BoardEditorService::OpenBlank(int boardId, std::function<void(int)> onLoaded) {
    Fetch(0, [this, boardId, onLoaded = std::move(onLoaded)](const Engine::HttpResponse& answer) {
        std::optional<BoardData> board;
        try {
            // A failed fetch, an unreadable record and the answer null all leave board empty and
            // end in the same error line.
            if (answer.Ok()) board = ReadBoardReply(answer.body);
        } catch (const JsonError& error) {
            Log::Warning(error.what());
        }
        if (!board) return onError_(fmt::format("Board {} is new, and the blank board 0 could not be loaded", boardId));
        Install(std::move(*board), boardId, onLoaded);
    });
}

void BoardEditorService::Install(BoardData board, int boardId, const std::function<void(int)>& onLoaded) {
    // The id is set before the conversion and the callback, so both see the asked id even when the
    // record is the blank board 0.
    board.id = boardId;
    converter_(board);
    // This makes a new object. Whoever still holds the previous board keeps that one, and must
    // take Current() again to edit the loaded board.
    board_ = EditedBoard::From(std::move(board));
    onLoaded(boardId);
}

std::shared_ptr<EditedBoard> BoardEditorService::CreateBoard(int boardId) {
    // Asking again for the current id returns the same object with its edits. Another id replaces
    // the current board, whose unsaved edits then last only as long as someone else holds it.
    if (!board_ || board_->data.id != boardId) {
        board_ = std::make_shared<EditedBoard>();
        board_->data.id = boardId;
    }
    return board_;
}

// There must be a current board. The stamp comes before the copy so that the record carries it,
// and edits made after the copy are not part of this save.
void BoardEditorService::SaveBoard(std::function<void(const SaveResult&)> onDone) {
    board_->data.conversion = kCurrentBoardConversion;
    const int boardId = board_->data.id;
    const BoardData record = board_->ToBoardData();
    try {
        check_(record);
    } catch (const std::exception& error) {
        // Here the callback runs before SaveBoard returns, unlike after a request, so callers must
        // be ready for both.
        return onDone({.boardId = boardId, .error = error.what()});
    }
    Engine::HttpRequest request{.url = storage_.baseUrl + std::to_string(boardId),
                                .method = "POST",
                                .headers = Headers(),
                                .body = SaveBody(boardId, record),
                                .timeoutSeconds = kSaveTimeoutSeconds};
    request.headers.emplace_back("Content-Type", "application/json");
    if (!storage_.designerKey.empty()) request.headers.emplace_back(kDesignerKeyHeader, storage_.designerKey);
    http_.Send(lifetime_, std::move(request),
               [this, boardId, onDone = std::move(onDone)](const Engine::HttpResponse& answer) {
                   SaveResult result{.boardId = boardId, .reply = answer.body};
                   // The time-out is tested ahead of status 0, so that it gets its own message and
                   // not the one for an unreachable storage.
                   if (answer.timedOut) {
                       result.error = "the storage did not answer within 10 s";
                   } else if (answer.status == 0) {
                       result.error = answer.error.empty() ? "the storage cannot be reached" : answer.error;
                   } else if (!answer.Ok()) {
                       result.error = StorageRefusal(answer);
                       result.keyRefused = answer.status == kForbidden;
                       // With the key cleared, later saves leave out the key header until
                       // SetDesignerKey supplies a new one.
                       if (result.keyRefused) storage_.designerKey.clear();
                   } else {
                       // A good status with the body "null" is a refusal: success stays false and
                       // error stays empty, so callers must test success and not the error text.
                       result.success = answer.body != "null";
                   }
                   onDone(result);
               });
}

void BoardEditorService::SaveBoardAs(std::function<void(const SaveResult&)> onDone, int boardId) {
    // The callback holds this very board, so the old id goes back to the right one even if another
    // board has become current in the meantime.
    const std::shared_ptr<EditedBoard> board = board_;
    const int oldId = board->data.id;
    board->data.id = boardId;
    // A board that keeps the new id after a failed save would overwrite that other board at the next plain save.
    SaveBoard([board, oldId, onDone = std::move(onDone)](const SaveResult& result) {
        // The id is restored before the caller is told. If board 7 fails to save as 12, onDone
        // already sees 7 again.
        if (!result.success) board->data.id = oldId;
        onDone(result);
    });
}

// An answer with status 403 and the body {"error": "bad key"} gives "HTTP 403: bad key"; a body
// that is not JSON leaves just "HTTP 403".
std::string StorageRefusal(const Engine::HttpResponse& answer) {
    std::string why = fmt::format("HTTP {}", answer.status);
    try {
        const JsonDocument reply = JsonDocument::Parse(answer.body, "answer");
        if (const auto error = reply.Root().Find("error")) why += ": " + error->AsString();
    } catch (const JsonError&) {
        // An answer without a reason, such as a proxy's page.
    }
    return why;
}

std::optional<BoardData> ReadBoardReply(std::string_view body) {
    const JsonDocument reply = JsonDocument::Parse(body, "board");
    if (reply.Root().IsNull()) return std::nullopt;
    // The record is JSON text inside a JSON string, so it is parsed a second time. A reply without
    // "data" is read as the empty record {}.
    const auto data = reply.Root().Find("data");
    return BoardData::Parse(data ? data->AsString() : "{}", "board");
}

std::string SaveBody(int boardId, const BoardData& board) {
    return JsonWriter()
        .BeginObject()
        .Key("id")
        .String(std::to_string(boardId))
        .Key("data")
        .String(board.ToString())
        .EndObject()
        .Text();
}

}  // namespace Vantor::Editor
