// The Duct Details sheet as a person meets it: opened by the Duct Details command and by Execute,
// typed into, refused and mended, confirmed or cancelled. Messages are caught by the port; the
// modal sheet is driven from inside its own event loop.
#include "core/commands/command_table.h"
#include "core/files/json_model.h"
#include "core/input/preset_dialogs.h"
#include "core/model/flowmar_doc.h"
#include "core/model/messages.h"
#include "core/model/units.h"
#include "support/fake_ui_port.h"
#include "support/models.h"
#include "support/no_questions.h"
#include "ui/app/main_frame.h"
#include "ui/app/qt_ui_port.h"
#include "ui/app/shell_questions.h"
#include "ui/dialogs/dialog_preset_k_factor.h"
#include "ui/dialogs/diameter_preset.h"
#include "ui/grid/grid_control.h"
#include "ui/grid/grid_table_view.h"
#include "ui/sheets/duct_prop_sheet.h"
#include "ui/sheets/general_page.h"
#include "ui/sheets/leakage_page.h"
#include "ui/sheets/property_page_zones.h"
#include "ui/sheets/resistance_page.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace flowmar {
namespace {

using namespace duct_details;

// The real dialogs, with the message boxes caught.
class RecordingPort : public QtUiPort {
public:
    // Built with a null first argument and an empty second one, so it holds nothing of its own.
    RecordingPort() : QtUiPort(nullptr, {}) {}
    // Every text that would have gone to a message box, in order; tests compare the whole vector,
    // so an extra or repeated message fails them.
    std::vector<std::string> messages;
    using QtUiPort::showMessage;
    // Records the text and drops the icon; no box opens, so nothing inside the sheet's modal loop
    // waits for a click.
    void showMessage(std::string_view text, MessageIcon) override { messages.emplace_back(text); }
};

// Runs script on the modal dialog of type Dialog once it is open; the dialog is cancelled
// afterwards if the script left it open, so a failed check never leaves the test waiting. The
// timer lives as long as the returned object, so it can fire in no other test.
template <typename Dialog>
std::unique_ptr<QTimer> whenOpen(std::function<void(Dialog&)> script, bool* ran) {
    // Owned by the caller through the returned pointer; destroying it at the end of the test also
    // drops the connection, so a late timeout cannot reach another test.
    auto timer = std::make_unique<QTimer>();
    timer->setSingleShot(true);
    QObject::connect(timer.get(), &QTimer::timeout, [script, ran] {
        // With a zero interval the timeout is delivered by the first event loop that runs after
        // start, which is the exec loop of the dialog the caller opens next. So the timer must be
        // started before the command is triggered. qobject_cast gives null when no modal widget is
        // active or it is of another type.
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            // ran stays false here, so the caller's check on ran fails as well.
            ADD_FAILURE() << "the expected dialog is not open";
            return;
        }
        *ran = true;
        script(*dialog);
        // Reached also after a failed ASSERT in the script; rejecting ends exec and hands control
        // back to the code that triggered the command.
        if (dialog->isVisible()) {
            dialog->reject();
        }
    });
    timer->start(0);
    return timer;
}

template <typename Widget>
Widget* controlOf(const CDuctPropSheet& sheet, int id) {
    // Gives null, after a non-fatal failure naming the id, when the control is missing or is
    // another widget type.
    auto* widget = qobject_cast<Widget*>(sheet.control(id));
    EXPECT_NE(widget, nullptr) << "control " << id;
    return widget;
}

void retype(QLineEdit* edit, const QString& text) {
    // Focus first, then select all, so the typed keys replace the whole old text as a person's
    // select-and-type would.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

class DuctDetailsSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An ASSERT failing in SetUp ends the test before its body runs.
        ASSERT_TRUE(frame.openFile(QStringLiteral(FLOWMAR_EXAMPLES "/forcing-one-fan.dct")));
        doc = frame.activeDocument();
        ASSERT_NE(doc, nullptr);
        // The tests below type and expect SI figures and the SI wording of messages.
        ASSERT_EQ(doc->unitSystem, kSI);
        // Drops whatever opening the file reported, so each test sees only its own messages.
        port.messages.clear();
    }

    // Declared before frame, so port and questions are built before it and destroyed after it; the
    // frame keeps pointers to both.
    RecordingPort port;
    testing::NoQuestions questions;
    CMainFrame frame{&port, &questions};
    // Not owned; points at the document the frame opened in SetUp.
    CFlowmarDoc* doc = nullptr;
};

TEST_F(DuctDetailsSheetTest, ARefusedPageStaysInFrontUntilMendedAndOkStoresSI) {
    bool ran = false;
    const auto timer = whenOpen<CDuctPropSheet>(
        [this](CDuctPropSheet& sheet) {
            EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Duct Details"));
            // Four pages, with General last at index 3; the sheet opens on the Resistance page.
            ASSERT_EQ(sheet.tabs()->count(), 4);
            EXPECT_EQ(sheet.tabs()->tabText(3), QStringLiteral("General"));
            EXPECT_EQ(sheet.tabs()->currentIndex(), kResistancePage);
            auto* length = controlOf<QLineEdit>(sheet, resistance_page::kLength);
            ASSERT_NE(length, nullptr);
            // 0.99 m is below the accepted length, so the refusal comes when the page is left, not
            // while typing.
            retype(length, QStringLiteral("0.99"));
            // The turn to General is refused: exactly one SI range message, the Resistance page
            // stays in front, and Length gets the focus back with its text selected.
            sheet.tabs()->setCurrentIndex(kGeneralPage);

            EXPECT_EQ(port.messages,
                      (std::vector<std::string>{std::string(messages::kDuctLengthOutOfRangeSI)}));
            EXPECT_EQ(sheet.tabs()->currentIndex(), kResistancePage) << "the page stays";
            EXPECT_EQ(sheet.focusWidget(), length);
            EXPECT_EQ(length->selectedText(), QStringLiteral("0.99"));

            // 1500 is accepted, so this time the turn to Leakage succeeds.
            retype(length, QStringLiteral("1500"));
            sheet.tabs()->setCurrentIndex(kLeakagePage);
            ASSERT_EQ(sheet.tabs()->currentIndex(), kLeakagePage);
            // The box shows the slider's value as its text: 150000 on the slider reads 150000 in
            // the resistance box.
            sheet.leakagePage()->slider()->setValue(150000);
            EXPECT_EQ(controlOf<QLineEdit>(sheet, leakage_page::kResistance)->text(),
                      QStringLiteral("150000"));
            sheet.tabs()->setCurrentIndex(kGeneralPage);
            auto* limit = controlOf<QLineEdit>(sheet, general_page::kIterationLimit);
            ASSERT_NE(limit, nullptr);
            retype(limit, QStringLiteral("2500"));
            // Return in a box accepts the sheet, closing it; the message count still at one shows
            // no new refusal on any page.
            QTest::keyClick(limit, Qt::Key_Return); // Enter is OK
            EXPECT_FALSE(sheet.isVisible());
            EXPECT_EQ(port.messages.size(), 1u);
        },
        &ran);
    // Opens the sheet modally; this call returns only after the sheet closes, so the model checks
    // below see what OK stored.
    frame.commandAction(commands::kDuctDetails)->trigger();
    ASSERT_TRUE(ran);
    EXPECT_DOUBLE_EQ(doc->ductLength, 1500);
    EXPECT_EQ(doc->leakageResistance100, 150000);
    EXPECT_EQ(doc->iterationLimit, 2500);
}

// OK with nothing typed, after every page (the Leakage page's figures button among them) has been
// in front, leaves every example model as it was, byte for byte in its JSON.
TEST(DuctPropSheet, OkWithoutAChangeLeavesEveryExampleAsItWas) {
    // Each example gets its own port, questions and frame, so no document or message carries over
    // from one model to the next.
    for (const char* name : {"forcing-one-fan.json", "boosters.json", "exhausting.json",
                             "zones-and-losses.json", "imperial.json", "fixed-quantity-face.json",
                             "fixed-quantity-fan.json", "heading-requirement.json"}) {
        RecordingPort port;
        testing::NoQuestions questions;
        CMainFrame frame{&port, &questions};
        ASSERT_TRUE(
            frame.openFile(QString::fromStdString(std::string(FLOWMAR_EXAMPLES "/") + name)))
            << name;
        CFlowmarDoc* doc = frame.activeDocument();
        ASSERT_NE(doc, nullptr);
        // The JSON text serves as a byte-for-byte snapshot of the model before the sheet opens.
        const std::string before = writeJsonModel(*doc);
        bool ran = false;
        // Scoped to one iteration, so each timer is gone before the next sheet opens.
        const auto timer = whenOpen<CDuctPropSheet>(
            [](CDuctPropSheet& sheet) {
                // Walking from the last index down to 0 brings every page to the front once and
                // leaves the first page in front.
                for (int page = sheet.tabs()->count() - 1; page >= 0; --page) {
                    sheet.tabs()->setCurrentIndex(page);
                }
                // Clicks the button box's OK, the path a person's click takes, rather than calling
                // accept directly.
                sheet.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
                EXPECT_FALSE(sheet.isVisible());
            },
            &ran);
        frame.commandAction(commands::kDuctDetails)->trigger();
        ASSERT_TRUE(ran) << name;
        EXPECT_EQ(writeJsonModel(*doc), before) << name;
        EXPECT_TRUE(port.messages.empty()) << name;
    }
}

// Tab walks through both preset lists to the friction factor box and Enter is OK: the focus
// entering a list chooses nothing, so the duct keeps its diameter and friction factor.
TEST_F(DuctDetailsSheetTest, TabbingThroughThePresetListsAppliesNoPreset) {
    // A diameter and friction factor with preset index -1, so applying any preset on focus would
    // show up as a changed value or index.
    doc->ductDiameter = 1.2;
    doc->frictionFactor = 0.002;
    doc->diameterPresetIndex = -1;
    doc->frictionFactorPresetIndex = -1;
    bool ran = false;
    const auto timer = whenOpen<CDuctPropSheet>(
        [](CDuctPropSheet& sheet) {
            // Focus events reach the lists only in the active window.
            sheet.activateWindow();
            // A failed wait returns from the script; whenOpen then rejects the sheet.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
            controlOf<QLineEdit>(sheet, resistance_page::kLength)->setFocus();
            // Six Tabs from Length pass the diameter list, its Edit button, the diameter box, the
            // duct type list and its Edit button, landing on the friction factor box.
            for (int i = 0; i < 6; ++i) {
                // Sent to whatever holds the focus now, since each Tab moves it.
                QTest::keyClick(sheet.focusWidget(), Qt::Key_Tab);
            }
            EXPECT_EQ(sheet.focusWidget(), sheet.control(resistance_page::kFrictionFactor));
            QTest::keyClick(sheet.focusWidget(), Qt::Key_Return);
            EXPECT_FALSE(sheet.isVisible());
        },
        &ran);
    frame.commandAction(commands::kDuctDetails)->trigger();
    ASSERT_TRUE(ran);
    // Exact comparisons hold because the values assigned above would be stored unchanged when no
    // preset is applied.
    EXPECT_EQ(doc->ductDiameter, 1.2);
    EXPECT_EQ(doc->frictionFactor, 0.002);
    EXPECT_EQ(doc->diameterPresetIndex, -1);
    EXPECT_EQ(doc->frictionFactorPresetIndex, -1);
    EXPECT_TRUE(port.messages.empty());
}

// A typed number is the whole text: a thousands separator is refused, naming the box, which
// keeps the focus with its text selected; the model keeps what it held.
TEST_F(DuctDetailsSheetTest, ATypedCommaIsRefusedNamingTheBox) {
    struct Case {
        int page;
        int box;
        const char* typed;
        const char* message;
    };
    // Snapshots taken once, before either case opens the sheet.
    const double length = doc->ductLength;
    const double density = doc->airDensity;
    for (const Case& c : {Case{kResistancePage, resistance_page::kLength, "1,500",
                               "Enter a number for Length (m)."},
                          Case{kGeneralPage, general_page::kAirDensity, "1,15",
                               "Enter a number for Air Density (kg/m³)."}}) {
        // Cleared per case so each comparison sees one message only.
        port.messages.clear();
        bool ran = false;
        const auto timer = whenOpen<CDuctPropSheet>(
            [this, c](CDuctPropSheet& sheet) {
                sheet.tabs()->setCurrentIndex(c.page);
                auto* box = controlOf<QLineEdit>(sheet, c.box);
                ASSERT_NE(box, nullptr);
                retype(box, QString::fromUtf8(c.typed));
                // Return tries OK; the refusal keeps the sheet visible.
                QTest::keyClick(box, Qt::Key_Return);
                EXPECT_TRUE(sheet.isVisible()) << c.typed;
                EXPECT_EQ(port.messages, (std::vector<std::string>{c.message}));
                EXPECT_EQ(sheet.focusWidget(), box);
                EXPECT_EQ(box->selectedText(), QString::fromUtf8(c.typed));
            },
            &ran);
        // The script leaves the sheet open, so whenOpen's reject closes it and this call returns.
        frame.commandAction(commands::kDuctDetails)->trigger();
        ASSERT_TRUE(ran);
        EXPECT_EQ(doc->ductLength, length);
        EXPECT_EQ(doc->airDensity, density);
    }
}

TEST_F(DuctDetailsSheetTest, CancelTakesNothingBackAndLeavesNothingToSaveOrUndo) {
    const double length = doc->ductLength;
    const double frictionFactor = doc->frictionFactor;
    // A copy of the preset list, compared after Cancel.
    const auto presets = doc->diameterPresets;
    bool ran = false;
    const auto timer = whenOpen<CDuctPropSheet>(
        [](CDuctPropSheet& sheet) {
            retype(controlOf<QLineEdit>(sheet, resistance_page::kLength), QStringLiteral("2000"));
            // Choosing a duct type changes only the sheet's copy; Escape below throws it away.
            controlOf<QListWidget>(sheet, resistance_page::kDuctTypeList)->setCurrentRow(3);
            QTest::keyClick(&sheet, Qt::Key_Escape);
            EXPECT_FALSE(sheet.isVisible()) << "Esc cancels";
        },
        &ran);
    frame.commandAction(commands::kDuctDetails)->trigger();
    ASSERT_TRUE(ran);
    EXPECT_EQ(doc->ductLength, length);
    EXPECT_EQ(doc->frictionFactor, frictionFactor);
    EXPECT_EQ(doc->diameterPresets, presets);
    EXPECT_TRUE(port.messages.empty());
    // Nothing was stored, so the document is unmodified and no Undo step exists.
    EXPECT_FALSE(doc->isModified());
    EXPECT_FALSE(frame.commandAction(commands::kUndo)->isEnabled());
}

TEST_F(DuctDetailsSheetTest, ExecuteWithABadZoneSaysSoThenOpensTheSheetAtZones) {
    // With zonesOff cleared, zone 1 gets a start of -50 m, which Execute refuses with
    // kZoneDistanceNegative before opening the sheet.
    doc->zonesOff = 0;
    doc->zoneStart[1] = -50;
    doc->zoneEnd[1] = 100;
    bool ran = false;
    const auto timer = whenOpen<CDuctPropSheet>(
        [this](CDuctPropSheet& sheet) {
            // The message is already recorded when the timer finds the sheet, so it came first.
            EXPECT_EQ(port.messages,
                      (std::vector<std::string>{std::string(messages::kZoneDistanceNegative)}))
                << "the message comes before the sheet";
            EXPECT_EQ(sheet.tabs()->currentIndex(), kZonesPage) << "the page holding the fault";
            // Row 1, column 1 of the grid is zone 1's start, shown with one decimal.
            EXPECT_EQ(sheet.zonesPage()->grid()->shownText(1, 1), QStringLiteral("-50.0"))
                << "the page in front is filled";
        },
        &ran);
    // Execute, not Duct Details, opens the sheet here, at the page holding the fault.
    frame.commandAction(commands::kExecute)->trigger();
    EXPECT_TRUE(ran);
}

// Without the event loop of exec: the sheet's own handling of the Zones page and OK.
TEST(DuctPropSheet, ClearFormThenOkMovesTheTenthZoneToTheTop) {
    testing::FakeUiPort port;
    DuctDetailsValues values;
    values.ductLength = 1000;
    values.ductDiameter = 0.76;
    values.frictionFactor = 0.0035;
    values.leakageResistance100 = 20000;
    values.zones[1] = {0, 300, 0.8, 0.003, 20000};
    values.zones[10] = {300, 1000, 0.9, 0.004, 30000};
    // Built directly and never run with exec; accept() and result() are called by hand.
    CDuctPropSheet sheet(values, port);
    sheet.tabs()->setCurrentIndex(kZonesPage);
    GridControl* grid = sheet.zonesPage()->grid();
    EXPECT_EQ(grid->rowCount(), 9);
    // Zone 1's end, 300, shown with one decimal.
    EXPECT_EQ(grid->shownText(1, 2), QStringLiteral("300.0"));
    controlOf<QPushButton>(sheet, zones_page::kClearForm)->click();
    // Clear Form empties the shown rows, so zone 1's end now reads 0.0.
    EXPECT_EQ(grid->shownText(1, 2), QStringLiteral("0.0"));
    ASSERT_TRUE(grid->enterText(5, 1, QStringLiteral("1000")));
    ASSERT_TRUE(grid->enterText(5, 2, QStringLiteral("1200 m")));
    // Refused: "1200 m" is not a number, so the result is not Accepted.
    sheet.accept();
    EXPECT_NE(sheet.result(), QDialog::Accepted) << "a cell with a unit is no number";
    EXPECT_EQ(port.messages, (std::vector<std::string>{"Enter a number for End (m) in row 5."}));
    // The view's index is zero-based where the grid's cell numbers are not: grid row 5, column 2
    // is view row 4, column 1, the End cell.
    EXPECT_EQ(grid->view().currentIndex().row(), 4);
    EXPECT_EQ(grid->view().currentIndex().column(), 1);
    ASSERT_TRUE(grid->enterText(5, 2, QStringLiteral("1200")));
    sheet.accept();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    const DuctDetailsValues back = sheet.values();
    // The held tenth zone, 300 to 1000, comes first, the typed row, 1000 to 1200, second, and
    // nothing follows.
    EXPECT_EQ(back.zones[1].start, 300) << "the held tenth zone, now first";
    EXPECT_EQ(back.zones[2].end, 1200) << "the typed row";
    EXPECT_EQ(back.zones[3].end, 0);
}

// Rows typed on the Zones page are never dropped: one the sort would lose is refused, naming
// it, with the Zones page in front even when OK is pressed on another page.
TEST(DuctPropSheet, ATypedZoneRowThatCannotBeKeptIsRefusedByName) {
    testing::FakeUiPort port;
    DuctDetailsValues values;
    values.ductLength = 400;
    values.ductDiameter = 0.76;
    values.frictionFactor = 0.0035;
    values.leakageResistance100 = 20000;
    values.airDensity = 1.2;
    values.iterationLimit = 5000;
    CDuctPropSheet sheet(values, port);
    sheet.tabs()->setCurrentIndex(kZonesPage);
    GridControl* grid = sheet.zonesPage()->grid();
    // An ASSERT failing inside the lambda returns only from the lambda, not from the test.
    const auto row = [grid](int r, const char* start, const char* end) {
        ASSERT_TRUE(grid->enterText(r, 1, QString::fromLatin1(start)));
        ASSERT_TRUE(grid->enterText(r, 2, QString::fromLatin1(end)));
        ASSERT_TRUE(grid->enterText(r, 3, QStringLiteral("0.76")));
    };
    row(1, "0", "100");
    // An end of -5 is the row the next accept must refuse.
    row(2, "100", "-5");
    row(3, "100", "400");
    // OK is pressed with General in front, to show the refusal brings Zones back.
    sheet.tabs()->setCurrentIndex(kGeneralPage);
    sheet.accept();
    EXPECT_NE(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(port.messages, (std::vector<std::string>{"Zone row 2: the end is less than zero."}));
    EXPECT_EQ(sheet.tabs()->currentIndex(), kZonesPage);
    // View row 1, column 1 is grid row 2, column 2: the refused row's End cell is selected.
    EXPECT_EQ(grid->view().currentIndex().row(), 1);
    EXPECT_EQ(grid->view().currentIndex().column(), 1);

    // An end of 0 is no longer negative but is not beyond the start of 100, so it gets the second
    // message.
    row(2, "100", "0");
    sheet.accept();
    EXPECT_EQ(port.messages.back(), "Zone row 2: the end must lie beyond the start.");

    // 0–100, 100–250 and 250–400 are each accepted, and all three rows come back in that order.
    row(2, "100", "250");
    row(3, "250", "400");
    sheet.accept();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    const DuctDetailsValues back = sheet.values();
    EXPECT_EQ(back.zones[1].end, 100);
    EXPECT_EQ(back.zones[2].end, 250);
    EXPECT_EQ(back.zones[3].end, 400) << "every typed row kept";
}

TEST(DuctPropSheet, ImperialLeakagePageShowsItsOwnEndLabels) {
    testing::FakeUiPort port;
    DuctDetailsValues values;
    values.unitSystem = kImperial;
    values.ductLength = 3280;
    values.ductDiameter = 30;
    values.frictionFactor = 10;
    values.leakageResistance100 = 2500;
    CDuctPropSheet sheet(values, port);
    sheet.tabs()->setCurrentIndex(kLeakagePage);
    CLeakagePage* page = sheet.leakagePage();
    // isVisibleTo checks visibility relative to the page, so the sheet need not be shown.
    EXPECT_FALSE(sheet.control(leakage_page::kLeftEndSI)->isVisibleTo(page));
    EXPECT_TRUE(sheet.control(leakage_page::kLeftEndImperial)->isVisibleTo(page));
    EXPECT_FALSE(sheet.control(leakage_page::kPowerOfTen)->isVisibleTo(page));
    // For an imperial resistance of 2500 the slider runs to 1000 and starts at 1.
    EXPECT_EQ(page->slider()->maximum(), 1000);
    EXPECT_EQ(page->slider()->value(), 1);
    auto* box = controlOf<QLineEdit>(sheet, leakage_page::kResistance);
    // 949 typed into the box leaves the slider at 1.
    retype(box, QStringLiteral("949"));
    EXPECT_EQ(page->slider()->value(), 1) << "typing does not move the slider";
    // 949 is below the imperial range of 950.00 to 1450000, so OK is refused with that range.
    sheet.accept();
    EXPECT_NE(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(port.messages,
              (std::vector<std::string>{"Value must be between 950.00 and 1450000."}));
    page->slider()->setValue(0);
    // The slider's left end, 0, writes the range's lower bound, 950.0.
    EXPECT_EQ(box->text(), QStringLiteral("950.0"));
    retype(box, QStringLiteral("949"));
    // The slider is already at 0, so Home does not change its value; the box reading 950.0 shows
    // the key itself rewrites it rather than only a value change.
    QTest::keyClick(page->slider(), Qt::Key_Home);
    EXPECT_EQ(box->text(), QStringLiteral("950.0")) << "Home at the left end still writes the box";
}

// The sheet opens with the focus in the first box of the page in front, so that a person who
// types at once types into it: Length on Resistance, the grid on Zones when Execute opens there.
TEST(DuctPropSheet, OpensWithTheFocusInThePagesFirstBox) {
    testing::FakeUiPort port;
    DuctDetailsValues values;
    {
        // Scoped so the first sheet is destroyed before the second is built from the same values.
        CDuctPropSheet sheet(values, port);
        sheet.show();
        sheet.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
        EXPECT_EQ(QApplication::focusWidget(), sheet.control(resistance_page::kLength));
    }
    values.pageInFront = kZonesPage;
    CDuctPropSheet sheet(values, port);
    sheet.show();
    sheet.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    ASSERT_EQ(sheet.tabs()->currentWidget(), sheet.zonesPage());
    // On Zones the focus lands on the grid's view, not on the GridControl around it.
    EXPECT_EQ(QApplication::focusWidget(), &sheet.zonesPage()->grid()->view());
}

// The zone grid is no keyboard trap: Tab after its last cell (typing in it or not) and Shift+Tab
// before its first leave it, and Ctrl+Tab and Ctrl+PgDn turn the sheet's pages from inside it.
TEST(DuctPropSheet, TheKeyboardLeavesTheZoneGridAndTurnsThePages) {
    testing::FakeUiPort port;
    // The existing comment explains the model choice; the sheet is built from its values.
    CFlowmarDoc doc = testing::ductModel(); // every page holds what it takes, so each can be left
    DuctDetailsValues values = ductDetailsFromDocument(doc);
    values.pageInFront = kZonesPage;
    CDuctPropSheet sheet(values, port);
    sheet.show();
    sheet.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    QTableView& grid = sheet.zonesPage()->grid()->view();
    QAbstractItemModel& cells = *grid.model();
    // Zero-based view indexes of the bottom-right cell.
    const int lastRow = cells.rowCount() - 1;
    const int lastColumn = cells.columnCount() - 1;
    struct Case {
        const char* why;
        int row;
        int column;
        Qt::KeyboardModifiers modifiers;
        bool typed;
    };
    for (const Case& c :
         {Case{"Tab at the last cell", lastRow, lastColumn, Qt::NoModifier, false},
          Case{"Tab while typing in the last cell", lastRow, lastColumn, Qt::NoModifier, true},
          Case{"Shift+Tab at the first cell", 0, 0, Qt::ShiftModifier, false}}) {
        grid.setFocus();
        // Places the current cell before the key; setFocus first so the key reaches the grid.
        grid.setCurrentIndex(cells.index(c.row, c.column));
        if (c.typed) {
            // Typing 5 opens a cell editor, which takes the focus, so the Tab below reaches the
            // editor.
            QTest::keyClick(&grid, Qt::Key_5);
            ASSERT_NE(QApplication::focusWidget(), &grid) << "an editor is open";
        }
        // Shift+Tab arrives as Key_Backtab with the Shift modifier, as Qt reports it.
        QTest::keyClick(QApplication::focusWidget(),
                        c.modifiers == Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab,
                        c.modifiers);
        QWidget* now = QApplication::focusWidget();
        EXPECT_NE(now, &grid) << c.why;
        // The editor is a child of the grid, so the focus must be outside the grid and all its
        // children, not merely off the view.
        EXPECT_FALSE(now != nullptr && grid.isAncestorOf(now)) << c.why;
        if (c.typed) { // a lone leakage value is no zone: take it back before the pages turn
            grid.model()->setData(cells.index(c.row, c.column), QString());
        }
    }
    grid.setFocus();
    grid.setCurrentIndex(cells.index(1, 1));
    QTest::keyClick(&grid, Qt::Key_Tab);
    // From view cell (1, 1), Tab moves one column right, to (1, 2).
    EXPECT_EQ(grid.currentIndex(), cells.index(1, 2)) << "inside the grid Tab goes cell by cell";
    // Ctrl+Tab turns one page forward, from Zones to General.
    QTest::keyClick(&grid, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(sheet.tabs()->currentIndex(), kGeneralPage);
    sheet.tabs()->setCurrentIndex(kZonesPage);
    grid.setFocus();
    // Ctrl+PgUp turns one page back, from Zones to Leakage.
    QTest::keyClick(&grid, Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(sheet.tabs()->currentIndex(), kLeakagePage);
}

// The tab order follows the layout: length, the diameter list, its Edit button and box, then the
// duct types, their Edit button and the friction factor.
TEST(DuctPropSheet, TabWalksTheResistancePageInLayoutOrder) {
    testing::FakeUiPort port;
    DuctDetailsValues values;
    CDuctPropSheet sheet(values, port);
    using namespace resistance_page;
    std::vector<QWidget*> expected;
    for (const int id : {kLength, kDiameterList, kEditDiameters, kDiameter, kDuctTypeList,
                         kEditFrictionFactors, kFrictionFactor}) {
        expected.push_back(sheet.control(id));
    }
    std::vector<QWidget*> walked;
    // The walk starts at Length, the first widget expected.
    QWidget* at = expected.front();
    do {
        // Only the listed controls are recorded; labels and other widgets in the chain are
        // skipped.
        if (std::find(expected.begin(), expected.end(), at) != expected.end()) {
            walked.push_back(at);
        }
        at = at->nextInFocusChain();
    } while (at != expected.front() && walked.size() < expected.size());
    EXPECT_EQ(walked, expected);
}

TEST(DuctPropSheet, TheDiameterEditButtonTakesThePresetsOfItsDialog) {
    testing::FakeUiPort port;
    DuctDetailsValues values;
    values.ductDiameter = 0.76;
    // Preset index 2 is selected, so its value should be written into the diameter box after
    // editing.
    values.diameterPresetIndex = 2;
    CDuctPropSheet sheet(values, port);
    bool ran = false;
    const auto timer = whenOpen<CDiameterPreset>(
        [](CDiameterPreset& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Preset Diameter Dialog"));
            // Index 2 of the dialog shows 1.0 before it is changed to 1.05 and accepted.
            EXPECT_EQ(dialog.edit(2)->text(), QStringLiteral("1.0"));
            dialog.edit(2)->setText(QStringLiteral("1.05"));
            dialog.accept();
        },
        &ran);
    // The click opens the preset dialog modally; the timer fires inside that dialog's exec.
    controlOf<QPushButton>(sheet, resistance_page::kEditDiameters)->click();
    ASSERT_TRUE(ran);
    // The list's item 2 and the diameter box both read 1.05 after the dialog's OK.
    EXPECT_EQ(controlOf<QListWidget>(sheet, resistance_page::kDiameterList)->item(2)->text(),
              QStringLiteral("1.05"));
    EXPECT_EQ(controlOf<QLineEdit>(sheet, resistance_page::kDiameter)->text(),
              QStringLiteral("1.05"))
        << "the selected preset is written into the box again";
}

TEST(PresetDialogs, HandBackWhatWasTypedUnchecked) {
    // Four names and four values; edits below change one of each.
    CDialogPresetKFactor dialog({"A", "B", "C", "D"}, {"1", "2", "3", "4"});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Preset k Factor Dialog"));
    dialog.nameEdit(1)->setText(QStringLiteral("Steel"));
    dialog.valueEdit(3)->setText(QString());
    // names() and values() give the texts as typed, with the emptied value returned as an empty
    // string, not refused.
    EXPECT_EQ(dialog.names(), (PresetTexts{"A", "Steel", "C", "D"}));
    EXPECT_EQ(dialog.values(), (PresetTexts{"1", "2", "3", ""}));
}

} // namespace
} // namespace flowmar
