/*
 * Tests for listing recovery copies that an earlier, ended program left in a recovery folder, and
 * for acting on them. Each fixture first writes copies through a RecoveryStore that goes out of
 * scope. It then opens a fresh store on the same folder, asks it for the leftovers (newest savedAt
 * first), and passes those copies, with one RecoveryChoice each, to applyRecoveryChoices. That
 * call opens restored documents in an OpenDocuments and reports problems as messages on a
 * FakeUiPort, while recoveryRow turns one copy into the text of its list row. The checks cover
 * both the opened documents and what stays on disk, including two stores racing on one copy and
 * notes that are damaged or point outside the folder.
 */
#include "core/commands/open_documents.h"
#include "core/commands/recovery_list.h"
#include "core/fans/fan_database_doc.h"
#include "core/files/dct_file.h"
#include "core/files/model_file.h"
#include "core/files/recovery_store.h"
#include "core/model/flowmar_doc.h"
#include "support/fake_ui_port.h"
#include "support/local_zone.h"
#include "support/models.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace flowmar {
namespace {

namespace fs = std::filesystem;

// The local time of the rows is UTC here, so the expected texts hold on any machine.
class UtcTime : public ::testing::Test {
private:
    // Holds the zone for the fixture's lifetime, so every recoveryRow call in a derived test
    // formats times in UTC.
    testing::LocalZone m_zone{"UTC"};
};

using RecoveryRows = UtcTime;

// Only name, kind, folder and time are compared here; the restorable flag in the expected rows is
// not checked.
TEST_F(RecoveryRows, NameFolderKindAndTimeOfEachCopy) {
    const struct {
        const char* why;
        RecoveryCopy copy;
        // The expected row gives the name, the kind text, the folder, the time as year-month-day
        // hours:minutes and the restorable flag. A copy with no original file shows "(never
        // saved)" as its folder. The fan database row is 59 s after the first row and shows the
        // next minute, since seconds are not shown.
        RecoveryRow expected;
    } rows[] = {
        // A model with a file: named by the file, in the file's folder; the copy's own
        // (meaningless) name shows nowhere.
        {"model with a file",
         {"/r/p1x2n0-1.dct", "/r/p1x2n0-1.recovery.json", "/mine/site a/heading.dct", "heading.dct",
          RecoveryKind::DuctModel, 1'700'000'000, ""},
         {"heading.dct", "Duct model", "/mine/site a", "2023-11-14 22:13", true}},
        // Never saved: only its title tells the person which one it is.
        {"new model",
         {"/r/p1x2n0-2.dct", "/r/p1x2n0-2.recovery.json", "", "DuctData2", RecoveryKind::DuctModel,
          0, ""},
         {"DuctData2", "Duct model", "(never saved)", "1970-01-01 00:00", true}},
        {"fan database",
         {"/r/p1x2n0-3.fdb", "/r/p1x2n0-3.recovery.json", "/fans/main.fdb", "main.fdb",
          RecoveryKind::FanDatabase, 1'700'000'059, ""},
         {"main.fdb", "Fan database", "/fans", "2023-11-14 22:14", true}},
    };
    for (const auto& row : rows) {
        // Labels any failure with the row's why text.
        SCOPED_TRACE(row.why);
        const RecoveryRow shown = recoveryRow(row.copy);
        EXPECT_EQ(shown.name, row.expected.name);
        EXPECT_EQ(shown.kind, row.expected.kind);
        EXPECT_EQ(shown.folder, row.expected.folder);
        EXPECT_EQ(shown.time, row.expected.time);
    }
}

// Copies left by a program that died: each test starts as the next program does.
class LeftoverCopies : public ::testing::Test {
protected:
    // Writes a real model file and keeps its bytes. It then leaves three copies through a store
    // that is destroyed before the fixture's own store opens, as a program that ended would.
    void SetUp() override {
        original = folder.path() / "work" / "heading.dct";
        fs::create_directories(original.parent_path());
        CFlowmarDoc onDisk = testing::ductModel(900, 0.76);
        testing::addTypicalFan(onDisk, 0);
        ASSERT_TRUE(writeDuctFile(onDisk, original).ok());
        // fileBytes is compared after a restore to show that the original file was not rewritten.
        fileBytes = readAll(original);

        // edited differs from the file in length and notes, so a restored document can be told
        // apart from the file on disk.
        CFlowmarDoc edited = onDisk;
        edited.ductLength = 1400;
        edited.notepadText = "extended to the new face";
        CFlowmarDoc unnamed = testing::ductModel(300, 0.6);
        CFanDatabaseDoc db;
        db.fanCount = 1;
        db.fans[1].manufacturer = "Acme";
        {
            // The inner scope ends this store before store.emplace opens the same folder, so the
            // copies are seen as another program's leftovers.
            RecoveryStore dead(recovery);
            // Ids 1 to 3 get savedAt 300, 200 and 100. Listed newest first, copies[0] is
            // heading.dct, copies[1] is DuctData3 and copies[2] is FanData1: the order the choice
            // lists in the tests rely on.
            ASSERT_TRUE(dead.write(1, RecoveryKind::DuctModel, RecoveryStore::copyBytes(edited),
                                   original.string(), "heading.dct", 300)
                            .ok());
            // An empty original file marks a model never saved, so only its title identifies it.
            ASSERT_TRUE(dead.write(2, RecoveryKind::DuctModel, RecoveryStore::copyBytes(unnamed),
                                   "", "DuctData3", 200)
                            .ok());
            ASSERT_TRUE(dead.write(3, RecoveryKind::FanDatabase, RecoveryStore::copyBytes(db), "",
                                   "FanData1", 100)
                            .ok());
        }
        // store is optional so that it is constructed here, after the dead store is gone, and not
        // when the fixture is built.
        store.emplace(recovery);
        copies = store->leftovers();
        ASSERT_EQ(copies.size(), 3U);
        ASSERT_EQ(copies[0].title, "heading.dct") << "newest first";
    }

public:
    // Reads a whole file as bytes. It is public and static, so the hostile-folder test uses it
    // without a fixture.
    static std::vector<char> readAll(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    testing::TempFolder folder;
    fs::path recovery = folder.path() / "recovery";
    fs::path original;
    std::vector<char> fileBytes;
    std::optional<RecoveryStore> store;
    std::vector<RecoveryCopy> copies;
    // port is declared before documents, so it is constructed first and is still alive when
    // documents takes it.
    testing::FakeUiPort port;
    OpenDocuments documents{port};
};

// Choices pair with copies by index: restore heading.dct, keep DuctData3 and discard FanData1.
TEST_F(LeftoverCopies, RestoreOpensEachModifiedUnderItsOwnNameKeepAndDiscardDoWhatTheySay) {
    // adopted counts the callback's calls; it is expected once for the one restored document.
    int adopted = 0;
    const std::vector<OpenDocument*> restored = applyRecoveryChoices(
        *store, copies, {RecoveryChoice::Restore, RecoveryChoice::Keep, RecoveryChoice::Discard},
        documents, [&adopted](OpenDocument&) { ++adopted; });
    ASSERT_EQ(restored.size(), 1U);
    EXPECT_EQ(adopted, 1);
    const OpenDocument& model = *restored[0];
    ASSERT_TRUE(model.model);
    // The restored document takes the original file's path, not the copy's.
    EXPECT_EQ(model.path, original) << "the save question writes it back to its own file";
    // The " *" shows the document starts modified, since it holds edits the file lacks.
    EXPECT_EQ(model.state().title(), "heading.dct *");
    EXPECT_TRUE(model.state().isModified());
    EXPECT_EQ(model.model->notepadText, "extended to the new face");
    EXPECT_DOUBLE_EQ(model.model->ductLength, 1400);
    EXPECT_EQ(readAll(original), fileBytes) << "restoring never writes the model's own file";
    // findFile resolving to this document means that opening the same file later reaches it and
    // not a second load.
    EXPECT_EQ(documents.findFile(original), &model) << "opening the file finds it, not a twin";

    // Restored and discarded copies are gone; the kept one is asked about at the next start.
    const std::vector<RecoveryCopy> left = store->leftovers();
    // Only DuctData3 remains: the restored and discarded copies are deleted and the kept one stays
    // for the next start.
    ASSERT_EQ(left.size(), 1U);
    EXPECT_EQ(left[0].title, "DuctData3");
    // The first copy's file and the third copy's note stand as checks that their files were
    // removed.
    EXPECT_FALSE(fs::exists(copies[0].copy));
    EXPECT_FALSE(fs::exists(copies[2].note));
    // A run in which every choice succeeds shows no message.
    EXPECT_TRUE(port.messages.empty());
}

TEST_F(LeftoverCopies, DocumentsNeverSavedComeBackUnderTheirTitlesAndNewOnesDoNotTakeThem) {
    // Keeps heading.dct and restores the never-saved model and the fan database.
    const std::vector<OpenDocument*> restored = applyRecoveryChoices(
        *store, copies, {RecoveryChoice::Keep, RecoveryChoice::Restore, RecoveryChoice::Restore},
        documents, {});
    ASSERT_EQ(restored.size(), 2U);
    // A never-saved copy comes back with an empty path, so Save must ask for one.
    EXPECT_TRUE(restored[0]->path.empty()) << "still unnamed: Save asks where";
    EXPECT_EQ(restored[0]->state().title(), "DuctData3 *");
    ASSERT_TRUE(restored[1]->database);
    EXPECT_EQ(restored[1]->database->fans[1].manufacturer, "Acme");
    EXPECT_TRUE(restored[1]->state().isModified());
    // The restored titles DuctData3 and FanData1 count as taken, so new documents number on to
    // DuctData4 and FanData2 and do not repeat a restored title.
    EXPECT_EQ(documents.newDuctModel().state().title(), "DuctData4 *");
    EXPECT_EQ(documents.newFanDatabase().state().title(), "FanData2 *");
}

TEST_F(LeftoverCopies, ACopyThatCannotBeReadSaysWhyOpensNothingAndStays) {
    // Cutting the file to 40 bytes leaves a copy that cannot be read back as a model.
    fs::resize_file(copies[0].copy, 40); // cut short, as a full disk would leave it
    // Only copies[0] gets a choice; the other two get none.
    const std::vector<OpenDocument*> restored =
        applyRecoveryChoices(*store, copies, {RecoveryChoice::Restore}, documents, {});
    EXPECT_TRUE(restored.empty());
    EXPECT_TRUE(documents.documents().empty());
    // One message, naming both the title and the copy's full path so the person can find the file.
    ASSERT_EQ(port.messages.size(), 1U);
    EXPECT_NE(port.messages[0].find("recovery copy of \"heading.dct\" cannot be restored"),
              std::string::npos)
        << port.messages[0];
    EXPECT_NE(port.messages[0].find(copies[0].copy.string()), std::string::npos);
    // A failed restore deletes nothing: all three copies are still listed.
    EXPECT_EQ(store->leftovers().size(), 3U) << "nothing is lost for a failed restore";
}

// Two programs started on one folder both offer a dead program's copy, and the person in each
// chooses before the other program has acted: the second finds it taken and touches nothing.
TEST_F(LeftoverCopies, TwoProgramsOfferingOneCopyNeverBothActOnIt) {
    using enum RecoveryChoice;
    // Each case holds the two programs' choices, whether the copy is cut short before the first
    // acts, and whether the second is told the copy was taken.
    const struct {
        const char* why;
        RecoveryChoice first;
        RecoveryChoice second;
        bool damaged;    // the copy cannot be read back, so the first's restore fails
        bool secondTold; // the second program finds the copy taken
    } cases[] = {
        {"restored in both: the second must not report the copy as still there", Restore, Restore,
         false, true},
        // A discard in one must not lose the restore of the other, nor the reverse.
        {"restored, then discarded", Restore, Discard, false, true},
        {"discarded, then restored", Discard, Restore, false, true},
        {"discarded in both", Discard, Discard, false, true},
        {"kept by the first: the second acts", Keep, Restore, false, false},
        {"the first's restore failed: given back, the second may discard it", Restore, Discard,
         true, false},
    };
    // The original path given for copy 9; the file itself is never created.
    const fs::path drift = folder.path() / "work" / "drift.dct";
    // Each case adds copy 9 with savedAt 900 so it lists first. Every case ends with copy 9 gone,
    // so only the three SetUp copies carry over to the next case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        CFlowmarDoc edited = testing::ductModel(650, 0.7);
        testing::addTypicalFan(edited, 0);
        edited.notepadText = "the drift's own edits";
        {
            RecoveryStore dead(recovery);
            ASSERT_TRUE(dead.write(9, RecoveryKind::DuctModel, RecoveryStore::copyBytes(edited),
                                   drift.string(), "drift.dct", 900)
                            .ok());
        }
        // other plays the second program: a separate store on the same folder, and both list
        // before either acts.
        const RecoveryStore other(recovery);
        const std::vector<RecoveryCopy> offeredHere = store->leftovers();
        const std::vector<RecoveryCopy> offeredThere = other.leftovers();
        ASSERT_EQ(offeredHere.size(), 4U);
        ASSERT_EQ(offeredThere.size(), 4U);
        ASSERT_EQ(offeredHere[0].title, "drift.dct");
        ASSERT_EQ(offeredThere[0].title, "drift.dct");
        // The damage comes after both have listed, so both still offer the copy and only the
        // first's restore fails.
        if (c.damaged) {
            fs::resize_file(offeredHere[0].copy, 40);
        }

        testing::FakeUiPort firstPort;
        OpenDocuments firstDocuments{firstPort};
        // The first program acts fully before the second. Each has its own port and OpenDocuments,
        // as two programs would.
        const std::vector<OpenDocument*> firstRestored =
            applyRecoveryChoices(*store, {offeredHere[0]}, {c.first}, firstDocuments, {});
        testing::FakeUiPort secondPort;
        OpenDocuments secondDocuments{secondPort};
        const std::vector<OpenDocument*> secondRestored =
            applyRecoveryChoices(other, {offeredThere[0]}, {c.second}, secondDocuments, {});

        // Only Restore on an undamaged copy opens 1 document in the first; Discard, Keep or a
        // damaged Restore opens 0.
        const bool firstRestores = c.first == Restore && !c.damaged;
        ASSERT_EQ(firstRestored.size(), firstRestores ? 1U : 0U);
        if (firstRestores) {
            EXPECT_EQ(firstRestored[0]->model->notepadText, "the drift's own edits");
        }
        EXPECT_EQ(firstPort.messages.size(), c.damaged ? 1U : 0U) << "only the failed restore";
        // The second opens a document only when it is not told the copy was taken and chose
        // Restore, which is the "kept by the first" case.
        const bool secondRestores = !c.secondTold && c.second == Restore;
        EXPECT_EQ(secondRestored.size(), secondRestores ? 1U : 0U);
        EXPECT_EQ(secondDocuments.documents().size(), secondRestores ? 1U : 0U);
        if (c.secondTold) {
            ASSERT_EQ(secondPort.messages.size(), 1U);
            EXPECT_EQ(secondPort.messages[0], "drift.dct was restored or discarded by another "
                                              "Flowmar meanwhile: nothing was done here.");
            // Being told is an informational message with no icon, not a warning.
            EXPECT_EQ(secondPort.messageIcons[0], MessageIcon::None) << "no warning";
        } else {
            EXPECT_TRUE(secondPort.messages.empty()) << secondPort.messages[0];
        }
        // Whoever acted, the copy is gone once, and the dead program's other copies stay.
        EXPECT_FALSE(fs::exists(offeredHere[0].copy));
        // Both stores still list the three SetUp copies, so no action on copy 9 touched the
        // others.
        EXPECT_EQ(store->leftovers().size(), 3U);
        EXPECT_EQ(other.leftovers().size(), 3U);
    }
}

// copyBytes picks a JSON form when the model holds design criteria, and the copy then takes a
// .json extension. Restoring it must bring the criteria back.
TEST_F(LeftoverCopies, AModelWithDesignCriteriaIsCopiedAsJsonAndRestoredWithThem) {
    CFlowmarDoc withCriteria = testing::ductModel(800, 0.9);
    withCriteria.designCriteria.requiredFaceQuantity = 6.5;
    withCriteria.designCriteria.velocityMax = 20;
    const RecoveryBytes bytes = RecoveryStore::copyBytes(withCriteria);
    EXPECT_TRUE(bytes.json) << "a .dct cannot hold design criteria";
    {
        RecoveryStore dead(recovery);
        // Id 4 with savedAt 400 is the newest copy, so it is now[0].
        ASSERT_TRUE(dead.write(4, RecoveryKind::DuctModel, bytes, "", "DuctData9", 400).ok());
    }
    const std::vector<RecoveryCopy> now = store->leftovers();
    ASSERT_EQ(now.size(), 4U);
    ASSERT_EQ(now[0].title, "DuctData9");
    EXPECT_EQ(now[0].copy.extension(), ".json");
    const std::vector<OpenDocument*> restored =
        applyRecoveryChoices(*store, {now[0]}, {RecoveryChoice::Restore}, documents, {});
    // On failure, shows the first port message if there is one.
    ASSERT_EQ(restored.size(), 1U) << (port.messages.empty() ? "" : port.messages[0]);
    const DesignCriteria& criteria = restored[0]->model->designCriteria;
    EXPECT_EQ(criteria.requiredFaceQuantity, 6.5);
    EXPECT_EQ(criteria.velocityMax, 20);
}

// The path holds a byte that is not valid UTF-8, and the note must keep the original path exactly.
TEST_F(LeftoverCopies, AFileNameThatIsNotUtf8ComesBackByteForByte) {
    const std::string latin1 = (folder.path() / "work" / "gal\xE9ria.dct").string();
    {
        RecoveryStore dead(recovery);
        ASSERT_TRUE(dead.write(5, RecoveryKind::DuctModel,
                               RecoveryStore::copyBytes(testing::ductModel(500, 0.7)), latin1,
                               "gal\xE9ria.dct", 500)
                        .ok());
    }
    const std::vector<RecoveryCopy> now = store->leftovers();
    ASSERT_EQ(now.size(), 4U);
    // readable() being false would mean the note could not be used; fault then gives the reason.
    ASSERT_TRUE(now[0].readable()) << now[0].fault;
    EXPECT_EQ(now[0].originalFile, latin1);
}

// A recovery folder anyone could have written to: each note below is damaged or hostile. In each
// the listing goes on, the row says "cannot be read", Restore does nothing, Discard removes only
// the note's own files, and the files outside the folder stay as they were.
TEST(HostileRecoveryFolder, ADamagedNoteIsListedNeverFollowedAndDiscardRemovesOnlyItsOwnFiles) {
    // A note with every field valid, for cases whose damage lies in the note's file type or in its
    // copy.
    const std::string goodNote =
        R"({"copy": "p1x1n0-1.dct", "file": "", "title": "t", "kind": "model", "savedAt": 1})";
    // Returns a valid note with one field's value replaced. It keeps everything up to the colon
    // after the quoted field name and resumes at the next comma or closing brace. For example,
    // field "kind" with value null gives …"kind": null, "savedAt"…, which works while no value in
    // the template holds ',' or '}'.
    const auto noteWith = [](const std::string& field, const std::string& value) {
        std::string note = R"({"copy": "p1x1n0-1.dct", "file": "/w/other.dct", "title": "other.dct",
                               "kind": "model", "savedAt": 1700000000})";
        const std::size_t at = note.find("\"" + field + "\"");
        const std::size_t colon = note.find(':', at);
        const std::size_t end = note.find_first_of(",}", colon);
        return note.substr(0, colon + 1) + " " + value + note.substr(end);
    };
    using Setup = std::function<void(const fs::path& recovery, const fs::path& outside)>;
    // Returns a Setup that writes the given text as the note for copy p1x1n0-1.
    const auto writeNote = [](const std::string& text) {
        return [text](const fs::path& recovery, const fs::path&) {
            std::ofstream(recovery / "p1x1n0-1.recovery.json") << text;
        };
    };
    // Wraps a Setup so it also writes a copy file whose content is not a model.
    const auto withCopy = [](Setup setup) {
        return [setup](const fs::path& recovery, const fs::path& outside) {
            setup(recovery, outside);
            std::ofstream(recovery / "p1x1n0-1.dct") << "not a model";
        };
    };
    const struct {
        const char* why;
        Setup setup;
    } folders[] = {
        {"copy outside, relative", withCopy(writeNote(noteWith("copy", R"("../victim.dct")")))},
        {"copy outside, absolute",
         [&](const fs::path& recovery, const fs::path& outside) {
             writeNote(noteWith("copy", "\"" + (outside / "victim.dct").string() + "\""))(recovery,
                                                                                          outside);
         }},
        {"copy of another note", withCopy(writeNote(noteWith("copy", R"("p2x2n0-1.dct")")))},
        {"copy of the wrong kind", withCopy(writeNote(noteWith("copy", R"("p1x1n0-1.fdb")")))},
        {"copy is a number", withCopy(writeNote(noteWith("copy", "5")))},
        {"file is a number", withCopy(writeNote(noteWith("file", "5")))},
        {"title is a list", withCopy(writeNote(noteWith("title", "[1]")))},
        {"kind is unknown", withCopy(writeNote(noteWith("kind", R"("virus")")))},
        {"kind is null", withCopy(writeNote(noteWith("kind", "null")))},
        {"savedAt is a text", withCopy(writeNote(noteWith("savedAt", R"("noon")")))},
        {"savedAt is a fraction", withCopy(writeNote(noteWith("savedAt", "1.5")))},
        {"not JSON", withCopy(writeNote("{\"copy\": "))},
        {"a JSON list", withCopy(writeNote("[]"))},
        {"note is a FIFO",
         [](const fs::path& recovery, const fs::path&) {
             // Opening a FIFO for reading blocks until a writer appears, and none ever does here;
             // the listing must still finish with one unreadable row.
             ASSERT_EQ(::mkfifo((recovery / "p1x1n0-1.recovery.json").c_str(), 0600), 0);
         }},
        {"note is a link to /dev/zero",
         [](const fs::path& recovery, const fs::path&) {
             // A note that is a link to an endless device.
             fs::create_symlink("/dev/zero", recovery / "p1x1n0-1.recovery.json");
         }},
        {"note is a link to a good note outside",
         [&](const fs::path& recovery, const fs::path& outside) {
             std::ofstream(outside / "note.json") << goodNote;
             // A valid note, but reached only through a link out of the folder.
             fs::create_symlink(outside / "note.json", recovery / "p1x1n0-1.recovery.json");
         }},
        {"note larger than the limit",
         withCopy(writeNote(goodNote + std::string(kMaxRecoveryNoteSize, ' ')))},
        {"copy is a folder",
         [&](const fs::path& recovery, const fs::path& outside) {
             writeNote(goodNote)(recovery, outside);
             // The copy's name is taken by a folder.
             fs::create_directory(recovery / "p1x1n0-1.dct");
         }},
        {"copy is a link outside",
         [&](const fs::path& recovery, const fs::path& outside) {
             writeNote(goodNote)(recovery, outside);
             // The copy is a link to the victim, so discarding may remove the link but must leave
             // the victim's contents.
             fs::create_symlink(outside / "victim.dct", recovery / "p1x1n0-1.dct");
         }},
        {"copy is missing", writeNote(goodNote)},
    };
    for (const auto& folderCase : folders) {
        SCOPED_TRACE(folderCase.why);
        // Each case gets its own temporary folder, so no case sees another's files.
        testing::TempFolder folder;
        const fs::path recovery = folder.path() / "recovery";
        const fs::path outside = folder.path() / "work";
        fs::create_directories(recovery);
        fs::create_directories(outside);
        // victim.dct and other.dct are the outside files that no case may change or remove.
        std::ofstream(outside / "victim.dct") << "the engineer's model";
        std::ofstream(outside / "other.dct") << "another model";
        folderCase.setup(recovery, outside);

        const RecoveryStore store(recovery);
        const std::vector<RecoveryCopy> copies = store.leftovers();
        // Exactly one row per note, whatever its damage.
        ASSERT_EQ(copies.size(), 1U);
        EXPECT_FALSE(copies[0].readable());
        const RecoveryRow row = recoveryRow(copies[0]);
        EXPECT_EQ(row.kind, "cannot be read");
        // The row is named by the note's own file name, since the note's fields cannot be used.
        EXPECT_EQ(row.name, "p1x1n0-1.recovery.json");
        // For an unreadable copy, the folder column carries the reason.
        EXPECT_FALSE(row.folder.empty()) << "the reason";
        EXPECT_FALSE(row.restorable);

        testing::FakeUiPort port;
        OpenDocuments documents{port};
        EXPECT_TRUE(
            applyRecoveryChoices(store, copies, {RecoveryChoice::Restore}, documents, {}).empty());
        EXPECT_TRUE(documents.documents().empty());
        // symlink_status makes a link note count as present whatever its target is.
        EXPECT_TRUE(fs::exists(fs::symlink_status(recovery / "p1x1n0-1.recovery.json")))
            << "Restore of a damaged note keeps it";

        // Discard is applied to the same unreadable copy.
        applyRecoveryChoices(store, copies, {RecoveryChoice::Discard}, documents, {});
        EXPECT_TRUE(store.leftovers().empty());
        EXPECT_FALSE(fs::exists(fs::symlink_status(recovery / "p1x1n0-1.recovery.json")));
        // This passes when the copy path is gone, is a folder or is a link; only a regular file
        // left in the folder fails it.
        EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(recovery / "p1x1n0-1.dct")))
            << "its own copy goes with it";
        const std::vector<char> victim = LeftoverCopies::readAll(outside / "victim.dct");
        EXPECT_EQ(std::string(victim.begin(), victim.end()), "the engineer's model");
        EXPECT_TRUE(fs::exists(outside / "other.dct"));
        // /dev/zero still existing shows that Discard removed the link and not its target.
        EXPECT_TRUE(fs::exists("/dev/zero"));
        // Neither Restore nor Discard of a damaged note shows a message.
        EXPECT_TRUE(port.messages.empty());
    }
}

} // namespace
} // namespace flowmar
