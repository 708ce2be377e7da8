/*
 * Checks that a fan database document turns into the expected bytes and that those bytes read back
 * into the same document. A file is a 12-byte head of little-endian integers, with the fan count
 * first and the edit flag at offset 8. One record follows for each counted fan, and then a
 * unit-system integer and a reserved integer. Each record holds the curve density as a double,
 * three length-prefixed texts, a point count and a fixed-size block of points. The helpers build
 * bytes, patch integers in place and read the result back under the name fans.fdb, which each
 * refusal message quotes.
 */
#include "core/fans/fan_database_doc.h"
#include "core/files/fdb_file.h"
#include "core/model/messages.h"
#include "support/file_models.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace flowmar {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::TempFolder;

// A failed conversion counts as a test failure but still returns an empty vector, so the test runs
// on and its later size or content checks fail instead of crashing.
Bytes bytesOf(const CFanDatabaseDoc& db) {
    auto bytes = fanDatabaseFileBytes(db);
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or(Bytes{});
}

// Stores v little-endian, with negatives in two's complement (-5 becomes FB FF FF FF); at + 4 must
// not pass the end, because operator[] does not check bounds.
void putInt32(Bytes& b, std::size_t at, std::int32_t v) {
    const auto u = std::bit_cast<std::uint32_t>(v);
    for (std::size_t k = 0; k < 4; ++k) {
        b[at + k] = static_cast<std::uint8_t>(u >> (8 * k));
    }
}

// No disk access takes place; the name only appears in error messages.
FanDatabaseFileRead readBack(const Bytes& bytes) {
    return readFanDatabaseBytes(bytes, "fans.fdb");
}

TEST(FanDatabaseFile, NewDatabaseIsTwentyBytes) {
    // Fan count 0, two more zero integers, unit system 1 and reserved 0, with no records between
    // head and trailer.
    EXPECT_EQ(bytesOf(CFanDatabaseDoc{}),
              (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(FanDatabaseFile, RecordIs375BytesPlusItsTexts) {
    CFanDatabaseDoc db;
    db.fanCount = 1;
    FanCurve& fan = db.fans[1];
    fan.curveDensity = 1.2;
    fan.manufacturer = "Fl\u00E4kt"; // 5 characters in Windows-1252, 6 bytes of UTF-8
    fan.model = "AX-900";
    fan.setting = "30\u00B0";
    fan.pointCount = 2;
    fan.points[1] = {2000, 5, 70};
    fan.points[2] = {1000, 10, 65};
    fan.points[3] = {0, 15, 60};
    const Bytes bytes = bytesOf(db);
    // The fixed 375 bytes are 8 of density, three one-byte text lengths, 4 of point count and 360
    // of points; each text then adds one byte per character: 5 + 6 + 3.
    ASSERT_EQ(bytes.size(), 20u + 375 + 5 + 6 + 3);
    EXPECT_EQ(bytes[0], 1) << "fan count";
    // Offset 12 is where the first record begins; 1.2 is stored as a little-endian IEEE double.
    EXPECT_EQ(Bytes(bytes.begin() + 12, bytes.begin() + 20),
              (Bytes{0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0xF3, 0x3F}))
        << "the density, 1.2, comes first";
    // One length byte precedes the Windows-1252 bytes, so the umlaut is the single byte 0xE4.
    EXPECT_EQ(Bytes(bytes.begin() + 20, bytes.begin() + 26), (Bytes{5, 'F', 'l', 0xE4, 'k', 't'}));
    EXPECT_EQ(Bytes(bytes.begin() + 26, bytes.begin() + 33),
              (Bytes{6, 'A', 'X', '-', '9', '0', '0'}));
    EXPECT_EQ(Bytes(bytes.begin() + 33, bytes.begin() + 37), (Bytes{3, '3', '0', 0xB0}));
    // Only 2 is stored even though three points were set; the fixed total size above shows that
    // this count does not change the size of the point block.
    EXPECT_EQ(Bytes(bytes.begin() + 37, bytes.begin() + 41), (Bytes{2, 0, 0, 0}));
    // Point 1 starts at offset 41 with its pressure; offset 48 holds the top byte of that
    // little-endian double.
    EXPECT_EQ(Bytes(bytes.begin() + 41 + 7, bytes.begin() + 41 + 8), (Bytes{0x40}))
        << "point 1's pressure, 2000 = 0x409F400000000000";
    EXPECT_EQ(Bytes(bytes.end() - 8, bytes.end()), (Bytes{1, 0, 0, 0, 0, 0, 0, 0}))
        << "unit flag and reserved";
}

TEST(FanDatabaseFile, WriteReadWriteGivesIdenticalBytes) {
    const CFanDatabaseDoc original = testing::fanDatabase(3);
    const Bytes first = bytesOf(original);
    FanDatabaseFileRead read = readBack(first);
    ASSERT_TRUE(read.ok()) << read.error;
    // Writing the read document again must reproduce the file exactly, so the reader has to keep
    // every field that the writer stores.
    EXPECT_EQ(bytesOf(*read.document), first);
    EXPECT_EQ(read.document->fanCount, 3);
    EXPECT_EQ(read.document->lastEditedFan, 2);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(read.document->fans[i], original.fans[i]) << "fan " << i;
    }
}

TEST(FanDatabaseFile, HundredFansAreAllWritten) {
    const CFanDatabaseDoc db = testing::fanDatabase(100);
    const Bytes bytes = bytesOf(db);
    FanDatabaseFileRead read = readBack(bytes);
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.document->fanCount, 100);
    // 100 is the largest count the reader accepts.
    EXPECT_EQ(read.document->fans[100], db.fans[100]);
}

TEST(FanDatabaseFile, PlacesAfterTheCountAreNeitherWrittenNorRead) {
    CFanDatabaseDoc db = testing::fanDatabase(3);
    db.fans[4] = db.fans[1]; // left behind by an abandoned Add Fan
    db.fanCount = 2;
    FanDatabaseFileRead read = readBack(bytesOf(db));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.document->fans[2], db.fans[2]);
    // Places past the count come back as default FanCurve values.
    EXPECT_EQ(read.document->fans[3], FanCurve{});
    EXPECT_EQ(read.document->fans[4], FanCurve{});
    // The size matches a two-fan database, which shows that neither fan 3 nor the stray place 4
    // was written.
    EXPECT_EQ(bytesOf(db).size(), bytesOf(testing::fanDatabase(2)).size());
}

TEST(FanDatabaseFile, CountBeyondTheTableInMemoryWritesOnlyTheTable) {
    CFanDatabaseDoc db = testing::fanDatabase(100);
    // The writer clamps a count above the 100 places, so byte 0 says 100 and the output equals
    // that of a 100-fan database.
    db.fanCount = 150;
    const Bytes bytes = bytesOf(db);
    EXPECT_EQ(bytes[0], 100);
    EXPECT_EQ(bytes, bytesOf(testing::fanDatabase(100)));
}

TEST(FanDatabaseFile, EditFlagAndReservedAreSavedAsZeroAndTheFlagIsNotReadBack) {
    CFanDatabaseDoc db = testing::fanDatabase(2);
    db.editInProgress = 1;
    db.reserved = 77;
    Bytes bytes = bytesOf(db);
    // The in-memory flag and reserved value are not saved; the bytes equal those of an untouched
    // two-fan database.
    EXPECT_EQ(bytes, bytesOf(testing::fanDatabase(2)));
    // The file is patched so that the edit flag at offset 8 is 1 and the last integer is 77, to
    // see which of the two the reader keeps.
    putInt32(bytes, 8, 1);
    putInt32(bytes, bytes.size() - 4, 77);
    FanDatabaseFileRead read = readBack(bytes);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.document->editInProgress, 0) << "no Edit Fan runs in a database just opened";
    // A reserved value found in a file is kept, even though the writer stores zero.
    EXPECT_EQ(read.document->reserved, 77);
}

TEST(FanDatabaseFile, ImperialDatabaseHoldsTheSameSINumbers) {
    CFanDatabaseDoc imperial = testing::fanDatabase(2);
    // Unit system 0 changes only the integer 8 bytes from the end; every curve number is stored
    // the same way.
    imperial.unitSystem = 0;
    const Bytes si = bytesOf(testing::fanDatabase(2));
    Bytes expected = si;
    putInt32(expected, si.size() - 8, 0);
    EXPECT_EQ(bytesOf(imperial), expected);
}

Bytes utf16(std::u16string_view s) {
    Bytes out;
    for (const char16_t u : s) {
        out.push_back(static_cast<std::uint8_t>(u));
        out.push_back(static_cast<std::uint8_t>(u >> 8));
    }
    return out;
}

TEST(FanDatabaseFile, WideTextsAreRead) {
    CFanDatabaseDoc db;
    db.fanCount = 1;
    Bytes bytes = bytesOf(db);
    // 0xFF escapes to a 16-bit value, 0xFFFE marks wide text, and 5 is then the one-byte length
    // counted in code units.
    Bytes wide{0xFF, 0xFE, 0xFF, 5};
    const Bytes units = utf16(u"Fl\u00E4kt");
    wide.insert(wide.end(), units.begin(), units.end());
    // Byte 20 is the empty manufacturer's single zero length byte, which is swapped for the wide
    // text.
    bytes.erase(bytes.begin() + 20);
    bytes.insert(bytes.begin() + 20, wide.begin(), wide.end());
    FanDatabaseFileRead read = readBack(bytes);
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.document->fans[1].manufacturer, "Fl\u00E4kt");
    // The unit system still reads as 1, which shows that the reader took exactly the 14 bytes of
    // the wide text.
    EXPECT_EQ(read.document->unitSystem, 1);
}

// Bytes after the last field are a file cut from something longer or two files joined: what
// they held would be lost without a word on the next save.
TEST(FanDatabaseFile, BytesAfterTheLastFieldAreRefused) {
    Bytes bytes = bytesOf(testing::fanDatabase(2));
    bytes.insert(bytes.end(), {0xFF, 0xFF, 0xFF, 0x7F, 9});
    FanDatabaseFileRead read = readBack(bytes);
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.error.find("the file has 5 bytes after its last value."), std::string::npos)
        << read.error;
    // Dropping the same five bytes again makes the file read, so the refusal came only from them.
    bytes.resize(bytes.size() - 5);
    EXPECT_TRUE(readBack(bytes).ok()) << "the same file without them reads";
}

// why names the case in test output through PrintTo, damage edits a valid two-fan file, and fault
// is the reason expected inside cannotOpenFile.
struct DamageCase {
    const char* why;
    friend void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.why; }
    void (*damage)(Bytes&);
    std::string fault;
};

class DamagedFanDatabase : public ::testing::TestWithParam<DamageCase> {};

// Two fans, texts "Fläkt 1", "AX-901", "5°" and "Fläkt 2", "AX-902", "10°": records of 390 and
// 391 bytes.
constexpr std::size_t kFan2 = 12 + 390;

TEST_P(DamagedFanDatabase, IsRefusedWithItsFault) {
    Bytes bytes = bytesOf(testing::fanDatabase(2));
    // This size confirms the record lengths on which kFan2 and the other offsets below depend.
    ASSERT_EQ(bytes.size(), 20u + 390 + 391);
    GetParam().damage(bytes);
    const FanDatabaseFileRead read = readBack(bytes);
    EXPECT_FALSE(read.ok());
    // A refused read yields no document at all, not a partial one.
    EXPECT_EQ(read.document, nullptr);
    EXPECT_EQ(read.error, messages::cannotOpenFile("fans.fdb", GetParam().fault));
}

// In fan 1 the texts take 8, 7 and 3 bytes after the 8-byte density, so its point count sits at 12
// + 26; in fan 2 the 3-byte setting text moves it to kFan2 + 27. A cut at 22 leaves only one byte
// of an 8-character text, so the fault is an impossible length, not an early end.
INSTANTIATE_TEST_SUITE_P(
    FanDatabaseFile, DamagedFanDatabase,
    ::testing::Values(
        DamageCase{"an empty file", [](Bytes& b) { b.clear(); },
                   std::string(messages::kFileEndsEarly)},
        DamageCase{"cut inside the edit flag", [](Bytes& b) { b.resize(10); },
                   std::string(messages::kFileEndsEarly)},
        DamageCase{"cut where the first record begins", [](Bytes& b) { b.resize(12); },
                   std::string(messages::kFileEndsEarly)},
        DamageCase{"cut inside a point of fan 2", [](Bytes& b) { b.resize(kFan2 + 100); },
                   std::string(messages::kFileEndsEarly)},
        DamageCase{"the reserved integer missing", [](Bytes& b) { b.resize(b.size() - 4); },
                   std::string(messages::kFileEndsEarly)},
        DamageCase{"fan 2's curve density that is no number",
                   [](Bytes& b) {
                       const double nan = std::numeric_limits<double>::quiet_NaN();
                       // Fan 2's density occupies the first 8 bytes of its record.
                       std::memcpy(b.data() + kFan2, &nan, sizeof nan);
                   },
                   "the curve density of fan 2 is not a finite number"},
        DamageCase{"cut inside the maker's text", [](Bytes& b) { b.resize(22); },
                   std::string(messages::kFileTextLengthImpossible)},
        DamageCase{"fan 2's maker claiming 0x6C46 characters ('F' and 'l' as a 16-bit length)",
                   [](Bytes& b) { b[kFan2 + 8] = 0xFF; },
                   std::string(messages::kFileTextLengthImpossible)},
        DamageCase{"a 32-bit length of 4 GiB",
                   [](Bytes& b) {
                       // 0xFF escapes to 16 bits, 0xFFFF escapes again, and 0xFFFFFFFF is then the
                       // 32-bit length.
                       const Bytes huge{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
                       // This replaces fan 1's one-byte manufacturer length at offset 20.
                       b.erase(b.begin() + 20);
                       b.insert(b.begin() + 20, huge.begin(), huge.end());
                   },
                   std::string(messages::kFileTextLengthImpossible)},
        DamageCase{"101 fans", [](Bytes& b) { putInt32(b, 0, 101); },
                   messages::countOutOfRange(messages::kNumberOfFans, 101, 0, 100)},
        DamageCase{"a negative fan count", [](Bytes& b) { putInt32(b, 0, -5); },
                   messages::countOutOfRange(messages::kNumberOfFans, -5, 0, 100)},
        DamageCase{"16 points in fan 2", [](Bytes& b) { putInt32(b, kFan2 + 27, 16); },
                   messages::countOutOfRange(messages::numberOfCurvePoints(2), 16, 0, 15)},
        DamageCase{"a negative point count in fan 1", [](Bytes& b) { putInt32(b, 12 + 26, -1); },
                   messages::countOutOfRange(messages::numberOfCurvePoints(1), -1, 0, 15)},
        // The unit system is the second last integer; 5 would show every curve as Imperial.
        DamageCase{"a unit system outside its list", [](Bytes& b) { putInt32(b, b.size() - 8, 5); },
                   messages::codeRefused(messages::kUnitSystemCode, 5, messages::kUnitSystemCodes)},
        DamageCase{
            "a negative unit system", [](Bytes& b) { putInt32(b, b.size() - 8, -1); },
            messages::codeRefused(messages::kUnitSystemCode, -1, messages::kUnitSystemCodes)}));

// Goes through a real path: after writing, the file must hold exactly the bytes of bytesOf, and a
// path that does not exist must report kFileDoesNotExist under its full name.
TEST(FanDatabaseFile, DiskRoundTripAndMissingFile) {
    TempFolder folder;
    const auto path = folder / "Fans.fdb";
    const CFanDatabaseDoc db = testing::fanDatabase(5);
    ASSERT_TRUE(writeFanDatabaseFile(db, path).ok());
    FanDatabaseFileRead read = readFanDatabaseFile(path);
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.document->fans[5], db.fans[5]);
    EXPECT_EQ(testing::fileContents(path), bytesOf(db)) << "reading did not change the file";
    const auto missing = folder / "none.fdb";
    EXPECT_EQ(readFanDatabaseFile(missing).error,
              messages::cannotOpenFile(missing.string(), messages::kFileDoesNotExist));
}

} // namespace
} // namespace flowmar
