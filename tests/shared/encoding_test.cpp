/*
 * Checks the byte-level helpers: text encodings, digests, zlib streams, file access and the SQLite
 * wrapper. Where two implementations exist, one is run against the other, as Inflate against
 * Compress and Md5Digest against GetMd5Hash, and a few fixed values tie the results to the
 * outside. The failure tests look at the message as well as the type, since a caller learns from
 * it which byte, file or limit was at fault. Tests that touch the disk work inside a
 * TemporaryFolder of their own.
 */
#include "shared/encoding.h"

#include <gmock/gmock.h>

#include "shared/digests.h"
#include "shared/storage/compression.h"
#include "shared/storage/files.h"
#include "shared/storage/inflater.h"
#include "shared/storage/sqlite.h"
#include "tests/support/folders.h"

namespace Jastrel::Shared {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Encoding, Base64MatchesTheStandardAndRefusesAnythingElse) {
    // The inputs leave a remainder of 0, 1 or 2 bytes after groups of three, which gives none, two
    // or one "=" of padding.
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo\xff\xfe", "Zm9v//4="}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        // A line break at the end of the text is tolerated.
        EXPECT_EQ(FromBase64(std::string(text) + "\n"), bytes);
    }
    // Places count from 0. Text that stops too early is reported at its end, as "Zm9" at byte 3,
    // and data after the padding at its first byte, as in "Zg==Zg==" at byte 4.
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
    // Empty text and undecodable input give nullopt, but an empty key already throws in the
    // constructor. The calls above dereference the result of Encrypt because their text is not
    // empty.
    EXPECT_EQ(cipher.Encrypt(""), std::nullopt);
    EXPECT_EQ(cipher.Decrypt("not base64!"), std::nullopt);
    EXPECT_THROW(XorCipher(""), std::invalid_argument);
    EXPECT_EQ(EscapeUrl("a/b é"), "a%2Fb%20%C3%A9");
    // A plus becomes a space and hex digits may be lower case. An escape that is malformed or cut
    // short, such as %zz or %4, stays as it is.
    EXPECT_EQ(UnescapeUrl("a+%2f%zz%4"), "a /%zz%4");
    EXPECT_EQ(GetMd5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

// Lengths around a block's 55 and 64 bytes, where the padding takes a block of its own.
TEST(Encoding, OurDigestsAreTheSystemsOnes) {
    // The padding adds at least 9 bytes, a marker and an 8-byte length. 55 + 9 = 64 still fits one
    // block, while 56 needs a second.
    for (const std::size_t length : {0, 3, 55, 56, 63, 64, 65, 1000}) {
        std::string bytes;
        for (std::size_t i = 0; i < length; ++i) bytes += static_cast<char>(i * 7 % 256);
        EXPECT_EQ(Md5Digest(bytes), GetMd5Hash(bytes)) << length;
        EXPECT_EQ(Sha256Digest(bytes), GetSha256Hash(bytes)) << length;
    }
    // A published value checks Sha256Digest independently of GetSha256Hash, so that the two cannot
    // merely agree on the same mistake.
    EXPECT_EQ(Sha256Digest("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Compression, RoundTripsAndStopsAtTheStreamsEnd) {
    for (const std::string& bytes : {std::string(), std::string(1024, 'a'), std::string(100'000, '\0')}) {
        const std::string stream = Compress(bytes);
        EXPECT_TRUE(stream.starts_with("\x78\xDA"));
        // The stream marks its own end, so bytes after it are ignored rather than refused.
        EXPECT_EQ(Decompress(stream + "trailing bytes"), bytes);
    }
}

TEST(Compression, RefusesCutCorruptAndEndlessStreams) {
    const std::string stream = Compress(std::string(5000, 'a'));
    // Cuts the stream at each possible length, from empty to one byte short, so the header, the
    // data and the checksum are all hit.
    for (std::size_t length = 0; length < stream.size(); ++length) {
        EXPECT_THAT([&] { Decompress(stream.substr(0, length)); },
                    ThrowsMessage<EncodingError>(HasSubstr("ends before")));
    }
    std::string corrupt = stream;
    // A zlib stream ends with the Adler-32 checksum of its contents, so this flip leaves the data
    // readable but makes the check fail.
    corrupt.back() ^= 1;
    EXPECT_THAT([&] { Decompress(corrupt); }, ThrowsMessage<EncodingError>(HasSubstr("data check")));
    // The limit is on the output: 5000 bytes against 4999 is one too many.
    EXPECT_THAT([&] { Decompress(stream, 4999); }, ThrowsMessage<EncodingError>(HasSubstr("more than 4999")));
}

// Short text makes a fixed-code block, repeated text dynamic ones, noise stored ones; sizes pass a stored block's 64
// KiB.
TEST(Inflater, ReadsWhatZlibWritesAndZlibReadsWhatItStores) {
    std::string noise(70'000, '\0');
    uint32_t state = 1;
    // Takes the top byte of the generator's state because the low bits of such a generator repeat
    // after a short period, which would let the noise be compressed.
    for (char& byte : noise) byte = static_cast<char>((state = state * 1664525 + 1013904223) >> 24);
    std::string text;
    for (int i = 0; i < 3000; ++i) text += fmt::format("{{\"id\":{},\"name\":\"board {}\"}},", i, i % 37);
    // A stored block holds at most 65,535 bytes, so the 70,000 bytes of noise need at least two.
    // The last input makes the stream change between kinds of block.
    for (const std::string& bytes : {std::string(), std::string("abc"), text, noise, noise + text}) {
        EXPECT_EQ(Inflate(Compress(bytes) + "trailing", kMaxInflatedSize), bytes) << bytes.size();
        EXPECT_EQ(Decompress(StoreUncompressed(bytes)), bytes) << bytes.size();
    }
}

TEST(Inflater, RefusesCutCorruptAndEndlessStreamsAsZlibDoes) {
    const std::string stream = Compress(std::string(5000, 'a'));
    for (std::size_t length = 0; length < stream.size(); ++length) {
        EXPECT_THAT([&] { Inflate(stream.substr(0, length), kMaxInflatedSize); },
                    ThrowsMessage<EncodingError>(HasSubstr("ends before")));
    }
    std::string corrupt = stream;
    corrupt.back() ^= 1;
    EXPECT_THAT([&] { Inflate(corrupt, kMaxInflatedSize); }, ThrowsMessage<EncodingError>(HasSubstr("data check")));
    EXPECT_THAT([&] { Inflate(stream, 4999); }, ThrowsMessage<EncodingError>(HasSubstr("more than 4999")));
    // The two header bytes, read as one big-endian number, must be a multiple of 31. 0x78DA is
    // 30938 = 31 * 998, so 0x78DB is one off.
    EXPECT_THAT([&] { Inflate("\x78\xDB", kMaxInflatedSize); }, ThrowsMessage<EncodingError>(HasSubstr("header")));
    // A block of type 3, which does not exist.
    EXPECT_THAT([&] { Inflate("\x78\x01\x07", kMaxInflatedSize); },
                ThrowsMessage<EncodingError>(HasSubstr("block type")));
}

TEST(Files, AFailedWriteNamesTheFileAndLeavesNoDraft) {
    const Testing::TemporaryFolder folder;
    // The missing parent folder is created on the way. The explicit length keeps the NUL and the
    // "b" after it in the contents.
    WriteFile(folder / "taken/inner", std::string("a\0b", 3));
    EXPECT_EQ(ReadFile(folder / "taken/inner").size(), 3U);
    // "taken" is a folder by now, so it can be neither replaced by a file nor read as one.
    EXPECT_THAT([&] { WriteFile(folder / "taken", "x"); }, ThrowsMessage<std::exception>(HasSubstr("taken")));
    EXPECT_THAT([&] { ReadFile(folder / "taken"); }, ThrowsMessage<std::exception>(HasSubstr("taken")));
    // The one entry is "taken" itself; a leftover draft of the failed write would be a second.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(Files, ReadGivesTheWholeFileOfAnySizeAlsoOneThatTellsNoSize) {
    const Testing::TemporaryFolder folder;
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{1} << 14, (std::size_t{1} << 20) + 7}) {
        std::string bytes(size, '\0');
        // The pattern repeats every 251 bytes, which no power of two is a multiple of, so a chunk
        // that is lost, doubled or misplaced changes the contents.
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 31 % 251);
        WriteFile(folder / "page.bin", bytes);
        EXPECT_EQ(ReadFile(folder / "page.bin"), bytes) << size;
    }
    // The kernel's files tell a size of 0 and have more.
    EXPECT_THAT(ReadFile("/proc/self/status"), HasSubstr("VmHWM"));
}

TEST(Sqlite, RollsAFailedTransactionBackAndNeverCreatesAFileToReadIt) {
    const Testing::TemporaryFolder folder;
    EXPECT_THROW(SqliteDatabase(folder / "absent.db", SqliteDatabase::Access::ReadOnly), SqliteError);
    EXPECT_FALSE(std::filesystem::exists(folder / "absent.db"));

    SqliteDatabase database(folder / "a.db", SqliteDatabase::Access::ReadWrite);
    database.Execute("CREATE TABLE t (id INTEGER PRIMARY KEY, data TEXT)");
    const auto insert = [&](std::int64_t id) { database.Execute("INSERT INTO t VALUES (?, ?)", {id, "it's"}); };
    insert(1);
    // Row 2 goes in first, then the second insert breaks the primary key. The rollback has to take
    // row 2 out again, which leaves one row.
    EXPECT_THROW(database.Transaction([&] { insert(2), insert(1); }), SqliteError);
    const auto rows = database.Query("SELECT id, data FROM t");
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].Text(1), "it's");
}

// A store sets a file aside only when the file is at fault; a failure around it must leave the file alone.
TEST(Sqlite, AFailureBlamesTheFileOnlyWhenItLiesInTheFile) {
    const Testing::TemporaryFolder folder;
    {
        SqliteDatabase database(folder / "good.db", SqliteDatabase::Access::ReadWrite);
        database.Execute("CREATE TABLE t (id INTEGER)");
    }
    // The block above has closed the database by now, so the bytes read here are the finished
    // file.
    std::string later = ReadFile(folder / "good.db");
    later[47] = 5;  // the schema's format number, past the four that SQLite reads
    WriteFile(folder / "later.db", later);
    WriteFile(folder / "rubbish.db", std::string(4096, 'x'));
    const struct {
        const char* file;
        bool blamed;
    } cases[] = {{"absent.db", false}, {"rubbish.db", true}, {"later.db", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        try {
            // SQLite may open a file without looking at its contents, so damage can show up only
            // at the first query. Opening and querying therefore stand in the same try.
            SqliteDatabase(folder / c.file, SqliteDatabase::Access::ReadOnly).Query("SELECT * FROM t");
            ADD_FAILURE() << "read";
        } catch (const SqliteError& error) {
            EXPECT_EQ(error.BlamesTheFile(), c.blamed) << error.what();
        }
    }
}

}  // namespace
}  // namespace Jastrel::Shared
