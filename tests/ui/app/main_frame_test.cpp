/*
 * Tests for the desktop main frame and the program's command line: the empty start, menus and
 * toolbars built from the command table, opening and executing models, reusing view windows, graph
 * options and pictures, save questions, PDF printing, damaged files, command-line parsing and the
 * choice of an offscreen platform. Frame tests build a CMainFrame over a FakeUiPort, whose
 * callbacks stand in for the input dialogs and whose messages list collects what would be shown,
 * and over ScriptedQuestions, which answers the save questions. Each test that edits or saves
 * works on a copy in its own temporary folder.
 */
#include "core/commands/command_table.h"
#include "core/files/json_model.h"
#include "core/files/model_file.h"
#include "core/input/graph_options.h"
#include "core/model/document_templates.h"
#include "core/model/flowmar_doc.h"
#include "core/model/messages.h"
#include "support/fake_ui_port.h"
#include "ui/app/flowmar_app.h"
#include "ui/app/main_frame.h"
#include "ui/app/shell_questions.h"
#include "ui/views/duct_view.h"
#include "ui/views/graph_view.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QToolBar>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace flowmar {
namespace {

// FLOWMAR_EXAMPLES comes from the build; frame tests copy from here before opening, and the
// command-line tests only read and print these files.
const QString kExamples = QStringLiteral(FLOWMAR_EXAMPLES);

// Answers every save-changes question with the one preset answer and records each title it was
// asked about, so a test can check which models asked, or that none did.
class ScriptedQuestions : public ShellQuestions {
public:
    SaveAnswer answer = SaveAnswer::Discard;
    QString savePath;
    QStringList asked;

    SaveAnswer askSaveChanges(std::string_view title) override {
        // A string_view need not end in a null, so its size is passed with its data.
        asked << QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()));
        return answer;
    }
    std::optional<std::filesystem::path> chooseSavePath(std::string_view,
                                                        std::string_view) override {
        // An empty savePath gives no path, the same answer as a dialog left without a name.
        if (savePath.isEmpty()) {
            return std::nullopt;
        }
        return std::filesystem::path(savePath.toStdString());
    }
    // No open dialog is answered here: these tests open files by path.
    QString chooseOpenPath(const QString&) override { return {}; }
};

// Counts the pages of a PDF by scanning its raw bytes for "/Type /Page" and leaving out "/Type
// /Pages", the node above the pages, which shares that prefix. A file holding one "/Type /Pages"
// and one "/Type /Page" counts 1; a file that cannot be read gives an empty string and 0.
int pdfPageCount(const QString& path) {
    std::ifstream file(path.toStdString(), std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const std::string pdf = bytes.str();
    int pages = 0;
    // The next search starts one byte past the last match, so no match is counted twice.
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos;
         at = pdf.find("/Type /Page", at + 1)) {
        // Twelve characters is the length of "/Type /Pages"; a match near the end of the file
        // compares only the characters that remain.
        pages += pdf.compare(at, 12, "/Type /Pages") != 0 ? 1 : 0;
    }
    return pages;
}

// port and questions are declared before frame, so both exist when the frame is given their
// addresses.
class MainFrameTest : public ::testing::Test {
protected:
    // The copy can keep the source's read-only permissions, so the owner is given read and write
    // to let Save write over it.
    QString copyOfExample(const QString& name) {
        const QString path = m_folder.filePath(name);
        QFile::copy(kExamples + QLatin1Char('/') + name, path);
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }

    testing::FakeUiPort port;
    ScriptedQuestions questions;
    CMainFrame frame{&port, &questions};
    QTemporaryDir m_folder;
};

TEST_F(MainFrameTest, StartsWithNoDocumentAndTheFanDatabaseToolbar) {
    EXPECT_EQ(frame.documentCount(), 0);
    EXPECT_TRUE(frame.mdiArea()->subWindowList().isEmpty());
    EXPECT_FALSE(frame.databaseToolBar()->isHidden());
    EXPECT_TRUE(frame.ductToolBar()->isHidden());
    // commandAction also takes a template id: the view buttons are found through the same lookup
    // as the commands.
    EXPECT_FALSE(frame.commandAction(templates::kGraph)->isEnabled())
        << "view buttons do nothing without a document";
    // With no document there is nothing to show, and showView reports that with false.
    EXPECT_FALSE(frame.showView(templates::kSummaryOfResults));
}

// The menus and toolbars come from the command table, and follow its states.
TEST_F(MainFrameTest, MenusAndToolbarsFollowTheActiveDocumentAndTheToolbarSwitch) {
    // Every entry of the command table must have an action; the first one missing stops the test
    // and names its id.
    for (const CommandInfo& command : commandTable()) {
        ASSERT_NE(frame.commandAction(command.id), nullptr) << command.id;
    }
    QAction* toolbar = frame.commandAction(commands::kToolbar);
    EXPECT_TRUE(toolbar->isChecked());
    // Switching the toolbar off hides whichever toolbar is current, here the fan database one.
    toolbar->trigger();
    EXPECT_FALSE(toolbar->isChecked());
    EXPECT_TRUE(frame.databaseToolBar()->isHidden());
    ASSERT_TRUE(frame.openFile(copyOfExample(QStringLiteral("forcing-one-fan.dct"))));
    // Opening a model swaps in the duct toolbar but keeps the switch's off state.
    EXPECT_TRUE(frame.ductToolBar()->isHidden()) << "a hidden toolbar stays hidden";
    EXPECT_TRUE(frame.commandAction(commands::kExecute)->isEnabled());
    // Switching back on shows the duct toolbar, now the current one, and leaves the database
    // toolbar hidden.
    toolbar->trigger();
    EXPECT_FALSE(frame.ductToolBar()->isHidden());
    EXPECT_TRUE(frame.databaseToolBar()->isHidden());
}

TEST_F(MainFrameTest, OpeningAFileShowsTheSummaryOfInputAndExecutes) {
    ASSERT_TRUE(frame.openFile(copyOfExample(QStringLiteral("forcing-one-fan.dct"))));
    ASSERT_NE(frame.activeView(), nullptr);
    EXPECT_EQ(frame.activeView()->templateId(), templates::kSummaryOfInput);
    const CFlowmarDoc& doc = *frame.activeDocument();
    EXPECT_GT(doc.results.iterationCount, 0) << "executed on opening";
    // Opening runs Execute, and Execute alone must not mark the model as changed.
    EXPECT_FALSE(doc.isModified()) << "Execute changes no input: nothing to save";
    EXPECT_EQ(doc.title(), "forcing-one-fan.dct");
    EXPECT_TRUE(frame.windowTitle().endsWith(QStringLiteral("forcing-one-fan.dct")));
    EXPECT_TRUE(frame.commandAction(commands::kSave)->isEnabled());
    EXPECT_TRUE(frame.commandAction(commands::kSaveAs)->isEnabled());
    EXPECT_FALSE(frame.commandAction(commands::kUndo)->isEnabled()) << "nothing done yet";
    EXPECT_FALSE(frame.ductToolBar()->isHidden());
}

TEST_F(MainFrameTest, ViewCommandTwiceActivatesTheSameFrame) {
    ASSERT_TRUE(frame.openFile(copyOfExample(QStringLiteral("boosters.dct"))));
    ASSERT_TRUE(frame.showView(templates::kSummaryOfResults));
    QMdiSubWindow* results = frame.mdiArea()->activeSubWindow();
    ASSERT_TRUE(frame.showView(templates::kSummaryOfInput));
    ASSERT_TRUE(frame.showView(templates::kSummaryOfResults));
    // Two windows only: asking again for a view already open activates its window rather than
    // making another.
    EXPECT_EQ(frame.mdiArea()->subWindowList().size(), 2);
    EXPECT_EQ(frame.mdiArea()->activeSubWindow(), results);
    // The View menu and the toolbar hold separate actions for a view: the menu entry is hidden for
    // the active view while the toolbar button stays.
    EXPECT_FALSE(frame.viewMenuEntry(templates::kSummaryOfResults)->isVisible())
        << "the View menu leaves out the active view's own entry";
    EXPECT_TRUE(frame.viewMenuEntry(templates::kSummaryOfInput)->isVisible());
    EXPECT_TRUE(frame.commandAction(templates::kSummaryOfResults)->isVisible())
        << "the toolbar keeps its button";
}

TEST_F(MainFrameTest, GraphViewOpensOnceAndTakesItsOptionsFromDefine) {
    ASSERT_TRUE(frame.openFile(copyOfExample(QStringLiteral("boosters.dct"))));
    ASSERT_TRUE(frame.showView(templates::kGraph));
    QMdiSubWindow* graph = frame.mdiArea()->activeSubWindow();
    ASSERT_TRUE(frame.showView(templates::kSummaryOfInput));
    ASSERT_TRUE(frame.showView(templates::kGraph));
    EXPECT_EQ(frame.mdiArea()->activeSubWindow(), graph);
    EXPECT_TRUE(frame.commandAction(commands::kDefineGraph)->isEnabled());
    // Stands in for the Define dialog: it changes the options it is handed, and returning true is
    // taken as OK, so both values must reach the document.
    port.onGraphOptions = [](GraphOptions& options) {
        options.flowPlotKind = 2;
        options.showSchematic = 0;
        return true;
    };
    frame.commandAction(commands::kDefineGraph)->trigger();
    EXPECT_EQ(frame.activeDocument()->flowPlotKind, 2);
    EXPECT_EQ(frame.activeDocument()->showSchematic, 0);

    auto* view = qobject_cast<CGraphView*>(frame.activeView());
    ASSERT_NE(view, nullptr);
    // One picture for each extension accepted; more than 1000 bytes is taken as a sign that a real
    // picture was drawn.
    for (const char* name : {"graph.png", "graph.svg", "graph.pdf"}) {
        const QString path = m_folder.filePath(QString::fromLatin1(name));
        QString error;
        EXPECT_TRUE(view->saveGraphAs(path, &error)) << name << " " << error.toStdString();
        EXPECT_GT(QFileInfo(path).size(), 1000) << name;
    }
    QString error;
    // An extension outside the three is refused, with a reason filled into error.
    EXPECT_FALSE(view->saveGraphAs(m_folder.filePath(QStringLiteral("graph.bmp")), &error));
    EXPECT_FALSE(error.isEmpty());
    const QString pdf = m_folder.filePath(QStringLiteral("printed-graph.pdf"));
    // Prints the active view, the graph here, to the PDF at this path; the graph must fit one
    // page.
    ASSERT_TRUE(frame.printActive(pdf));
    EXPECT_EQ(pdfPageCount(pdf), 1);
}

TEST_F(MainFrameTest, OpeningTheSameFileTwiceActivatesIt) {
    const QString path = copyOfExample(QStringLiteral("boosters.dct"));
    ASSERT_TRUE(frame.openFile(path));
    // The same path again activates the open model instead of reading a second one.
    ASSERT_TRUE(frame.openFile(path));
    EXPECT_EQ(frame.documentCount(), 1);
}

TEST_F(MainFrameTest, SaveQuestionOnClosingWritesAFileThatReadsBackEqual) {
    const QString path = copyOfExample(QStringLiteral("zones-and-losses.dct"));
    ASSERT_TRUE(frame.openFile(path));
    // The notepad edit is the change that makes closing ask whether to save.
    port.onNotepad = [](std::string& text) {
        text = "Checked on site";
        return true;
    };
    frame.commandAction(commands::kNotepad)->trigger();
    // The JSON of the model as it stands before closing; the file read back must write the same
    // JSON, so nothing is lost in the save.
    const std::string model = writeJsonModel(*frame.activeDocument());
    questions.answer = SaveAnswer::Save;
    ASSERT_TRUE(frame.closeActiveDocument());
    // The question names the file without the changed mark, and it is asked only once.
    EXPECT_EQ(questions.asked, QStringList{QStringLiteral("zones-and-losses.dct")});
    EXPECT_EQ(frame.documentCount(), 0);
    const FileRead<CFlowmarDoc> reread = readModelFile(path.toStdString());
    ASSERT_TRUE(reread.ok()) << reread.error;
    EXPECT_EQ(reread.document->notepadText, "Checked on site");
    EXPECT_EQ(writeJsonModel(*reread.document), model);
}

TEST_F(MainFrameTest, CancelKeepsTheDocumentOpenAndANewModelAsksWhereToSave) {
    ASSERT_TRUE(frame.newDuctModel());
    // An unsaved new model gets a numbered name and the changed mark, since no file holds it yet.
    EXPECT_EQ(frame.activeDocument()->title(), "DuctData1 *") << "no file holds it yet";
    ASSERT_TRUE(frame.executeActive() == false) << "a new model stops at the duct details";
    questions.answer = SaveAnswer::Cancel;
    // Closing the window with Cancel as the answer keeps the model open.
    frame.mdiArea()->activeSubWindow()->close();
    EXPECT_EQ(frame.documentCount(), 1);
    questions.answer = SaveAnswer::Save;
    // The path is given without an extension, and the save adds ".dct".
    questions.savePath = m_folder.filePath(QStringLiteral("first"));
    ASSERT_TRUE(frame.closeActiveDocument());
    EXPECT_TRUE(QFile::exists(m_folder.filePath(QStringLiteral("first.dct"))));
    EXPECT_EQ(frame.documentCount(), 0);
}

TEST_F(MainFrameTest, PrintsEachSummaryAsAOnePagePdf) {
    ASSERT_TRUE(frame.openFile(copyOfExample(QStringLiteral("imperial.dct"))));
    for (const int view : {templates::kSummaryOfInput, templates::kSummaryOfResults}) {
        const QString pdf = m_folder.filePath(QStringLiteral("summary-%1.pdf").arg(view));
        // The second argument picks the view to print; the view's id also goes into the file name
        // so each PDF is kept apart.
        ASSERT_TRUE(frame.printActive(pdf, view));
        EXPECT_EQ(pdfPageCount(pdf), 1) << view;
    }
}

TEST_F(MainFrameTest, DamagedFileShowsTheMessageAndTheProgramGoesOn) {
    const QString damaged = m_folder.filePath(QStringLiteral("damaged.dct"));
    std::ofstream(damaged.toStdString()) << "not a model";
    EXPECT_FALSE(frame.openFile(damaged));
    ASSERT_EQ(port.messages.size(), 1u);
    // rfind with position 0 checks that the one message begins with these words.
    EXPECT_EQ(port.messages[0].rfind("Cannot open \"", 0), 0u) << port.messages[0];
    EXPECT_EQ(frame.documentCount(), 0);
    EXPECT_TRUE(frame.openFile(copyOfExample(QStringLiteral("exhausting.dct"))));
}

TEST(CommandLine, PrintToAPdfFileWritesEachSummaryOnOnePage) {
    QTemporaryDir folder;
    // Each pair gives the --print-view name and the PDF written for it.
    for (const auto& [view, name] : {std::pair{"input", "input.pdf"}, {"results", "results.pdf"}}) {
        const QString pdf = folder.filePath(QString::fromLatin1(name));
        CFlowmarApp app;
        ASSERT_TRUE(app.initInstance({kExamples + QStringLiteral("/boosters.dct"),
                                      QStringLiteral("--print-to"), pdf,
                                      QStringLiteral("--print-view"), QString::fromLatin1(view)}));
        EXPECT_TRUE(app.finished()) << "printing from the command line ends the program";
        EXPECT_EQ(pdfPageCount(pdf), 1) << view;
    }
    CFlowmarApp app;
    // --print-to with no model file is refused.
    EXPECT_FALSE(app.initInstance({QStringLiteral("--print-to"), QStringLiteral("x.pdf")}));
}

// Printing from the command line has nobody to click a message box away: a model that cannot be
// read or executed must end the program with its message on standard error, never wait.
TEST(CommandLine, PrintingAModelThatFailsReportsOnTheStreamAndFails) {
    QTemporaryDir folder;
    const QString noFans = folder.filePath(QStringLiteral("no-fans.json"));
    // A model holding only duct details, with no fans: reading succeeds and Execute stops on the
    // no-fan check.
    std::ofstream(noFans.toStdString()) << R"({"ductLength": 1000, "ductDiameter": 0.9})";
    const QString cut = folder.filePath(QStringLiteral("cut.dct"));
    // A file holding only these four bytes cannot be read as a model.
    std::ofstream(cut.toStdString()) << "FLOW";
    const QString pdf = folder.filePath(QStringLiteral("out.pdf"));
    for (const auto& [model, words] : {std::pair{noFans, std::string(messages::kNoFanDefined)},
                                       std::pair{cut, std::string("Cannot open \"")}}) {
        std::ostringstream err;
        CFlowmarApp app(err);
        // Both runs must fail, end the program and leave their reason on the stream given to the
        // app.
        EXPECT_FALSE(app.initInstance({model, QStringLiteral("--print-to"), pdf}));
        EXPECT_TRUE(app.finished());
        EXPECT_NE(err.str().find(words), std::string::npos) << err.str();
    }
}

TEST(CommandLine, ReadsTheFileAndThePrintRequests) {
    const CommandLine line = parseCommandLine(
        {QStringLiteral("m.dct"), QStringLiteral("--print-to"), QStringLiteral("out.pdf"),
         QStringLiteral("--print-view"), QStringLiteral("results")});
    EXPECT_TRUE(line.valid);
    EXPECT_EQ(line.file, QStringLiteral("m.dct"));
    EXPECT_EQ(line.printTo, QStringLiteral("out.pdf"));
    EXPECT_EQ(line.printView, templates::kSummaryOfResults);
    // --print without a model has nothing to print, whereas an empty command line is valid and
    // only opens the window.
    EXPECT_FALSE(parseCommandLine({QStringLiteral("--print")}).valid) << "nothing to print";
    EXPECT_FALSE(parseCommandLine({QStringLiteral("--bogus")}).valid);
    EXPECT_TRUE(parseCommandLine({}).valid);
}

// A folder given for --print-to would pass as a printer's name, and fail only after the model was
// read: it is refused with the command line, a PDF file or a printer's name taken as before.
TEST(CommandLine, AFolderToPrintToIsRefusedAsTheCommandLineIsRead) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString namedLikeAPdf = folder.filePath(QStringLiteral("out.pdf"));
    ASSERT_TRUE(QDir().mkdir(namedLikeAPdf));
    // Each row names a --print-to target and whether parsing refuses it.
    const struct {
        const char* why;
        QString target;
        bool refused;
    } rows[] = {
        {"a folder", folder.path(), true},
        {"a folder whose name ends in .pdf", namedLikeAPdf, true},
        {"a PDF file to be made in a folder", folder.filePath(QStringLiteral("new.pdf")), false},
        {"a printer's name", QStringLiteral("Office"), false},
    };
    for (const auto& row : rows) {
        const CommandLine line =
            parseCommandLine({QStringLiteral("m.dct"), QStringLiteral("--print-to"), row.target});
        // A refused line is invalid, and only then is the error text checked.
        EXPECT_EQ(line.valid, !row.refused) << row.why;
        if (row.refused) {
            EXPECT_EQ(
                line.error,
                row.target +
                    QStringLiteral(
                        " is a folder: give a file name ending in .pdf, or a printer's name."))
                << row.why;
            // A refused line opens no window, so its error goes to standard error.
            EXPECT_TRUE(opensNoWindow(line)) << "the fault goes to standard error";
        } else {
            EXPECT_EQ(line.printTo, row.target) << row.why;
        }
    }
}

// Each name --print-view takes chooses its view's template; a name in another case is refused.
TEST(CommandLine, PrintViewNamesEachPrintableView) {
    // Each --print-view name beside the template it must select.
    const struct {
        const char* name;
        int templateId;
    } rows[] = {
        {"input", templates::kSummaryOfInput}, {"results", templates::kSummaryOfResults},
        {"fan-input", templates::kFanInput},   {"fan-results", templates::kFanResults},
        {"fan-curve", templates::kFanCurve},   {"graph", templates::kGraph},
    };
    for (const auto& row : rows) {
        const CommandLine line = parseCommandLine(
            {QStringLiteral("m.dct"), QStringLiteral("--print-to"), QStringLiteral("m.pdf"),
             QStringLiteral("--print-view"), QString::fromUtf8(row.name)});
        EXPECT_TRUE(line.valid) << row.name;
        EXPECT_EQ(line.printView, row.templateId) << row.name;
    }
    // "Graph" with a capital is not one of the names; the error lists the names that are.
    const CommandLine wrong = parseCommandLine(
        {QStringLiteral("m.dct"), QStringLiteral("--print-view"), QStringLiteral("Graph")});
    EXPECT_FALSE(wrong.valid);
    EXPECT_EQ(wrong.error, QStringLiteral("--print-view takes \"input\", \"results\", "
                                          "\"fan-input\", \"fan-results\", \"fan-curve\" or "
                                          "\"graph\"."));
}

// Qt aborts where its platform finds no display, so a run that opens no window starts offscreen
// there; a window, a display or a platform the person chose is left to Qt.
TEST(CommandLine, ARunWithoutAWindowNeedsNoDisplay) {
    // Each row gives arguments, whether a display is set and whether a platform was chosen, and
    // the platform headlessPlatform must return, empty meaning Qt chooses.
    const QString model = QStringLiteral("m.json");
    struct Row {
        const char* why;
        QStringList arguments;
        bool displaySet;
        bool platformChosen;
        const char* platform;
    };
    // Every run that opens no window gets "offscreen"; a window, a display being set or a platform
    // already chosen each give an empty answer.
    const std::vector<Row> rows{
        {"a PDF on a server",
         {model, QStringLiteral("--print-to"), QStringLiteral("m.pdf")},
         false,
         false,
         "offscreen"},
        {"the printer set up", {model, QStringLiteral("--print")}, false, false, "offscreen"},
        {"the version", {QStringLiteral("--version")}, false, false, "offscreen"},
        {"the usage", {QStringLiteral("--help")}, false, false, "offscreen"},
        {"a wrong call only tells its fault",
         {QStringLiteral("--bogus")},
         false,
         false,
         "offscreen"},
        {"a window needs the display", {model}, false, false, ""},
        {"with a display Qt chooses", {model, QStringLiteral("--print")}, true, false, ""},
        {"a chosen platform stays", {QStringLiteral("--version")}, false, true, ""},
    };
    // For example, "--print" with a display set returns "" even though printing alone opens no
    // window.
    for (const Row& row : rows) {
        EXPECT_EQ(
            headlessPlatform(parseCommandLine(row.arguments), row.displaySet, row.platformChosen),
            QString::fromLatin1(row.platform))
            << row.why;
    }
}

// Runs the built program as a child process with every display variable and QT_QPA_PLATFORM
// removed, so it can print only if it chooses the offscreen platform itself.
TEST(CommandLine, PrintsToAPdfWithoutADisplay) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("boosters.pdf"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    // Settings that Qt stores under XDG_CONFIG_HOME go into the temporary folder, away from the
    // user's own.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(FLOWMAR_DESKTOP),
                  {QStringLiteral("--no-splash"), QStringLiteral(FLOWMAR_EXAMPLES "/boosters.json"),
                   QStringLiteral("--print-to"), pdf});
    // Allows up to 60 seconds; a run that hangs fails here instead of blocking the suite.
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    // Standard error is shown if the exit code is not 0.
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // A PDF file begins with these five bytes.
    EXPECT_TRUE(written.read(5) == "%PDF-");
}

// The Data Input menu's Shock Losses command and the toolbar's SL button are one action, which
// runs the command on the active model.
TEST_F(MainFrameTest, ShockLossesEditsTheActiveModel) {
    ASSERT_TRUE(frame.openFile(copyOfExample(QStringLiteral("forcing-one-fan.dct"))));
    QAction* shockLosses = frame.commandAction(commands::kShockLosses);
    ASSERT_NE(shockLosses, nullptr);
    EXPECT_TRUE(shockLosses->isEnabled());
    EXPECT_TRUE(frame.ductToolBar()->actions().contains(shockLosses));
    // Stands in for the Shock Losses dialog: row 1's screen distance is set to half the duct
    // length, and true accepts.
    port.onShockLosses = [](ShockLossValues& values) {
        values.rows[1].screenDistance = values.ductLength / 2;
        return true;
    };
    shockLosses->trigger();
    // The port records each dialog it answered; exactly one, the Shock Losses dialog, must have
    // run.
    EXPECT_EQ(port.dialogs, (std::vector<Dialog>{Dialog::ShockLosses}));
    const CFlowmarDoc& doc = *frame.activeDocument();
    EXPECT_DOUBLE_EQ(doc.screenDistance[1], doc.ductLength / 2);
}

// Save, Undo past the save, Save again: the file and the title's mark follow, and a model saved
// as it stands closes without a question.
TEST_F(MainFrameTest, SaveWritesTheModelAndUndoTakesBackASheetsOkWithTheMark) {
    const QString path = copyOfExample(QStringLiteral("boosters.dct"));
    ASSERT_TRUE(frame.openFile(path));
    const double length = frame.activeDocument()->ductLength;
    // Reads the saved file again on each call, so each check sees what is on disk.
    const auto fileLength = [&] { return readModelFile(path.toStdString()).document->ductLength; };
    // The Duct Details change adds 100 to the duct length; it is the one step Undo can take back.
    port.onDuctDetails = [](DuctDetailsValues& values) {
        values.ductLength += 100;
        return true;
    };
    frame.commandAction(commands::kDuctDetails)->trigger();
    EXPECT_EQ(frame.activeDocument()->title(), "boosters.dct *");
    QAction* undo = frame.commandAction(commands::kUndo);
    QAction* redo = frame.commandAction(commands::kRedo);
    // The Undo text names the command it would take back.
    EXPECT_EQ(undo->text(), QStringLiteral("&Undo Duct Details"));
    EXPECT_TRUE(undo->shortcuts().contains(QKeySequence(QKeySequence::Undo)));
    EXPECT_TRUE(redo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
    EXPECT_TRUE(redo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
    EXPECT_TRUE(frame.ductToolBar()->actions().contains(undo));
    EXPECT_TRUE(frame.commandAction(commands::kSaveAs)
                    ->shortcuts()
                    .contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));

    // Save writes the longer duct and clears the mark.
    frame.commandAction(commands::kSave)->trigger();
    EXPECT_DOUBLE_EQ(fileLength(), length + 100);
    EXPECT_EQ(frame.activeDocument()->title(), "boosters.dct");
    // After Undo the document has length L while the file holds L + 100, so the mark must come
    // back even though the document equals the model as opened.
    undo->trigger();
    EXPECT_DOUBLE_EQ(frame.activeDocument()->ductLength, length);
    EXPECT_EQ(frame.activeDocument()->title(), "boosters.dct *") << "the file holds the change";
    EXPECT_TRUE(frame.windowTitle().endsWith(QStringLiteral("boosters.dct *")));
    EXPECT_EQ(frame.mdiArea()->activeSubWindow()->windowTitle(),
              QStringLiteral("Summary of Input Data — boosters.dct *"))
        << "the window's own caption follows its model's title";
    // Only one step was done, so nothing is left to undo, and Redo offers that step.
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(redo->text(), QStringLiteral("&Redo Duct Details"));
    // Saving again writes the original length, so document and file agree and closing asks
    // nothing.
    frame.commandAction(commands::kSave)->trigger();
    EXPECT_DOUBLE_EQ(fileLength(), length);
    ASSERT_TRUE(frame.closeActiveDocument());
    EXPECT_TRUE(questions.asked.isEmpty()) << "saved as it stands: nothing to ask";
}

} // namespace
} // namespace flowmar
