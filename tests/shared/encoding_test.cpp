#include "shared/encoding.h"

#include <gmock/gmock.h>

#include "shared/storage/compression.h"
#include "shared/storage/files.h"
#include "shared/storage/sqlite.h"
#include "tests/support/folders.h"

namespace Jastrel::Shared {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Encoding, Base64MatchesTheStandardAndRefusesAnythingElse) {
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo\xff\xfe", "Zm9v//4="}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(std::string(text) + "\n"), bytes);
    }
    for (const auto& [text, place] :
         {std::pair{"Zm*v", "byte 2"}, {"Zm9", "byte 3"}, {"Zg==Zg==", "byte 4"}, {"Z===", "byte 4"}}) {
        EXPECT_THAT([&] { FromBase64(text); }, ThrowsMessage<EncodingError>(HasSubstr(place))) << text;
    }
}

TEST(Encoding, TheScramblerGivesAnyTextBackUnderItsOwnKeyOnly) {
    const XorCipher cipher("k3y");
    const std::string text = "{\"name\": \"Zoë + 100%\"}";
    EXPECT_EQ(cipher.Decrypt(*cipher.Encrypt(text)), text);
    EXPECT_NE(XorCipher("abc").Decrypt(*cipher.Encrypt(text)), text);
    EXPECT_EQ(cipher.Encrypt(""), std::nullopt);
    EXPECT_EQ(cipher.Decrypt("not base64!"), std::nullopt);
    EXPECT_THROW(XorCipher(""), std::invalid_argument);
    EXPECT_EQ(EscapeUrl("a/b é"), "a%2Fb%20%C3%A9");
    EXPECT_EQ(UnescapeUrl("a+%2f%zz%4"), "a /%zz%4");
    EXPECT_EQ(GetMd5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Compression, RoundTripsAndStopsAtTheStreamsEnd) {
    for (const std::string& bytes : {std::string(), std::string(1024, 'a'), std::string(100'000, '\0')}) {
        const std::string stream = Compress(bytes);
        EXPECT_TRUE(stream.starts_with("\x78\xDA"));
        EXPECT_EQ(Decompress(stream + "trailing bytes"), bytes);
    }
}

TEST(Compression, RefusesCutCorruptAndEndlessStreams) {
    const std::string stream = Compress(std::string(5000, 'a'));
    for (std::size_t length = 0; length < stream.size(); ++length) {
        EXPECT_THAT([&] { Decompress(stream.substr(0, length)); },
                    ThrowsMessage<EncodingError>(HasSubstr("ends before")));
    }
    std::string corrupt = stream;
    corrupt.back() ^= 1;
    EXPECT_THAT([&] { Decompress(corrupt); }, ThrowsMessage<EncodingError>(HasSubstr("data check")));
    EXPECT_THAT([&] { Decompress(stream, 4999); }, ThrowsMessage<EncodingError>(HasSubstr("more than 4999")));
}

TEST(Files, AFailedWriteNamesTheFileAndLeavesNoDraft) {
    const Testing::TemporaryFolder folder;
    WriteFile(folder / "taken/inner", std::string("a\0b", 3));
    EXPECT_EQ(ReadFile(folder / "taken/inner").size(), 3U);
    EXPECT_THAT([&] { WriteFile(folder / "taken", "x"); }, ThrowsMessage<std::exception>(HasSubstr("taken")));
    EXPECT_THAT([&] { ReadFile(folder / "taken"); }, ThrowsMessage<std::exception>(HasSubstr("taken")));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(Sqlite, RollsAFailedTransactionBackAndNeverCreatesAFileToReadIt) {
    const Testing::TemporaryFolder folder;
    EXPECT_THROW(SqliteDatabase(folder / "absent.db", SqliteDatabase::Access::ReadOnly), SqliteError);
    EXPECT_FALSE(std::filesystem::exists(folder / "absent.db"));

    SqliteDatabase database(folder / "a.db", SqliteDatabase::Access::ReadWrite);
    database.Execute("CREATE TABLE t (id INTEGER PRIMARY KEY, data TEXT)");
    const auto insert = [&](std::int64_t id) { database.Execute("INSERT INTO t VALUES (?, ?)", {id, "it's"}); };
    insert(1);
    EXPECT_THROW(database.Transaction([&] { insert(2), insert(1); }), SqliteError);
    const auto rows = database.Query("SELECT id, data FROM t");
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].Text(1), "it's");
}

}  // namespace
}  // namespace Jastrel::Shared
