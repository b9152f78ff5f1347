#include "tests/fuzz/targets/answers.h"

#include <filesystem>
#include <stdexcept>

#include "app/editor/board_editor_service.h"
#include "app/editor/edited_board.h"
#include "app/framework/core/configs.h"
#include "app/framework/server/game_server_utils.h"
#include "app/liveops/model/league_data.h"
#include "app/shop/model/purchase_info.h"
#include "app/social/model/compensation_message.h"
#include "app/social/model/graph_records.h"
#include "engine/platform/native/sqlite_store.h"
#include "shared/log.h"
#include "shared/storage/files.h"
#include "shared/storage/json.h"
#include "tests/support/folders.h"

namespace Fuzz {
namespace {

using namespace Vantor;
using Jastrel::Shared::JsonError;

/// False when the reader refuses the text as malformed.
template <class Action>
bool Accepts(Action action) try {
    action();
    return true;
} catch (const JsonError&) {
    return false;
}

void Require(bool holds, const char* promise) {
    if (!holds) throw std::logic_error(fmt::format("Broken promise: {}", promise));
}

/// What the game keeps of an answer must load again, and load as it was kept. (The keeping may leave out what is read
/// only from the server, such as a season's superdivisions.)
template <class Record>
void RequireStoredAsRead(const Record& record) {
    const std::string stored = JSON::Stringify(JSON::Parse<Record>(JSON::Stringify(record)));
    Require(JSON::Stringify(JSON::Parse<Record>(stored)) == stored, "a stored answer reads back unchanged");
}

/// The league server's answer, read as its model reads it: a failure or a record, never anything else.
template <class Data, class Read>
std::optional<Data> ReadServerAnswer(std::string_view body, Read read) {
    const HttpResponse http{.status = 200, .body = std::string(body)};
    const DataResponse<Data> response = GameServerUtils::ReadData<Data>(http, read);
    Require(response.IsSuccess() == response.data.has_value(), "an answer succeeds exactly when it holds its data");
    return response.data;
}

template <class Data>
std::optional<Data> ReadServerRecord(std::string_view body) {
    return ReadServerAnswer<Data>(body, [](const JsonReader& json) { return JSON::Read<Data>(json); });
}

void ReadSeason(std::string_view body) {
    const auto season = ReadServerRecord<LeagueData>(body);
    if (!season) return;
    const SuperdivisionMapping mapping = season->Mapping();
    for (const SuperdivisionMappingData& range : season->superdivisions) {
        Require(range.end <= mapping.maxDivision && range.superdivisionId <= mapping.maxSuperdivision,
                "the mapping holds every range");
    }
    // The game keeps the season in the save.
    RequireStoredAsRead(*season);
}

void ReadBucket(std::string_view body) {
    if (const auto players = ReadServerRecord<LeaguePlayersList>(body)) RequireStoredAsRead(*players);
}

void ReadProfile(std::string_view body) {
    ReadServerAnswer<ProfileInfo>(
        body, [](const JsonReader& json) { return JSON::Read<ProfileResponseData>(json).ToProfileInfo(); });
}

/// A channel's messages: each is read alone, and one that cannot be read is passed over.
void ReadMessages(std::string_view body) {
    ReadServerAnswer<int>(body, [](const JsonReader& json) {
        int read = 0;
        for (const JsonReader& message : json.Items()) {
            read += Log::Catch("Receiving a message", [&] {
                const std::string& type = message["type"].AsString();
                const std::optional<JsonReader> subchannel = message.Find("subchannel");
                if (subchannel) subchannel->AsString();
                JSON::Read<std::string>(message["id"]);
                if (type == "Reward") RequireStoredAsRead(JSON::Read<CompensationMessage>(message["body"]));
            });
        }
        return read;
    });
}

/// The price list as the framework takes it in: whole, or not at all.
struct PriceList final : PurchasesConfig {
    void Overwrite(const JsonReader& json) override {
        PriceList trial;
        JSON::PopulateMembers<PurchasesConfig>(json, trial);
        JSON::PopulateMembers<PurchasesConfig>(json, *this, {.replace = true});
    }
};

/// What the store sells and what it hands over for a payment, as the shop reads them.
void ReadStoreText(std::string_view input) {
    PriceList prices;
    if (Accepts([&] { prices.Overwrite(JsonDocument::Parse(input).Root()); })) {
        for (const auto& [product, price] : prices.prices) {
            const std::string shown = price.Rounded(2).ToString(2);
            Require(shown.find('.') != shown.npos, "a price shows its cents");
        }
    }
    StoreReceipt receipt;
    if (!Accepts([&] { receipt = JSON::Parse<StoreReceipt>(input); })) return;
    const PurchaseInfo purchase{.transactionId = receipt.transactionId, .payload = receipt.payload};
    Accepts([&] { RequireStoredAsRead(purchase.ReadGooglePayload()); });
}

/// The preferences file, opened as at the start: the purchases that were paid and not finished get finished, and
/// what the store wrote must be there when it opens again.
void OpenStore(std::string_view input) {
    constexpr std::string_view kUnfinished = "ZEBStoreUnfinished_";
    const Testing::TemporaryFolder folder;
    Jastrel::Shared::WriteFile(folder.Path() / "prefs.sqlite", input);
    Engine::SqliteStore::Values kept;
    {
        Engine::SqliteStore store(folder.Path());
        for (const std::string& key : store.Keys()) {
            if (key.starts_with(kUnfinished)) store.Remove(key);
        }
        store.SetString("opened", "yes");
        store.Commit();
        for (const std::string& key : store.Keys()) kept[key] = *store.Find(key);
    }
    Engine::SqliteStore again(folder.Path());
    Engine::SqliteStore::Values found;
    for (const std::string& key : again.Keys()) found[key] = *again.Find(key);
    Require(found == kept, "the store opens again as it was left");
}

template <class Record>
void ReadGraphRecord(std::string_view body) {
    Record record;
    if (Accepts([&] { record = JSON::Parse<Record>(body); })) RequireStoredAsRead(record);
}

}  // namespace

void ReadLeagueAnswer(std::string_view input) {
    for (const auto read : {ReadSeason, ReadBucket, ReadProfile, ReadMessages}) read(input);
}

void ReadStoreAnswer(std::string_view input) {
    if (input.starts_with('{')) return ReadStoreText(input);
    OpenStore(input);
}

void ReadGraphAnswer(std::string_view input) {
    for (const auto read :
         {ReadGraphRecord<FbMe>, ReadGraphRecord<FbPage<FbFriend>>, ReadGraphRecord<FbPage<FbRequest>>}) {
        read(input);
    }
}

void ReadBoardAnswer(std::string_view input) {
    using namespace Editor;
    std::optional<BoardData> loaded;
    if (!Accepts([&] { loaded = ReadBoardReply(input); }) || !loaded) return;
    constexpr int kBoardId = 7;
    const BoardData edited = EditedBoard::From(*loaded)->ToBoardData();
    const std::optional<BoardData> saved = ReadBoardReply(SaveBody(kBoardId, edited));
    Require(saved.has_value(), "a saved board loads");
    Require(saved->ToString() == edited.ToString(), "a saved board loads as it was saved");
    Require(EditedBoard::From(*saved)->ToBoardData().ToString() == edited.ToString(), "a loaded board edits the same");
}

}  // namespace Fuzz
