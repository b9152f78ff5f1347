#include <algorithm>
#include <atomic>
#include <ctime>
#include <future>
#include <thread>

#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>
#include <fmt/format.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include "server/routes.h"
#include "shared/encoding.h"
#include "shared/names.h"
#include "shared/storage/json_writer.h"
#include "shared/text.h"

namespace Vantor::Server {
namespace {

constexpr std::size_t kMaxFriendsPage = 250;
constexpr std::size_t kRequestsPage = 50;
constexpr std::size_t kMinPasswordSize = 4;
constexpr std::size_t kMaxPasswordSize = 128;
constexpr std::size_t kMaxRecipients = 50;
constexpr std::size_t kMaxTextSize = 1024;
constexpr int kPictures = 15;
// Makes guessing a password from a stolen database slow.
constexpr int kPasswordRounds = 20'000;
// Guessing one on the server is slowed down too, by who guesses: one account from one address soon, one address at
// many accounts a little later, since players may share an address, and one account from many addresses only at a
// volume that no owner reaches, so that a stranger who guesses cannot lock the owner out. A mistyped password costs
// nothing.
constexpr std::int64_t kFreeFailuresAtAnAccountFromAnAddress = 3;
constexpr std::int64_t kFreeFailuresFromAnAddress = 10;
constexpr std::int64_t kFreeFailuresAtAnAccount = 100;
// Each new account costs a hash and a row; players who share an address make a few in an hour.
constexpr Allowance kAccountsFromAnAddress{.most = 20, .windowSeconds = 60 * 60};

struct Account {
    std::string id;
    std::string name;
    std::int64_t picture = 1;
};

// What a player signs in with: the name whatever its case of ASCII letters, as accounts have always been found.
std::string NameKey(std::string_view name) {
    std::string key(name);
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    return key;
}

// Names are unique among all that look alike, so that nobody passes for somebody else: "Ann", "ANN" and "Аnn" (with a
// Cyrillic А) share one skeleton. Unicode's confusables come first, so that a capital that looks like a Latin one
// ("Вob") is taken for it, then the case is folded and the confusables once more, without the characters that are
// drawn as nothing.
std::string NameSkeleton(std::string_view name) {
    UErrorCode status = U_ZERO_ERROR;
    static thread_local const std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> checker(uspoof_open(&status),
                                                                                              uspoof_close);
    const auto skeletonOf = [&](const icu::UnicodeString& text) {
        icu::UnicodeString skeleton;
        uspoof_getSkeletonUnicodeString(checker.get(), 0, text, skeleton, &status);
        return skeleton;
    };
    const icu::UnicodeString typed = icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), name.size()));
    icu::UnicodeString visible;
    for (int32_t at = 0; at < typed.length(); at = typed.moveIndex32(at, 1)) {
        const UChar32 c = typed.char32At(at);
        if (!u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) visible.append(c);
    }
    const icu::UnicodeString skeleton = skeletonOf(skeletonOf(visible).foldCase());
    if (U_FAILURE(status)) throw std::runtime_error(std::string("A name's skeleton: ") + u_errorName(status));
    std::string text;
    return skeleton.toUTF8String(text);
}

// Accounts that a server before skeletons made get theirs, inside the caller's lock of the names.
void GiveSkeletons(Sql& db) {
    for (const auto& row : db.Query("SELECT id, name FROM social_accounts WHERE name_skeleton IS NULL")) {
        db.Execute("UPDATE social_accounts SET name_skeleton = ? WHERE id = ?",
                   {NameSkeleton(row.Text(1)), row.Text(0)});
    }
}

std::string PasswordHash(const std::string& salt, const std::string& password) {
    std::string hash = GetSha256Hash(salt + password);
    for (int round = 1; round < kPasswordRounds; ++round) hash = GetSha256Hash(hash.append(salt));
    return hash;
}

// A stretched hash takes a core for some milliseconds. The hashes run on a few threads of their own, a quarter of the
// cores at most, so that however many accounts are made or signed in to at once, the other requests find cores, the
// handlers' threads and the database free; the requests that wait for a hash are few, and past them one is answered
// 503 at once, as the clients send it again later.
class PasswordHasher {
public:
    PasswordHasher()
        : threads_(std::clamp<int>(static_cast<int>(std::thread::hardware_concurrency()) / 4, 1, 4)),
          pool_(static_cast<std::size_t>(threads_)) {}
    ~PasswordHasher() { pool_.join(); }
    PasswordHasher(const PasswordHasher&) = delete;
    PasswordHasher& operator=(const PasswordHasher&) = delete;

    std::string Hash(const std::string& salt, const std::string& password) {
        if (waiting_.fetch_add(1) >= threads_ * kWaitingPerThread) {
            --waiting_;
            throw Refusal(503, "the server is busy");
        }
        std::packaged_task<std::string()> task([&] { return PasswordHash(salt, password); });
        std::future<std::string> hash = task.get_future();
        boost::asio::post(pool_, [&task] { task(); });
        hash.wait();
        --waiting_;
        return hash.get();
    }

private:
    static constexpr int kWaitingPerThread = 4;

    int threads_;
    boost::asio::thread_pool pool_;
    std::atomic<int> waiting_ = 0;
};

std::string Text(const JsonReader& json, std::size_t limit) {
    if (json.AsString().size() > limit) json.Fail("too long");
    return json.AsString();
}

// Players sign in with their names, which are compared without the white space around them.
std::string AccountName(const JsonReader& json) {
    const std::string name(Trim(Text(json, kMostNameCharacters * 4)));
    if (const std::string fault = NameFault(name); !fault.empty()) throw Refusal(400, fault);
    return name;
}

std::string Password(const JsonReader& json) {
    const std::string password = Text(json, kMaxPasswordSize);
    if (password.size() < kMinPasswordSize) throw Refusal(400, "a password has at least 4 characters");
    return password;
}

// The picture's address, as the asking device reaches the server.
std::string PictureUrl(const Call& call, std::int64_t picture) {
    const std::string scheme = call.request.Header("X-Forwarded-Proto") == "https" ? "https" : "http";
    return fmt::format("{}://{}/social/pictures/{}.png", scheme, call.request.Header("Host"), picture);
}

std::optional<Account> FindAccount(Sql& db, std::string_view column, const std::string& value) {
    const auto rows =
        db.Query(fmt::format("SELECT id, name, picture FROM social_accounts WHERE {} = ?", column), {value});
    if (rows.empty()) return std::nullopt;
    return Account{rows[0].Text(0), rows[0].Text(1), rows[0].Integer(2)};
}

class Social {
public:
    Social(Clock clock, std::int64_t tokenSeconds)
        : clock_(std::move(clock)), tokenSeconds_(tokenSeconds), hasher_(std::make_shared<PasswordHasher>()) {}

    // The hash is made between two short transactions, on the hasher's threads, so that it holds neither the
    // database's lock nor a connection, and no thread that answers others does its work.
    Reply Register(const Call& call, Database& database) const {
        const JsonDocument body = call.Body();
        const std::string name = AccountName(body.Root()["name"]);
        const std::string password = Password(body.Root()["password"]);
        const auto picture = body.Root().Find("picture");
        const std::int64_t pictureNumber = picture ? std::clamp(picture->AsInt(), 1, kPictures) : 1;
        // An address past its allowance is refused before the hash, by a read; the write below counts the attempts
        // that got a hash.
        const std::string allowance = "accounts/address/" + call.request.address;
        const bool counted = !call.request.address.empty();
        std::int64_t wait = 0;
        if (counted) {
            database.Read(
                [&](Sql& db) { wait = SecondsUntilAllowed(db, allowance, kAccountsFromAnAddress, clock_()); });
        }
        if (wait > 0) return TooManyAccounts(wait);
        const std::string salt = RandomId();
        const std::string hash = hasher_->Hash(salt, password);
        Reply reply;
        database.Write([&](Sql& db) {
            if (counted) wait = CountAllowed(db, allowance, kAccountsFromAnAddress, clock_());
            if (wait > 0) {
                reply = TooManyAccounts(wait);
                return;
            }
            db.Lock("social-names");
            GiveSkeletons(db);
            const std::string skeleton = NameSkeleton(name);
            // Answered rather than thrown, so that the attempt stays counted.
            if (!db.Query("SELECT 1 FROM social_accounts WHERE name_key = ? OR name_skeleton = ?",
                          {NameKey(name), skeleton})
                     .empty()) {
                reply = Reply::Error(409, "the name is taken");
                return;
            }
            const std::string id = RandomId();
            db.Execute(
                "INSERT INTO social_accounts (id, name, name_key, name_skeleton, salt, password_hash, picture)"
                " VALUES (?, ?, ?, ?, ?, ?, ?)",
                {id, name, NameKey(name), skeleton, salt, hash, pictureNumber});
            reply = Issue(db, id);
        });
        return reply;
    }

    // A failure is answered rather than thrown, so that its count is kept. Each attempt is counted as a failure
    // before its hash is made outside the transaction, so that guesses sent side by side are all counted, and a
    // right password takes its count back.
    Reply SignIn(const Call& call, Database& database) const {
        const JsonDocument body = call.Body();
        const std::string name = AccountName(body.Root()["name"]);
        const std::string password = Text(body.Root()["password"], kMaxPasswordSize);
        const std::string& address = call.request.address;
        std::vector<std::pair<std::string, std::int64_t>> guessers{
            {fmt::format("account/{}/address/{}", NameKey(name), address), kFreeFailuresAtAnAccountFromAnAddress},
            {"account/" + NameKey(name), kFreeFailuresAtAnAccount}};
        if (!address.empty()) guessers.emplace_back("address/" + address, kFreeFailuresFromAnAddress);
        std::optional<Reply> refusal;
        std::vector<Sql::Row> rows;
        database.Write([&](Sql& db) {
            for (const auto& [guesser, freeFailures] : guessers) {
                if (const std::int64_t wait = SecondsToWait(db, guesser, freeFailures, clock_()); wait > 0) {
                    refusal = Reply::Error(429, fmt::format("too many wrong passwords: try again in {} s", wait));
                    return;
                }
            }
            for (const auto& guesser : guessers) CountFailure(db, guesser.first, clock_());
            rows = db.Query("SELECT id, salt, password_hash FROM social_accounts WHERE name_key = ?", {NameKey(name)});
        });
        if (refusal) return *refusal;
        if (rows.empty() || hasher_->Hash(rows[0].Text(1), password) != rows[0].Text(2)) {
            return Reply::Error(403, "wrong name or password");
        }
        Reply reply;
        database.Write([&](Sql& db) {
            // The owner's own mistypes at this address; what others tried stays counted.
            Forgive(db, guessers[0].first);
            for (std::size_t i = 1; i < guessers.size(); ++i) Uncount(db, guessers[i].first);
            reply = Issue(db, rows[0].Text(0));
        });
        return reply;
    }

    // A fresh token takes the place of the one that asks, which must still be valid.
    Reply Refresh(const Call& call, Sql& db) const {
        const Account me = Caller(call, db);
        db.Execute("DELETE FROM social_tokens WHERE token_hash = ?", {TokenHash(call)});
        return Issue(db, me.id);
    }

    Reply SignOut(const Call& call, Sql& db) const {
        db.Execute("DELETE FROM social_tokens WHERE token_hash = ?", {TokenHash(call)});
        return {};
    }

    Reply Me(const Call& call, Sql& db) const {
        const Account me = Caller(call, db);
        JsonWriter json;
        Describe(json, call, me, Fields(call));
        return {.body = json.Text()};
    }

    Reply Friends(const Call& call, Sql& db) const {
        const Account me = Caller(call, db);
        const std::size_t limit = Limit(call, kMaxFriendsPage);
        const auto rows = db.Query(
            "SELECT a.id, a.name, a.picture FROM social_friends f JOIN social_accounts a ON a.id = f.friend"
            " WHERE f.account = ? AND f.friend > ? ORDER BY f.friend LIMIT ?",
            {me.id, Cursor(call), static_cast<std::int64_t>(limit + 1)});
        const auto fields = Fields(call);
        return Page(rows, limit, [&](JsonWriter& json, const Sql::Row& row) {
            Describe(json, call, {row.Text(0), row.Text(1), row.Integer(2)}, fields);
        });
    }

    Reply Requests(const Call& call, Sql& db) const {
        const Account me = Caller(call, db);
        const std::size_t limit = Limit(call, kRequestsPage);
        const std::string after = Cursor(call);
        if (!after.empty() && !IsNumber(after)) throw Refusal(400, "not a cursor");
        const auto rows = db.Query(
            "SELECT r.id, r.data, r.message, r.created, s.id, s.name FROM social_requests r"
            " JOIN social_accounts s ON s.id = r.sender WHERE r.recipient = ? AND r.id > ? ORDER BY r.id LIMIT ?",
            {me.id, after.empty() ? 0 : std::stoll(after), static_cast<std::int64_t>(limit + 1)});
        return Page(rows, limit, [&](JsonWriter& json, const Sql::Row& row) {
            json.BeginObject().Key("id").String(std::to_string(row.Integer(0)));
            if (const auto* data = std::get_if<std::string>(&row.values[1])) json.Key("data").String(*data);
            json.Key("message").String(row.Text(2)).Key("created_time").String(Iso8601(row.Integer(3)));
            json.Key("from").BeginObject().Key("name").String(row.Text(5)).Key("id").String(row.Text(4)).EndObject();
            json.Key("to").BeginObject().Key("name").String(me.name).Key("id").String(me.id).EndObject();
            json.EndObject();
        });
    }

    // Only friends receive it; the answer names those who did.
    Reply SendRequest(const Call& call, Sql& db) const {
        const Account me = Caller(call, db);
        const JsonDocument body = call.Body();
        const JsonReader root = body.Root();
        std::vector<std::string> recipients;
        for (const JsonReader& to : root["to"].Items()) recipients.push_back(Text(to, kMaxTextSize));
        if (recipients.size() > kMaxRecipients) throw Refusal(400, "too many recipients");
        const auto data = root.Find("data");
        const auto message = root.Find("message");
        const Sql::Value dataValue = data && !data->IsNull() ? Sql::Value(Text(*data, kMaxTextSize)) : nullptr;
        JsonWriter json;
        json.BeginObject().Key("to").BeginArray();
        std::string first;
        for (const std::string& to : recipients) {
            if (db.Query("SELECT 1 FROM social_friends WHERE account = ? AND friend = ?", {me.id, to}).empty()) {
                continue;
            }
            const auto row = db.Query(
                "INSERT INTO social_requests (sender, recipient, data, message, created) VALUES (?, ?, ?, ?, ?)"
                " RETURNING id",
                {me.id, to, dataValue, message ? Text(*message, kMaxTextSize) : "", clock_()});
            if (first.empty()) first = std::to_string(row.at(0).Integer(0));
            json.String(to);
        }
        json.EndArray().Key("request").String(first).EndObject();
        return {.body = json.Text()};
    }

    // Only its recipient may delete a request; any other id is unknown.
    Reply DeleteRequest(const Call& call, Sql& db) const {
        const Account me = Caller(call, db);
        const std::string& id = call.arguments.at(0);
        if (!IsNumber(id)) throw Refusal(404, "no such request");
        if (db.Execute("DELETE FROM social_requests WHERE id = ? AND recipient = ?", {std::stoll(id), me.id}) == 0) {
            throw Refusal(404, "no such request");
        }
        return {.body = R"({"success":true})"};
    }

    // Two players who have invited each other are friends.
    Reply Invite(const Call& call, Sql& db) const {
        const Account me = Caller(call, db);
        const JsonDocument body = call.Body();
        const auto rows =
            db.Query("SELECT id FROM social_accounts WHERE name_key = ?", {NameKey(AccountName(body.Root()["name"]))});
        if (rows.empty() || rows[0].Text(0) == me.id) throw Refusal(404, "no such player");
        const std::string other = rows[0].Text(0);
        db.Lock("social-friends");
        db.Execute("INSERT INTO social_invitations VALUES (?, ?) ON CONFLICT DO NOTHING", {me.id, other});
        const bool mutual =
            !db.Query("SELECT 1 FROM social_invitations WHERE sender = ? AND recipient = ?", {other, me.id}).empty();
        if (mutual) MakeFriends(db, me.id, other);
        return {.body = mutual ? R"({"friends":true})" : R"({"friends":false})"};
    }

    Reply Record(const Call& call, Sql& db, std::string_view kind) const {
        const Account me = Caller(call, db);
        const JsonDocument body = call.Body();
        if (!body.Root().IsObject()) throw Refusal(400, "an event is an object");
        const std::string text = body.Root().Text();
        if (text.size() > kMaxTextSize * 4) throw Refusal(413, "the event is too large");
        db.Execute("INSERT INTO social_events (account, kind, body, created) VALUES (?, ?, ?, ?)",
                   {me.id, std::string(kind), text, clock_()});
        return {};
    }

    static void MakeFriends(Sql& db, const std::string& one, const std::string& other) {
        for (const auto& [account, person] : {std::pair(one, other), std::pair(other, one)}) {
            db.Execute("INSERT INTO social_friends VALUES (?, ?) ON CONFLICT DO NOTHING", {account, person});
            db.Execute("DELETE FROM social_invitations WHERE sender = ? AND recipient = ?", {account, person});
        }
    }

private:
    static Reply TooManyAccounts(std::int64_t wait) {
        return Reply::Error(429, fmt::format("too many new accounts from this address: try again in {} s", wait));
    }

    static std::string TokenHash(const Call& call) { return GetSha256Hash(call.request.Header("X-Social-Token")); }

    Account Caller(const Call& call, Sql& db) const {
        const auto id = SocialAccount(call, db, clock_());
        const auto account = id ? FindAccount(db, "id", *id) : std::nullopt;
        if (!account) throw Refusal(403, "unknown or expired token");
        return *account;
    }

    Reply Issue(Sql& db, const std::string& account) const {
        const std::string token = RandomId() + RandomId();
        const std::int64_t expires = clock_() + tokenSeconds_;
        db.Execute("DELETE FROM social_tokens WHERE expires <= ?", {clock_()});
        db.Execute("INSERT INTO social_tokens VALUES (?, ?, ?)", {GetSha256Hash(token), account, expires});
        JsonWriter json;
        json.BeginObject().Key("id").String(account).Key("token").String(token).Key("expires").Integer(expires);
        return {.body = json.EndObject().Text()};
    }

    static std::vector<std::string> Fields(const Call& call) { return Split(call.request.Query("fields"), ','); }

    static std::size_t Limit(const Call& call, std::size_t most) {
        const std::string text = call.request.Query("limit");
        if (text.empty()) return most;
        if (!IsNumber(text) || std::stoull(text) < 1 || std::stoull(text) > most) {
            throw Refusal(400, fmt::format("limit is 1 to {}", most));
        }
        return std::stoull(text);
    }

    // A cursor is the last id of the page before, hidden from view.
    static std::string Cursor(const Call& call) {
        const std::string after = call.request.Query("after");
        if (after.empty()) return {};
        try {
            return FromBase64(after);
        } catch (const EncodingError&) {
            throw Refusal(400, "not a cursor");
        }
    }

    static bool IsNumber(std::string_view text) {
        return !text.empty() && text.size() <= 18 && text.find_first_not_of("0123456789") == std::string::npos;
    }

    static std::string IdOf(const Sql::Row& row) {
        return std::holds_alternative<std::string>(row.values[0]) ? row.Text(0) : std::to_string(row.Integer(0));
    }

    template <class Entry>
    static Reply Page(const std::vector<Sql::Row>& rows, std::size_t limit, Entry entry) {
        JsonWriter json;
        json.BeginObject().Key("data").BeginArray();
        for (std::size_t i = 0; i < std::min(rows.size(), limit); ++i) entry(json, rows[i]);
        json.EndArray();
        // The last page has no paging, so that a reader knows to stop.
        if (rows.size() > limit) {
            json.Key("paging").BeginObject().Key("cursors").BeginObject();
            json.Key("before").String(ToBase64(IdOf(rows.front())));
            json.Key("after").String(ToBase64(IdOf(rows[limit - 1]))).EndObject().EndObject();
        }
        return {.body = json.EndObject().Text()};
    }

    static void Describe(JsonWriter& json, const Call& call, const Account& account,
                         const std::vector<std::string>& fields) {
        const auto asks = [&](std::string_view field) {
            return std::any_of(fields.begin(), fields.end(),
                               [&](const std::string& f) { return f.rfind(field, 0) == 0; });
        };
        json.BeginObject().Key("id").String(account.id);
        if (asks("name")) json.Key("name").String(account.name);
        if (asks("picture")) {
            json.Key("picture").BeginObject().Key("data").BeginObject();
            json.Key("url").String(PictureUrl(call, account.picture)).EndObject().EndObject();
        }
        json.EndObject();
    }

    static std::string Iso8601(std::int64_t seconds) {
        const std::time_t time = seconds;
        std::tm utc{};
        gmtime_r(&time, &utc);
        return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}+0000", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                           utc.tm_hour, utc.tm_min, utc.tm_sec);
    }

    Clock clock_;
    std::int64_t tokenSeconds_;
    std::shared_ptr<PasswordHasher> hasher_;
};

}  // namespace

void AddSocialRoutes(Router& router, Database& database, Clock clock, std::int64_t tokenSeconds,
                     const std::filesystem::path& pictures) {
    const auto social = std::make_shared<Social>(std::move(clock), tokenSeconds);
    const auto writing = [&](auto method) {
        return database.Writing([social, method](const Call& call, Sql& db) { return ((*social).*method)(call, db); });
    };
    const auto reading = [&](auto method) {
        return database.Reading([social, method](const Call& call, Sql& db) { return ((*social).*method)(call, db); });
    };
    router.Add("POST /social/accounts",
               [social, &database](const Call& call) { return social->Register(call, database); });
    router.Add("POST /social/sessions",
               [social, &database](const Call& call) { return social->SignIn(call, database); });
    router.Add("POST /social/token", writing(&Social::Refresh));
    router.Add("DELETE /social/token", writing(&Social::SignOut));
    router.Add("GET /social/me", reading(&Social::Me));
    router.Add("GET /social/me/friends", reading(&Social::Friends));
    router.Add("GET /social/me/apprequests", reading(&Social::Requests));
    router.Add("POST /social/me/apprequests", writing(&Social::SendRequest));
    router.Add("DELETE /social/requests/{id}", writing(&Social::DeleteRequest));
    router.Add("POST /social/me/invitations", writing(&Social::Invite));
    router.Add("POST /social/me/events",
               database.Writing([social](const Call& call, Sql& db) { return social->Record(call, db, "event"); }));
    router.Add("POST /social/me/purchases",
               database.Writing([social](const Call& call, Sql& db) { return social->Record(call, db, "purchase"); }));
    AddFileRoute(router, "GET /social/pictures/**", pictures, "", "image/png");
}

std::optional<std::string> SocialAccount(const Call& call, Sql& db, std::int64_t now) {
    const std::string token = call.request.Header("X-Social-Token");
    if (token.empty()) return std::nullopt;
    const auto rows =
        db.Query("SELECT account FROM social_tokens WHERE token_hash = ? AND expires > ?", {GetSha256Hash(token), now});
    return rows.empty() ? std::nullopt : std::optional(rows[0].Text(0));
}

std::string Befriend(Sql& db, const std::string& one, const std::string& other) {
    const auto first = FindAccount(db, "name_key", NameKey(one));
    const auto second = FindAccount(db, "name_key", NameKey(other));
    if (!first || !second) throw std::invalid_argument("no player is called " + (first ? other : one));
    if (first->id == second->id) throw std::invalid_argument("a player is no friend of their own");
    Social::MakeFriends(db, first->id, second->id);
    return fmt::format("{} and {} are friends", first->name, second->name);
}

}  // namespace Vantor::Server
