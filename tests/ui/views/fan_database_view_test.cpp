// Fan databases in the program: made with File New, filled through the curve editor, saved,
// opened again, shown in their view; the fan commands on the active database.
#include "core/commands/command_table.h"
#include "core/fans/fan_database_doc.h"
#include "core/model/units.h"
#include "support/example_models.h"
#include "support/modal_steps.h"
#include "ui/app/main_frame.h"
#include "ui/app/shell_questions.h"
#include "ui/dialogs/dialog_fan_database.h"
#include "ui/dialogs/dialog_fan_number.h"
#include "ui/grid/grid_control.h"
#include "ui/views/fan_database_view.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QToolBar>

namespace flowmar {
namespace {

using testing::clickOk;
using testing::DialogPort;
using testing::retype;
using testing::whenOpen;

// Scripted answers to the shell's questions: an empty savePath cancels the save dialog, newKind
// picks what File New creates, and every request to save changes returns answer and records its
// title in asked.
class SaveQuestions : public ShellQuestions {
public:
    QString savePath;
    std::optional<int> newKind = templates::kFanDatabase;
    SaveAnswer answer = SaveAnswer::Discard;
    std::vector<std::string> asked;
    // The title is recorded before the answer is returned, so the tests can count the prompts and
    // check which document each one named.
    SaveAnswer askSaveChanges(std::string_view title) override {
        asked.emplace_back(title);
        return answer;
    }
    std::optional<std::filesystem::path> chooseSavePath(std::string_view,
                                                        std::string_view) override {
        if (savePath.isEmpty()) {
            return std::nullopt;
        }
        return std::filesystem::path(savePath.toStdString());
    }
    // An empty path answers the Open dialog as if it were cancelled.
    QString chooseOpenPath(const QString&) override { return {}; }
    // A Fan Database by default, so File New creates a database without a dialog.
    std::optional<int> chooseNewDocument() override { return newKind; }
};

// Types a fan into the curve editor the Add Fan command opens.
void addFanThroughTheEditor(CMainFrame& frame, const QString& model, const char* pressureScale) {
    // The handler is registered before the command runs, because the editor is modal and opens
    // inside trigger(); opened counts the dialogs that were handled, and the caller expects
    // exactly one.
    int opened = 0;
    whenOpen<CDialogFanDatabase>(
        [&](CDialogFanDatabase& editor) {
            retype(editor.manufacturerEdit(), QStringLiteral("Quarrystone Air"));
            retype(editor.modelEdit(), model);
            retype(editor.densityEdit(), QStringLiteral("1.2"));
            GridControl& grid = editor.grid();
            // Rows 1 and 2 of the editor's grid get a pressure made by appending pressureScale to
            // a digit, with 5 and 9 in the second column: "000" gives 2000 and 1000, while "500"
            // gives 2500 and 1500, the higher pressure entered first in both cases.
            EXPECT_TRUE(grid.enterText(1, 1, QStringLiteral("2") + QLatin1String(pressureScale)));
            EXPECT_TRUE(grid.enterText(1, 2, QStringLiteral("5")));
            EXPECT_TRUE(grid.enterText(2, 1, QStringLiteral("1") + QLatin1String(pressureScale)));
            EXPECT_TRUE(grid.enterText(2, 2, QStringLiteral("9")));
            clickOk(editor);
        },
        opened);
    frame.commandAction(commands::kDatabaseAddFan)->trigger();
    EXPECT_EQ(opened, 1);
}

class FanDatabaseWindow : public ::testing::Test {
protected:
    // The port and the questions come before the frame, so they exist when the frame takes their
    // addresses and are destroyed after it.
    DialogPort port;
    SaveQuestions questions;
    CMainFrame frame{&port, &questions};
    QTemporaryDir folder;
};

TEST_F(FanDatabaseWindow, NewDatabaseWithTwoFansSavesAndReopensWithBoth) {
    // File New asks chooseNewDocument, whose default answer creates a fan database and makes its
    // view the active one.
    frame.commandAction(commands::kFileNew)->trigger();
    CFanDatabase* view = frame.activeDatabaseView();
    ASSERT_NE(view, nullptr);
    // The toolbars and commands follow the kind of the active document: the database commands are
    // on, and the duct model's Add Fan is off.
    EXPECT_TRUE(frame.databaseToolBar()->isVisibleTo(&frame));
    EXPECT_FALSE(frame.ductToolBar()->isVisibleTo(&frame));
    EXPECT_TRUE(frame.commandAction(commands::kDatabaseAddFan)->isEnabled());
    EXPECT_FALSE(frame.commandAction(commands::kAddFan)->isEnabled());
    EXPECT_TRUE(frame.commandAction(commands::kSave)->isEnabled());

    addFanThroughTheEditor(frame, QStringLiteral("AF-760"), "000");
    addFanThroughTheEditor(frame, QStringLiteral("AF-900"), "500");
    // The message after << is evaluated only when the expectation fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(port.messages.empty()) << port.messages.front();
    EXPECT_EQ(view->grid().rowCount(), 2) << "the view follows every change";
    EXPECT_TRUE(view->document().isModified());

    // The chosen path has no extension; saving is expected to append ".fdb", which is the file the
    // test checks next.
    questions.savePath = folder.filePath(QStringLiteral("library"));
    ASSERT_TRUE(frame.saveActive());
    const QString saved = folder.filePath(QStringLiteral("library.fdb"));
    EXPECT_TRUE(QFile::exists(saved)) << "the extension is added";
    EXPECT_FALSE(view->document().isModified());
    // The database was just saved, so closing it asks nothing and leaves no document open.
    ASSERT_TRUE(frame.closeActiveDocument());
    EXPECT_EQ(frame.documentCount(), 0);

    ASSERT_TRUE(frame.openFile(saved));
    view = frame.activeDatabaseView();
    ASSERT_NE(view, nullptr);
    const GridControl& grid = view->grid();
    ASSERT_EQ(grid.rowCount(), 2);
    // Row 0 of the grid is the header, so rows 1 and 2 are the two fans in the order they were
    // added, with their model in column 2.
    EXPECT_EQ(grid.shownText(1, 2), QStringLiteral("AF-760"));
    EXPECT_EQ(grid.shownText(2, 2), QStringLiteral("AF-900"));
    EXPECT_EQ(grid.shownText(2, 4), QStringLiteral("1.2"));
    // The second fan's points were entered as 2500 then 1500; after the round trip they are
    // expected in pressure order, with 2500 at points[1].
    EXPECT_EQ(view->document().fans[2].points[1].pressure, 2500) << "sorted by pressure";
    // The title shows the file name with the extension that saving added.
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Flowmar - library.fdb"));
}

TEST_F(FanDatabaseWindow, ExampleDatabaseShowsItsFiveFansAndPrints) {
    ASSERT_TRUE(
        frame.openFile(QString::fromStdString(testing::examplePath("fan-database.fdb").string())));
    CFanDatabase* view = frame.activeDatabaseView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->grid().rowCount(), 5);
    EXPECT_EQ(view->grid().shownText(5, 3), QStringLiteral("110 kW two-stage"));
    // The header row carries the density unit of the database's unit system, here SI.
    EXPECT_EQ(view->grid().shownText(0, 4), QStringLiteral("Fan Curve Density (kg/m³)"));
    EXPECT_EQ(view->findChild<QLabel*>()->text(), QStringLiteral("Fan Database"));
    EXPECT_TRUE(frame.commandAction(commands::kPrint)->isEnabled());
    const QString pdf = folder.filePath(QStringLiteral("fans.pdf"));
    // The active database prints to the given PDF, and a file that is not empty is taken as the
    // sign that it printed.
    ASSERT_TRUE(frame.printActive(pdf));
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    EXPECT_FALSE(view->document().isModified()) << "opening changes nothing";
}

// Delete Fan beyond the count, Edit Fan of a fan, Unit Conversion: each on the active database.
TEST_F(FanDatabaseWindow, FanCommandsActOnTheActiveDatabase) {
    ASSERT_TRUE(
        frame.openFile(QString::fromStdString(testing::examplePath("fan-database.fdb").string())));
    CFanDatabase* view = frame.activeDatabaseView();
    ASSERT_NE(view, nullptr);
    CFanDatabaseDoc& db = view->document();
    // A copy of the fans is kept, so the test can compare them after a delete that should change
    // nothing.
    const auto before = db.fans;

    int opened = 0;
    whenOpen<CDialogFanNumber>(
        [](CDialogFanNumber& dialog) {
            // Fan 7 lies beyond the five fans, so the delete must leave both the count and the
            // fans as they were.
            retype(dialog.numberEdit(), QStringLiteral("7"));
            clickOk(dialog);
        },
        opened);
    frame.commandAction(commands::kDeleteFan)->trigger();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(db.fanCount, 5) << "fan 7 of 5 deletes nothing";
    EXPECT_EQ(db.fans, before);

    // Pressing OK in the fan-number dialog opens the curve editor from inside that handler, so the
    // editor's handler has to be registered before clickOk; the shared counter then goes from 1 to
    // 3.
    whenOpen<CDialogFanNumber>(
        [&](CDialogFanNumber& dialog) {
            retype(dialog.numberEdit(), QStringLiteral("4"));
            whenOpen<CDialogFanDatabase>(
                [](CDialogFanDatabase& editor) {
                    // The editor opens already filled with fan 4's data, which the grid later
                    // shows with the new setting in column 3.
                    EXPECT_EQ(editor.modelEdit()->text(), QStringLiteral("AF-1400"));
                    retype(editor.settingEdit(), QStringLiteral("90 kW"));
                    clickOk(editor);
                },
                opened);
            clickOk(dialog);
        },
        opened);
    frame.commandAction(commands::kEditFan)->trigger();
    EXPECT_EQ(opened, 3);
    EXPECT_EQ(view->grid().shownText(4, 3), QStringLiteral("90 kW"));

    // The fake port supplies the unit system that the Unit Conversion command is given, so setting
    // it first makes the command convert to imperial.
    port.unitSystem = kImperial;
    frame.commandAction(commands::kUnitConversion)->trigger();
    EXPECT_EQ(db.unitSystem, kImperial);
    // The conversion changes the stored data, not only their labels: the first fan's density is
    // now shown in lb/ft³.
    EXPECT_EQ(view->grid().shownText(1, 4), QStringLiteral("0.075")) << "lb/ft³";
    EXPECT_EQ(port.messages.back(),
              "The units have been changed and the input data have been converted.");
}

// Window > Split puts a second pane of the same list below the first; a change of the database
// reaches both; Split again goes back to one pane.
TEST_F(FanDatabaseWindow, SplitShowsTheFansInTwoPanesThatFollowTheDatabase) {
    ASSERT_TRUE(
        frame.openFile(QString::fromStdString(testing::examplePath("fan-database.fdb").string())));
    CFanDatabase* view = frame.activeDatabaseView();
    ASSERT_NE(view, nullptr);
    QAction* split = frame.commandAction(commands::kSplit);
    ASSERT_NE(split, nullptr);
    EXPECT_TRUE(split->isEnabled());
    EXPECT_FALSE(view->isSplit());

    // Splitting keeps the first grid and adds a second one of the same database, so the two must
    // differ as objects and match cell for cell.
    split->trigger();
    ASSERT_TRUE(view->isSplit());
    GridControl* second = view->secondGrid();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isVisibleTo(view));
    EXPECT_TRUE(view->grid().isVisibleTo(view)) << "the first pane stays";
    EXPECT_NE(second, &view->grid());
    ASSERT_EQ(second->rowCount(), 5);
    // Row 0 is compared too, so the headers also match; columns 1 to 4 are the fan columns checked
    // here.
    for (int row = 0; row <= 5; ++row) {
        for (int column = 1; column <= 4; ++column) {
            EXPECT_EQ(second->shownText(row, column), view->grid().shownText(row, column))
                << row << ", " << column;
        }
    }
    EXPECT_EQ(second->shownText(5, 3), QStringLiteral("110 kW two-stage"));

    int opened = 0;
    whenOpen<CDialogFanNumber>(
        [](CDialogFanNumber& dialog) {
            retype(dialog.numberEdit(), QStringLiteral("5"));
            clickOk(dialog);
        },
        opened);
    // Deleting fan 5 through one command has to reach both grids, since each follows the database
    // rather than the other grid.
    frame.commandAction(commands::kDeleteFan)->trigger();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(view->grid().rowCount(), 4);
    EXPECT_EQ(second->rowCount(), 4) << "the second pane follows the database too";

    // A second Split goes back to one pane; the second grid is removed from the view's children,
    // not just hidden.
    split->trigger();
    EXPECT_FALSE(view->isSplit());
    EXPECT_EQ(view->secondGrid(), nullptr);
    EXPECT_EQ(view->findChildren<GridControl*>().size(), 1) << "the second pane is gone";
}

// Closing a modified database asks to save it by its title; Cancel keeps it open, Discard closes
// it; closing one that is not modified asks nothing.
TEST_F(FanDatabaseWindow, ClosingAModifiedDatabaseAsksToSaveIt) {
    // The new database gets the title FanData1, which is what the save prompts name.
    ASSERT_TRUE(frame.newFanDatabase());
    addFanThroughTheEditor(frame, QStringLiteral("AF-760"), "000");
    // Cancel refuses the close, and the document stays open.
    questions.answer = SaveAnswer::Cancel;
    EXPECT_FALSE(frame.closeActiveDocument());
    EXPECT_EQ(frame.documentCount(), 1);
    // Closing the MDI window goes through the same prompt, and a close() that returns false keeps
    // the window open.
    EXPECT_FALSE(frame.mdiArea()->currentSubWindow()->close()) << "closing its window asks too";
    // Two prompts, each naming the database by its title.
    EXPECT_EQ(questions.asked, (std::vector<std::string>{"FanData1", "FanData1"}));
    questions.answer = SaveAnswer::Discard;
    EXPECT_TRUE(frame.closeActiveDocument());
    EXPECT_EQ(frame.documentCount(), 0);

    ASSERT_TRUE(
        frame.openFile(QString::fromStdString(testing::examplePath("fan-database.fdb").string())));
    // An example that was only opened is unmodified, so it closes without a prompt, and asked
    // stays at the two Cancels and the one Discard.
    EXPECT_TRUE(frame.closeActiveDocument());
    EXPECT_EQ(questions.asked.size(), 3U) << "an unchanged database closes without a question";
}

} // namespace
} // namespace flowmar
