#include "core/fans/fan_database_doc.h"
#include "core/files/model_file.h"
#include "core/model/flowmar_doc.h"
#include "support/models.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace flowmar {
namespace {

namespace fs = std::filesystem;

// Each file is a real model or fan database, in either form, or something else; it is read by
// the reader of the kind it is not (or of neither). The message says what the file is, rather
// than blaming its extension or the first key the reader does not know.
TEST(ModelFile, AFileOfTheOtherKindIsNamedAsWhatItIs) {
    testing::TempFolder folder;
    CFanDatabaseDoc db;
    const CFlowmarDoc model = testing::ductModel(800, 0.9);
    ASSERT_TRUE(writeFanDatabase(db, folder / "fans.fdb").ok());
    ASSERT_TRUE(writeFanDatabase(db, folder / "fans.json").ok());
    ASSERT_TRUE(writeModelFile(model, folder / "drive.dct").ok());
    ASSERT_TRUE(writeModelFile(model, folder / "drive.json").ok());
    std::ofstream(folder / "notes.txt") << "not a document";
    // A fan database with a stray key of a model's is still a fan database: its key is at fault.
    std::ofstream(folder / "stray.json")
        << R"({"unitSystem": 1, "fanDatabase": [], "ductLength": 5})";

    using Reader = std::function<std::string(const fs::path&)>;
    const Reader asModel = [](const fs::path& path) { return readModelFile(path).error; };
    const Reader asDatabase = [](const fs::path& path) { return readFanDatabase(path).error; };
    const struct {
        const char* why;
        const char* file;
        Reader read;
        std::string fault;
    } cases[] = {
        {"a binary fan database given to run", "fans.fdb", asModel,
         "it is a fan database, not a duct model"},
        {"a JSON fan database given to run or convert", "fans.json", asModel,
         "it is a fan database, not a duct model"},
        {"a binary model given for a fan database", "drive.dct", asDatabase,
         "it is a duct model, not a fan database"},
        {"a JSON model given for a fan database", "drive.json", asDatabase,
         "it is a duct model, not a fan database"},
        {"neither kind", "notes.txt", asModel,
         "the extension is none of \".dct\", \".fdb\" or \".json\""},
        {"a stray key", "stray.json", asDatabase, "Unknown key \"ductLength\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const fs::path path = folder / c.file;
        EXPECT_EQ(c.read(path), "Cannot open \"" + path.string() + "\": " + c.fault + ".");
    }
    // Each is read by its own kind's reader.
    EXPECT_TRUE(readFanDatabase(folder / "fans.fdb").ok());
    EXPECT_TRUE(readFanDatabase(folder / "fans.json").ok());
    EXPECT_TRUE(readModelFile(folder / "drive.dct").ok());
    EXPECT_TRUE(readModelFile(folder / "drive.json").ok());
}

} // namespace
} // namespace flowmar
