#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/content/model/settings.h"
#include "app/editor/edited_board.h"
#include "engine/platform/i_http.h"

namespace Vantor::Editor {

/// Where the boards are kept: the fetch goes to `baseUrl` + "/content-data/boards/" + id, the save to `baseUrl` + id,
/// both with `Authorization` = `secret` when there is one. A save also carries the designer's own key, apart from the
/// secret that every game holds, as `X-Designer-Key`.
struct BoardStorage {
    std::string baseUrl;
    std::string secret;
    std::string designerKey;
};

inline constexpr char kDesignerKeyHeader[] = "X-Designer-Key";

/// One row of the chooser's list.
struct BoardListRow {
    int id = 0;
    std::string name;
};

/// How a save ended. A refusal is the storage's answer "null"; a failure is no answer, an error status, or none
/// within the time-out.
struct SaveResult {
    int boardId = 0;
    bool success = false;
    std::string reply;
    /// Why it failed, for the designer; empty on success and on a refusal.
    std::string error;
    /// The storage refused the designer's key, which is forgotten: the designer is to be asked for it again.
    bool keyRefused = false;
};

/// The editor's one link to the board storage: it fetches a board, keeps the board being edited, and writes it back.
class BoardEditorService {
public:
    /// Shown to the designer, one line each.
    using ErrorLine = std::function<void(const std::string& line)>;
    /// Brings an old record to the current format.
    using Converter = std::function<void(BoardData& board)>;
    /// The check that the storage runs too, on what would be sent; throws with the reason.
    using LevelCheck = std::function<void(const BoardData& board)>;

    static constexpr float kSaveTimeoutSeconds = 10;

    /// The content settings are asked for when needed: they arrive after the service is made, and are replaced.
    using Content = std::function<const Settings&()>;

    BoardEditorService(Engine::IHttp& http, LifetimeRef lifetime, BoardStorage storage, Content settings,
                       Converter converter, LevelCheck check, ErrorLine onError);

    /// The boards of the content settings, in their order.
    std::vector<BoardListRow> LoadBoardsList() const;
    /// Installs the fetched board as the current one and then calls back. A board the storage does not hold opens the
    /// blank board 0 under the asked id. A failure keeps the current board, calls nothing and reports one line.
    void LoadBoard(int boardId, std::function<void(int boardId)> onLoaded);
    /// The current board when it has that id, else a new empty one with it, which becomes current.
    std::shared_ptr<EditedBoard> CreateBoard(int boardId);
    void SetBoard(std::shared_ptr<EditedBoard> board) { board_ = std::move(board); }
    const std::shared_ptr<EditedBoard>& Current() const { return board_; }

    /// Stamps the board as current and posts it under its id; always calls back, within the time-out. A board that the
    /// game could not start is not sent: the result says why.
    void SaveBoard(std::function<void(const SaveResult&)> onDone);
    /// The same under another id; the board keeps the old id unless the save succeeds.
    void SaveBoardAs(std::function<void(const SaveResult&)> onDone, int boardId);
    /// The key that the designer typed again after a refusal; the next save carries it.
    void SetDesignerKey(std::string key) { storage_.designerKey = std::move(key); }

    /// The text shown after "Position: " for a board id.
    std::string PositionOf(int boardId) const;

private:
    void Fetch(int boardId, std::function<void(Engine::HttpResponse)> onAnswer);
    void OpenBlank(int boardId, std::function<void(int)> onLoaded);
    void Install(BoardData board, int boardId, const std::function<void(int)>& onLoaded);
    Engine::HttpHeaders Headers() const;

    Engine::IHttp& http_;
    LifetimeRef lifetime_;
    BoardStorage storage_;
    Content settings_;
    Converter converter_;
    LevelCheck check_;
    ErrorLine onError_;
    std::shared_ptr<EditedBoard> board_;
};

/// The board record of a fetch's answer, {"data": "<record as JSON text>"}; nothing for the answer null. Throws
/// `JsonError` for anything else.
std::optional<BoardData> ReadBoardReply(std::string_view body);

/// "HTTP 400", followed by the reason that the storage gave in its {"error": "<why>"}, when it gave one.
std::string StorageRefusal(const Engine::HttpResponse& answer);

/// The save's body: {"id": "<id>", "data": "<record>"}.
std::string SaveBody(int boardId, const BoardData& board);

}  // namespace Vantor::Editor
