/*
 * Checks the undo history that runAsCommand builds around each command on an open document.
 * runAsCommand compares the document's input before and after the command, and a changed input
 * becomes one named step in that document's history. undoLastCommand and redoNextCommand restore
 * the input bytes, the results the views showed and the modified mark. The mark follows the file
 * rather than the step count: it clears whenever the input again equals what was last read or
 * saved. The fixture writes models and a three-fan database to a temporary folder and opens them
 * through OpenDocuments, so each test starts from a real file.
 */
#include "core/analysis/calibrate.h"
#include "core/commands/command_table.h"
#include "core/commands/document_commands.h"
#include "core/commands/fan_commands.h"
#include "core/commands/fan_database_commands.h"
#include "core/commands/open_documents.h"
#include "core/commands/recorded_commands.h"
#include "core/files/fdb_file.h"
#include "core/files/model_file.h"
#include "core/model/messages.h"
#include "core/model/units.h"
#include "support/fake_ui_port.h"
#include "support/file_models.h"
#include "support/scripted_questions.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace flowmar {
namespace {

using testing::FakeUiPort;
using testing::ScriptedQuestions;
using testing::TempFolder;

class RecordedCommandsTest : public ::testing::Test {
protected:
    // The small working model with its two fans out of order, so Sort Fans has work to do.
    CFlowmarDoc heading() {
        CFlowmarDoc doc = testing::smallWorkingModel();
        // Fan 1 is placed far along and fan 2 at almost zero, so the fans are stored in the
        // reverse of distance order.
        doc.fanDistance[1] = 200;
        doc.fanDistance[2] = 0.00001;
        return doc;
    }
    // Writes the model under the given name and opens it, so the document starts with a path and a
    // clear mark.
    OpenDocument& openModel(const CFlowmarDoc& doc, const std::string& name = "heading.dct") {
        EXPECT_TRUE(writeModelFile(doc, folder / name).ok());
        OpenDocument* open = documents.open(folder / name).document;
        EXPECT_NE(open, nullptr);
        return *open;
    }
    OpenDocument& openDatabase() {
        // Three fans give Delete Fan one to remove and others to keep.
        EXPECT_TRUE(writeFanDatabase(testing::fanDatabase(3), folder / "fans.fdb").ok());
        OpenDocument* open = documents.open(folder / "fans.fdb").document;
        EXPECT_NE(open, nullptr);
        return *open;
    }

    TempFolder folder;
    FakeUiPort port;
    OpenDocuments documents{port};
    ScriptedQuestions questions;
};

struct CommandCase {
    int id; // names the step
    // Sets the fake port's dialog callbacks before the command runs.
    std::function<void(FakeUiPort&)> script;
    std::function<void(CFlowmarDoc&, UiPort&)> command;
};

// Every command that changes a model's input: done, undone and redone, the input and the mark
// at each step.
TEST_F(RecordedCommandsTest, EveryModelCommandUndoesAndRedoesWithTheMarkFollowingTheFile) {
    using namespace commands;
    // One case per command that changes input; each script makes the dialog that command opens
    // return with a change.
    const std::vector<CommandCase> cases{
        {kDuctDetails,
         [](FakeUiPort& p) {
             p.onDuctDetails = [](DuctDetailsValues& v) {
                 v.airDensity = 1.1;
                 return true;
             };
         },
         runDuctDetailsCommand},
        {kShockLosses,
         [](FakeUiPort& p) {
             p.onShockLosses = [](ShockLossValues& v) {
                 v.rows[2].screenDistance = 320;
                 return true;
             };
         },
         runShockLossesCommand},
        {kFixedQuantityTool,
         [](FakeUiPort& p) {
             p.onFixedQuantity = [](FixedQuantityValues& v) {
                 v.applied = 1;
                 v.fixedQuantity = 3.5;
                 return true;
             };
         },
         runFixedQuantityToolCommand},
        {kNotepad,
         [](FakeUiPort& p) {
             p.onNotepad = [](std::string& text) {
                 text = "Face at 1.2 km";
                 return true;
             };
         },
         runNotepadCommand},
        {kDefineGraph,
         [](FakeUiPort& p) {
             p.onGraphOptions = [](GraphOptions& options) {
                 options.plotZeroPressure = 0; // the one option files hold
                 return true;
             };
         },
         runGraphOptionsCommand},
        {kDeleteFan,
         [](FakeUiPort& p) {
             p.onFanNumber = [](FanNumberDialog, int& n) {
                 n = 1;
                 return true;
             };
         },
         runDeleteFanCommand},
        {kSortFans, [](FakeUiPort&) {}, [](CFlowmarDoc& doc, UiPort&) { sortFans(doc); }},
        {kUnitConversion, [](FakeUiPort& p) { p.onSelectUnits = [](int) { return kImperial; }; },
         runUnitConversionCommand},
    };
    for (const CommandCase& c : cases) {
        const std::string name = commandName(c.id);
        SCOPED_TRACE(name);
        // A fresh port and document list per case keep the previous case's callbacks and documents
        // out of this one; the file takes the command's name so titles can be checked against it.
        FakeUiPort casePort;
        OpenDocuments caseDocuments{casePort};
        const auto path = folder / (name + ".dct");
        ASSERT_TRUE(writeModelFile(heading(), path).ok());
        OpenDocument& open = *caseDocuments.open(path).document;
        ASSERT_FALSE(open.state().isModified()) << "opening and its Execute change no input";
        // documentInput gives the input as bytes, so comparing the vectors tests whether any input
        // changed.
        const std::vector<std::uint8_t> original = documentInput(open);

        c.script(casePort);
        // runAsCommand returns true only when a step was recorded.
        EXPECT_TRUE(runAsCommand(open, name, [&] { c.command(*open.model, casePort); }));
        const std::vector<std::uint8_t> changed = documentInput(open);
        EXPECT_NE(changed, original);
        EXPECT_TRUE(open.state().isModified());
        ASSERT_NE(open.history.nextUndo(), nullptr);
        EXPECT_EQ(open.history.nextUndo()->command, name);

        // Undo brings back the exact opening bytes, so the mark clears and the title drops its
        // star.
        EXPECT_TRUE(undoLastCommand(open));
        EXPECT_EQ(documentInput(open), original);
        EXPECT_FALSE(open.state().isModified()) << "back to what the file holds";
        EXPECT_EQ(open.state().title(), name + ".dct");
        EXPECT_EQ(open.history.nextUndo(), nullptr);
        ASSERT_NE(open.history.nextRedo(), nullptr);
        EXPECT_EQ(open.history.nextRedo()->command, name);

        EXPECT_TRUE(redoNextCommand(open));
        EXPECT_EQ(documentInput(open), changed);
        EXPECT_TRUE(open.state().isModified());
        EXPECT_EQ(open.state().title(), name + ".dct *");
        // The single step has been redone, so nothing is left to redo.
        EXPECT_FALSE(redoNextCommand(open));
    }
}

TEST_F(RecordedCommandsTest, ACancelledOrUnchangedSheetIsNoStepAndLeavesTheModelUnmodified) {
    OpenDocument& open = openModel(heading());
    // No Duct Details callback is scripted, so the sheet counts as cancelled and no step is
    // recorded.
    EXPECT_FALSE(
        runAsCommand(open, "Duct Details", [&] { runDuctDetailsCommand(*open.model, port); }));
    port.onDuctDetails = [](DuctDetailsValues&) { return true; }; // OK with nothing changed
    EXPECT_FALSE(
        runAsCommand(open, "Duct Details", [&] { runDuctDetailsCommand(*open.model, port); }));
    // Neither attempt recorded a step, so undo has nothing to take back.
    EXPECT_EQ(open.history.nextUndo(), nullptr);
    EXPECT_FALSE(open.state().isModified());
    EXPECT_FALSE(undoLastCommand(open));
}

TEST_F(RecordedCommandsTest, UndoBringsBackTheResultsShownBeforeTheCommandAndTellsTheViews) {
    OpenDocument& open = openModel(heading());
    const DuctResults opened = open.model->results;
    int updates = 0;
    auto watch = open.state().observers().subscribe(
        [&](DocumentEvent e) { updates += e == DocumentEvent::ViewsNeedUpdate; });
    port.onDuctDetails = [](DuctDetailsValues& v) {
        v.ductDiameter = 0.76;
        v.applyZones = 0;
        return true;
    };
    runAsCommand(open, "Duct Details", [&] { runDuctDetailsCommand(*open.model, port); });
    // executeAsCommand recomputes results without adding a step, because the diameter step already
    // holds the changed input.
    ASSERT_TRUE(executeAsCommand(open, port));
    EXPECT_NE(open.model->results.branchFlow, opened.branchFlow) << "a narrower duct carries less";
    EXPECT_EQ(open.history.size(), 1u) << "Execute changes no input: no step of its own";

    updates = 0;
    // Undo restores the input, with the diameter back to 0.9, and the results held before the
    // change, and it sends one update to the views.
    ASSERT_TRUE(undoLastCommand(open));
    EXPECT_EQ(open.model->results.branchFlow, opened.branchFlow);
    EXPECT_EQ(open.model->ductDiameter, 0.9);
    EXPECT_EQ(updates, 1);
}

// Apply in the Calibrate dialog: the fitted values are one input change, the leakage as the whole
// number the model holds, and Undo gives back the values the model had.
TEST_F(RecordedCommandsTest, AnAppliedCalibrationIsOneStepUndoTakesBack) {
    OpenDocument& open = openModel(heading());
    const double friction = open.model->frictionFactor;
    const int leakage = open.model->leakageResistance100;
    CalibrationResult fit;
    FittedParameter k;
    k.kind = FitKind::Friction;
    k.value = friction * 1.3;
    FittedParameter r;
    r.kind = FitKind::Leakage;
    r.value = 6543.6;
    fit.parameters = {k, r};
    int updates = 0;
    auto watch = open.state().observers().subscribe(
        [&](DocumentEvent e) { updates += e == DocumentEvent::ViewsNeedUpdate; });
    ASSERT_TRUE(runAsCommand(open, std::string(commandName(commands::kCalibrate)),
                             [&] { applyCalibration(*open.model, fit); }));
    EXPECT_EQ(updates, 1) << "the views show the applied values at once";
    EXPECT_EQ(open.model->frictionFactor, friction * 1.3);
    // The fitted leakage of 6543.6 is stored as the whole number 6544.
    EXPECT_EQ(open.model->leakageResistance100, 6544);
    EXPECT_TRUE(open.state().isModified());
    ASSERT_NE(open.history.nextUndo(), nullptr);
    EXPECT_EQ(open.history.nextUndo()->command, "Calibrate");
    // One undo takes back both fitted values, because they were applied as a single step.
    ASSERT_TRUE(undoLastCommand(open));
    EXPECT_EQ(open.model->frictionFactor, friction);
    EXPECT_EQ(open.model->leakageResistance100, leakage);
}

// The Graph View's other options live in no file: Undo takes them back, the mark stays clear.
TEST_F(RecordedCommandsTest, GraphOptionsNoFileHoldsAreAStepButNoChangeToSave) {
    OpenDocument& open = openModel(heading());
    port.onGraphOptions = [](GraphOptions& options) {
        options.showFans = 0;
        return true;
    };
    EXPECT_TRUE(runAsCommand(open, "Define", [&] { runGraphOptionsCommand(*open.model, port); }));
    // A step is recorded, but showFans is not written to files, so the mark stays clear.
    EXPECT_FALSE(open.state().isModified());
    ASSERT_TRUE(undoLastCommand(open));
    EXPECT_EQ(open.model->showFans, 1);
}

TEST_F(RecordedCommandsTest, SaveClearsTheMarkAndUndoPastTheSaveSetsItAgain) {
    OpenDocument& open = openModel(heading());
    port.onDuctDetails = [](DuctDetailsValues& v) {
        v.airDensity = 1.15;
        return true;
    };
    runAsCommand(open, "Duct Details", [&] { runDuctDetailsCommand(*open.model, port); });
    // The document was opened from a path, so save writes there without asking and clears the
    // mark.
    ASSERT_TRUE(documents.save(open, questions));
    EXPECT_FALSE(open.state().isModified());
    EXPECT_EQ(readModelFile(open.path).document->airDensity, 1.15);

    // Undo goes back to 1.2 while the file now holds 1.15, so the document is modified again.
    ASSERT_TRUE(undoLastCommand(open));
    EXPECT_TRUE(open.state().isModified()) << "the file holds the undone change";
    EXPECT_EQ(open.state().title(), "heading.dct *");
    // Saving the undone state makes 1.2 the saved value; redo moves away from it, and the next
    // undo returns to it and clears the mark.
    ASSERT_TRUE(documents.save(open, questions));
    EXPECT_EQ(readModelFile(open.path).document->airDensity, 1.2);
    ASSERT_TRUE(redoNextCommand(open));
    EXPECT_TRUE(open.state().isModified());
    ASSERT_TRUE(undoLastCommand(open));
    EXPECT_FALSE(open.state().isModified()) << "undone back to what was saved last";
}

TEST_F(RecordedCommandsTest, SaveAsWritesJsonByNameAndWarnsWhenADctCannotHoldTheCriteria) {
    CFlowmarDoc doc = heading();
    doc.designCriteria.requiredFaceQuantity = 4;
    OpenDocument& open = openModel(doc, "heading.json");
    EXPECT_FALSE(open.state().isModified());

    questions.savePath = folder / "copy.json";
    // A .json target keeps the design criteria and shows no message.
    ASSERT_TRUE(documents.saveAs(open, questions));
    EXPECT_EQ(readModelFile(folder / "copy.json").document->designCriteria.requiredFaceQuantity, 4);
    EXPECT_TRUE(port.messages.empty());

    questions.savePath = folder / "copy.dct";
    // Saving as .dct still succeeds and moves the document to the new path, but warns that this
    // file kind cannot hold the criteria.
    ASSERT_TRUE(documents.saveAs(open, questions));
    EXPECT_EQ(open.path, folder / "copy.dct");
    EXPECT_EQ(open.state().title(), "copy.dct");
    EXPECT_TRUE(readModelFile(folder / "copy.dct").ok());
    EXPECT_EQ(port.messages, std::vector<std::string>{messages::criteriaNotKeptIn("copy.dct")});
}

TEST_F(RecordedCommandsTest, EachDocumentHasItsOwnHistory) {
    OpenDocument& first = openModel(heading(), "first.dct");
    OpenDocument& second = openModel(heading(), "second.dct");
    port.onNotepad = [](std::string& text) {
        text = "first only";
        return true;
    };
    // The step goes into the first document's history only; the second stays unmodified and has
    // nothing to undo.
    runAsCommand(first, "Notepad", [&] { runNotepadCommand(*first.model, port); });
    EXPECT_EQ(second.history.nextUndo(), nullptr);
    EXPECT_FALSE(undoLastCommand(second));
    EXPECT_EQ(first.model->notepadText, "first only");
    EXPECT_FALSE(second.state().isModified());
}

TEST_F(RecordedCommandsTest, TheHistoryKeepsTheLastHundredStepsAndANewCommandDropsTheRedo) {
    OpenDocument& open = openModel(heading());
    // 105 steps are more than kMaxSteps, so the oldest five are dropped, and undoing everything
    // stops at 'note 5', the text left by the fifth step.
    for (int i = 1; i <= 105; ++i) {
        runAsCommand(open, "Notepad",
                     [&] { open.model->notepadText = "note " + std::to_string(i); });
    }
    EXPECT_EQ(open.history.size(), DocumentHistory::kMaxSteps);
    while (undoLastCommand(open)) {
    }
    EXPECT_EQ(open.model->notepadText, "note 5") << "the first five steps are gone";
    // That text differs from the file's note, so the document stays modified.
    EXPECT_TRUE(open.state().isModified());
    ASSERT_TRUE(redoNextCommand(open));
    // A new step after one redo clears the steps still waiting to be redone, leaving the redone
    // step and this one.
    runAsCommand(open, "Notepad", [&] { open.model->notepadText = "a new branch"; });
    EXPECT_EQ(open.history.nextRedo(), nullptr);
    EXPECT_EQ(open.history.size(), 2u);
}

TEST_F(RecordedCommandsTest, ASheetThatExecuteOpensIsAStepNamedAfterIt) {
    CFlowmarDoc doc = heading();
    doc.ductLength = 0; // not complete: Execute opens Duct Details
    const auto path = folder / "unfinished.dct";
    ASSERT_TRUE(writeModelFile(doc, path).ok());
    port.onDuctDetails = [](DuctDetailsValues& v) {
        v.ductLength = 500;
        return true;
    };
    // Opening runs Execute, which opens Duct Details for the missing length; the sheet's change is
    // recorded under that sheet's name.
    OpenDocument& open = *documents.open(path).document;
    ASSERT_NE(open.history.nextUndo(), nullptr);
    EXPECT_EQ(open.history.nextUndo()->command, "Duct Details");
    EXPECT_TRUE(open.state().isModified());
    // Undoing that step gives back the length the file holds, so the document is unmodified.
    ASSERT_TRUE(undoLastCommand(open));
    EXPECT_EQ(open.model->ductLength, 0);
    EXPECT_FALSE(open.state().isModified());
}

// Opening runs Execute, which changes no input: no shipped example asks to be saved when it
// closes unchanged.
TEST_F(RecordedCommandsTest, EveryExampleOpensUnmodified) {
    int opened = 0;
    // FLOWMAR_EXAMPLES names the examples folder; files of unknown kind are skipped.
    for (const auto& entry : std::filesystem::directory_iterator(FLOWMAR_EXAMPLES)) {
        if (fileKindOf(entry.path()) == FileKind::Unknown ||
            entry.path().filename() == "fan-database.json") { // a database only by its content
            continue;
        }
        OpenDocument* document = documents.open(entry.path()).document;
        ASSERT_NE(document, nullptr) << entry.path();
        EXPECT_FALSE(document->state().isModified()) << entry.path();
        // maybeSave on an unmodified document allows the close without asking.
        EXPECT_TRUE(documents.maybeSave(*document, questions));
        ++opened;
    }
    // At least ten examples must open, so an empty or misplaced folder fails the test.
    EXPECT_GE(opened, 10);
    EXPECT_TRUE(questions.asked.empty()) << "nothing changed: nothing to ask";
}

TEST_F(RecordedCommandsTest, NewDocumentsStayModifiedUntilSaved) {
    // New documents have no file to match, so both start modified.
    OpenDocument& model = documents.newDuctModel();
    OpenDocument& database = documents.newFanDatabase();
    EXPECT_TRUE(model.state().isModified());
    EXPECT_TRUE(database.state().isModified());
    questions.savePath = folder / "new.dct";
    ASSERT_TRUE(documents.save(model, questions));
    EXPECT_FALSE(model.state().isModified());
}

TEST_F(RecordedCommandsTest, DatabaseCommandsUndoAndMarkTheDatabase) {
    OpenDocument& open = openDatabase();
    ASSERT_FALSE(open.state().isModified());
    port.onSelectUnits = [](int) { return kImperial; };
    // Run through runAsCommand, the unit change marks the database modified, unlike the bare
    // command, because the unit flag is part of the file.
    runAsCommand(open, "Unit Conversion",
                 [&] { runDatabaseUnitConversionCommand(*open.database, port); });
    EXPECT_EQ(open.database->unitSystem, kImperial);
    EXPECT_TRUE(open.state().isModified()) << "the unit flag is in the file";
    port.onFanNumber = [](FanNumberDialog, int& n) {
        n = 2;
        return true;
    };
    runAsCommand(open, "Delete Fan", [&] { runDatabaseDeleteFanCommand(*open.database, port); });
    EXPECT_EQ(open.database->fanCount, 2);
    // Undo runs newest first: the delete, then the unit change, after which the database matches
    // its file again.
    ASSERT_TRUE(undoLastCommand(open));
    EXPECT_EQ(open.database->fanCount, 3);
    EXPECT_EQ(open.history.nextUndo()->command, "Unit Conversion");
    ASSERT_TRUE(undoLastCommand(open));
    EXPECT_EQ(open.database->unitSystem, kSI);
    EXPECT_FALSE(open.state().isModified());
}

} // namespace
} // namespace flowmar
