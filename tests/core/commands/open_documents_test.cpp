/*
 * Tests OpenDocuments, which opens duct models and fan databases from files or as new documents,
 * and RecentFiles, the short list of recently used paths. Opening reads the file and calls an
 * optional callback with the document before its first Execute. A model is then executed so its
 * views hear the results, and opening the same file again returns the document already open.
 * Saving goes through a ScriptedQuestions object that answers the save question and supplies or
 * withholds a file path; each success updates the document's path, title, modified mark and the
 * recent list. Failures report through the fake port's messages and leave the document as it was.
 */
#include "core/commands/open_documents.h"
#include "core/files/dct_file.h"
#include "core/files/fdb_file.h"
#include "core/files/model_file.h"
#include "core/model/messages.h"
#include "core/model/units.h"
#include "support/fake_ui_port.h"
#include "support/file_models.h"
#include "support/models.h"
#include "support/scripted_questions.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace flowmar {
namespace {

using testing::FakeUiPort;
using testing::ScriptedQuestions;
using testing::TempFolder;

class OpenDocumentsTest : public ::testing::Test {
protected:
    // Writes the small working model with its length set to 600 and zone 2 ending at the same 600,
    // so Execute can run as soon as the file opens.
    std::filesystem::path savedModel(const std::string& name) {
        CFlowmarDoc model = testing::smallWorkingModel();
        model.ductLength = 600;
        model.zoneEnd[2] = 600;
        const auto path = folder / name;
        EXPECT_TRUE(writeDuctFile(model, path).ok());
        return path;
    }

    TempFolder folder;
    FakeUiPort port;
    // Built on the fixture's port, so every message the documents show lands in port.messages.
    OpenDocuments documents{port};
    ScriptedQuestions questions;
};

TEST_F(OpenDocumentsTest, OpenReadsExecutesAfterTheFirstViewAndLeavesTheFileAlone) {
    const auto path = savedModel("drive3.dct");
    const auto onDisk = testing::fileContents(path);
    const auto written = std::filesystem::last_write_time(path);
    int notifiedViews = 0;
    DocumentObservers::Subscription view;
    // The callback runs once the document exists but before Execute, so a view subscribed here
    // receives the notifications that Execute sends.
    const auto opened = documents.open(path, [&](OpenDocument& document) {
        EXPECT_EQ(document.model->ductArea, 0) << "not executed before its first view";
        view = document.model->observers().subscribe([&](DocumentEvent) { ++notifiedViews; });
    });
    ASSERT_NE(opened.document, nullptr);
    EXPECT_FALSE(opened.wasOpen);
    const CFlowmarDoc& model = *opened.document->model;
    EXPECT_EQ(model.ductLength, 600);
    EXPECT_GT(testing::faceQuantity(model), 0) << "Execute ran";
    EXPECT_TRUE(port.messages.empty());
    EXPECT_GT(notifiedViews, 0) << "the first view hears of the results";
    EXPECT_EQ(model.title(), "drive3.dct *") << "executing marks the model modified";
    EXPECT_EQ(opened.document->plainTitle(), "drive3.dct");
    // Both the file's bytes and its write time are compared, so opening must neither rewrite the
    // file nor touch it.
    EXPECT_EQ(testing::fileContents(path), onDisk);
    EXPECT_EQ(std::filesystem::last_write_time(path), written);
}

TEST_F(OpenDocumentsTest, TheSameFileTwiceIsFoundNotReadAgain) {
    const auto path = savedModel("drive3.dct");
    const auto first = documents.open(path);
    ASSERT_NE(first.document, nullptr);
    first.document->model->notepadText = "edited since";
    // A path with a '.' part names the same file; the existing document comes back with its
    // unsaved note, not a fresh read.
    const auto again = documents.open(folder / "." / "drive3.dct");
    EXPECT_TRUE(again.wasOpen);
    EXPECT_EQ(again.document, first.document);
    EXPECT_EQ(again.document->model->notepadText, "edited since");
    EXPECT_EQ(documents.documents().size(), 1u);
}

TEST_F(OpenDocumentsTest, AFileThatCannotBeReadLeavesNothingOpenAndSaysWhy) {
    const auto path = folder / "cut.dct";
    // A hundred zero bytes are too short for a model, so reading stops with the file-ends-early
    // reason.
    testing::writeContents(path, std::vector<std::uint8_t>(100, 0));
    const auto opened = documents.open(path);
    EXPECT_EQ(opened.document, nullptr);
    EXPECT_TRUE(documents.documents().empty());
    EXPECT_EQ(port.messages, std::vector<std::string>{messages::cannotOpenFile(
                                 path.string(), messages::kFileEndsEarly)});
    // A file that failed to open is not added to the recent list.
    EXPECT_TRUE(documents.recentFiles().files().empty());
}

TEST_F(OpenDocumentsTest, AFanDatabaseOpensWithoutExecute) {
    const auto path = folder / "fans.fdb";
    ASSERT_TRUE(writeFanDatabaseFile(testing::fanDatabase(3), path).ok());
    const auto opened = documents.open(path);
    ASSERT_NE(opened.document, nullptr);
    ASSERT_NE(opened.document->database, nullptr);
    EXPECT_EQ(opened.document->model, nullptr);
    EXPECT_EQ(opened.document->database->fanCount, 3);
    EXPECT_FALSE(opened.document->state().isModified());
    EXPECT_EQ(opened.document->state().title(), "fans.fdb");
    // Databases are not executed, so the execution result keeps its Stopped status.
    EXPECT_EQ(opened.execution.status, SolutionStatus::Stopped) << "nothing executed";
}

TEST_F(OpenDocumentsTest, WhereOnlyModelsAreWantedAFanDatabaseIsRefused) {
    const auto path = folder / "fans.fdb";
    ASSERT_TRUE(writeFanDatabaseFile(testing::fanDatabase(1), path).ok());
    // The empty callback and Accept::DuctModel restrict the open to models; the refusal repeats
    // the model reader's own error for this file.
    const auto opened = documents.open(path, {}, OpenDocuments::Accept::DuctModel);
    EXPECT_EQ(opened.document, nullptr);
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0], readModelFile(path).error);
    EXPECT_TRUE(documents.documents().empty());
}

TEST_F(OpenDocumentsTest, NewModelsAreNumberedInTheUnitSystemChosen) {
    port.onSelectUnits = [](int) { return kImperial; };
    OpenDocument& first = documents.newDuctModel();
    // With no unit callback, the second model ends up in SI.
    port.onSelectUnits = nullptr;
    OpenDocument& second = documents.newDuctModel();
    EXPECT_EQ(first.state().title(), "DuctData1 *") << "no file holds a new model";
    EXPECT_EQ(second.state().title(), "DuctData2 *");
    EXPECT_EQ(first.model->unitSystem, kImperial);
    EXPECT_EQ(second.model->unitSystem, kSI);
    // A new model has no path until it is saved.
    EXPECT_TRUE(first.path.empty());
}

// The save question when a document closes, answer by answer.
TEST_F(OpenDocumentsTest, TheSaveQuestionDecidesWhetherADocumentMayClose) {
    OpenDocument& document = documents.newDuctModel(); // in no file yet: modified
    questions.answer = SaveAnswer::Cancel;
    // Cancel forbids the close, and Discard allows it without saving; both questions name the
    // document by its title without the star.
    EXPECT_FALSE(documents.maybeSave(document, questions));
    questions.answer = SaveAnswer::Discard;
    EXPECT_TRUE(documents.maybeSave(document, questions));
    EXPECT_EQ(questions.asked, (std::vector<std::string>{"DuctData1", "DuctData1"}));

    questions.answer = SaveAnswer::Save;
    questions.savePath.reset(); // the person cancels the file dialog
    // Choosing Save and then cancelling the file dialog also forbids the close and keeps the mark.
    EXPECT_FALSE(documents.maybeSave(document, questions));
    EXPECT_TRUE(document.model->isModified());

    questions.savePath = folder / "heading12"; // no extension: the model's is added
    // The suggested name is the title plus the model extension; the chosen path gains '.dct'
    // before the file is written and put first in the recent list.
    EXPECT_TRUE(documents.maybeSave(document, questions));
    EXPECT_EQ(questions.suggested.back(), "DuctData1.dct");
    EXPECT_EQ(document.path, folder / "heading12.dct");
    EXPECT_FALSE(document.model->isModified());
    EXPECT_EQ(document.state().title(), "heading12.dct");
    EXPECT_TRUE(readModelFile(folder / "heading12.dct").ok());
    EXPECT_EQ(documents.recentFiles().files().front(), (folder / "heading12.dct").string());
}

TEST_F(OpenDocumentsTest, AFailedSaveSaysWhyAndKeepsTheDocumentModified) {
    OpenDocument& document = documents.newDuctModel();
    questions.answer = SaveAnswer::Save;
    questions.savePath = folder / "gone" / "model.dct";
    // The folder 'gone' does not exist, so the write fails with that reason and the document keeps
    // no path.
    EXPECT_FALSE(documents.maybeSave(document, questions));
    EXPECT_EQ(port.messages, std::vector<std::string>{messages::cannotSaveFile(
                                 questions.savePath->string(), messages::kFolderDoesNotExist)});
    EXPECT_TRUE(document.model->isModified());
    EXPECT_TRUE(document.path.empty());
}

TEST_F(OpenDocumentsTest, NewFanDatabasesAreNumberedAndSaveAsKeepsTheFileOnCancel) {
    port.onSelectUnits = [](int) { return kImperial; };
    OpenDocument& first = documents.newFanDatabase();
    EXPECT_EQ(first.state().title(), "FanData1 *");
    EXPECT_EQ(first.database->unitSystem, kImperial);
    // Each new database takes the next number, FanData2 here.
    EXPECT_EQ(documents.newFanDatabase().state().title(), "FanData2 *");

    questions.savePath = folder / "library";
    // A database that was never saved makes save ask for a path, and 'library' gains the '.fdb'
    // extension.
    ASSERT_TRUE(documents.save(first, questions));
    EXPECT_EQ(first.path, folder / "library.fdb");
    EXPECT_EQ(questions.suggested.back(), "FanData1.fdb");

    // Save As asks again, suggesting the file's own name, not "library.fdb.fdb".
    questions.savePath.reset();
    // Save As asks even for a document that already has a file, and a cancelled dialog leaves that
    // file in place.
    EXPECT_FALSE(documents.saveAs(first, questions));
    EXPECT_EQ(questions.suggested.back(), "library.fdb");
    EXPECT_EQ(first.path, folder / "library.fdb") << "Cancel keeps the file";

    questions.savePath = folder / "copy.fdb";
    // Save As with a path moves the document to the copy, clears the mark and writes the Imperial
    // flag into the new file.
    ASSERT_TRUE(documents.saveAs(first, questions));
    EXPECT_EQ(first.path, folder / "copy.fdb");
    EXPECT_EQ(first.state().title(), "copy.fdb");
    const FanDatabaseFileRead copy = readFanDatabaseFile(folder / "copy.fdb");
    ASSERT_TRUE(copy.ok());
    EXPECT_EQ(copy.document->unitSystem, kImperial);
}

TEST_F(OpenDocumentsTest, CloseForgetsTheDocument) {
    OpenDocument& first = documents.newDuctModel();
    OpenDocument& second = documents.newDuctModel();
    const DocumentState* kept = &second.state();
    // close takes the DocumentState pointer, the same key find uses to look a document up.
    documents.close(&first.state());
    ASSERT_EQ(documents.documents().size(), 1u);
    EXPECT_EQ(&documents.documents().front()->state(), kept);
    EXPECT_EQ(documents.find(kept), documents.documents().front().get());
}

TEST(RecentFiles, KeepsTheFourNewestEachOnceAndTellsOfEveryChange) {
    RecentFiles recent;
    std::vector<std::string> told;
    recent.changed = [&](const std::vector<std::string>& files) { told = files; };
    for (const char* file : {"/m/a.dct", "/m/b.dct", "/m/c.dct", "/m/d.dct", "/m/e.dct"}) {
        recent.add(file);
    }
    // add puts a file first, and re-adding moves it instead of repeating it: five adds keep e, d,
    // c, b, dropping a, and adding c again gives c, e, d, b.
    recent.add("/m/c.dct");
    const std::vector<std::string> expected{"/m/c.dct", "/m/e.dct", "/m/d.dct", "/m/b.dct"};
    EXPECT_EQ(recent.files(), expected);
    EXPECT_EQ(told, expected);

    // setFiles keeps the first of each repeat, drops blanks and cuts the list to four.
    recent.setFiles({"/x.dct", "/x.dct", "", "/y.dct", "/z.dct", "/w.dct", "/v.dct"});
    EXPECT_EQ(recent.files(), (std::vector<std::string>{"/x.dct", "/y.dct", "/z.dct", "/w.dct"}))
        << "a stored list with repeats, blanks and too many files";
}

TEST(RecentFiles, RemovingAnEntryTellsOfTheChangeAndAnUnlistedFileChangesNothing) {
    RecentFiles recent;
    recent.setFiles({"/m/a.dct", "/m/b.dct"});
    int told = 0;
    recent.changed = [&](const std::vector<std::string>&) { ++told; };
    // Removing a path that is not listed sends no change notice.
    recent.remove("/m/gone.dct");
    EXPECT_EQ(told, 0);
    recent.remove("/m/a.dct");
    EXPECT_EQ(recent.files(), std::vector<std::string>{"/m/b.dct"});
    EXPECT_EQ(told, 1);
}

struct ShownCase {
    const char* why;
    std::vector<std::string> files;
    std::vector<std::string> shown;
};

TEST(RecentFiles, ShowJustEnoughOfEachPathToTellSameNamedFilesApart) {
    // Each case pairs paths with the names shownNames must give: a bare file name unless another
    // entry shares it, otherwise as many trailing folders as it takes to tell them apart.
    const ShownCase cases[] = {
        {"different names need no folder",
         {"/mine/north/a.dct", "/mine/south/b.dct"},
         {"a.dct", "b.dct"}},
        {"two of one name show their folders",
         {"/mine/north/model.dct", "/mine/south/model.dct", "/mine/other.dct"},
         {"north/model.dct", "south/model.dct", "other.dct"}},
        {"folders of one name too: as far back as they differ",
         {"/site-a/panel/model.dct", "/site-b/panel/model.dct"},
         {"site-a/panel/model.dct", "site-b/panel/model.dct"}},
        {"one path inside the other's tree shows whole when it has no more parts",
         {"/model.dct", "/old/model.dct"},
         {"/model.dct", "old/model.dct"}},
    };
    // A fresh list per case keeps earlier cases from changing the names.
    for (const ShownCase& c : cases) {
        RecentFiles recent;
        recent.setFiles(c.files);
        EXPECT_EQ(recent.shownNames(), c.shown) << c.why;
    }
}

} // namespace
} // namespace flowmar
