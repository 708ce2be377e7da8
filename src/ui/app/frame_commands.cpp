// CMainFrame's menus, toolbars and status bar, built from the core's command table: each
// command's action and handler, the states the table gives them, the commands that open a window
// of their own (help, Save Graph As, Save Table As), the File menu's recent files and the status
// bar's date and time. The Tools menu's dialogs are in frame_tools.cpp.
#include "core/commands/document_commands.h"
#include "core/commands/fan_commands.h"
#include "core/commands/fan_database_commands.h"
#include "core/commands/recorded_commands.h"
#include "core/files/workbook_file.h"
#include "core/model/compare_texts.h"
#include "core/model/document_templates.h"
#include "core/model/flowmar_doc.h"
#include "core/model/string_table.h"
#include "core/model/units.h"
#include "core/ui_port.h"
#include "core/views/grid_workbook.h"
#include "ui/app/app_icons.h"
#include "ui/app/child_frame.h"
#include "ui/app/edit_forwarding.h"
#include "ui/app/main_frame.h"
#include "ui/app/program_settings.h"
#include "ui/app/recovery_keeper.h"
#include "ui/app/shell_questions.h"
#include "ui/core_text.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/help_window.h"
#include "ui/grid/grid_control.h"
#include "ui/views/duct_view.h"
#include "ui/views/fan_database_view.h"
#include "ui/views/graph_view.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <ctime>

namespace flowmar {

namespace {

// One second, so the time pane never lags the clock by more than a second.
constexpr int kDateTimeRefreshMs = 1000;

// Where the recent files are kept between runs.
const QString kOrganisation = QStringLiteral("Quarrystone");
// The recent files are stored under this key as a string list, in the settings scoped by the
// organisation and the program's name.
const QString kRecentFilesKey = QStringLiteral("Recent File List");

// Turns the core's StandardKey into Qt shortcuts. The standard ones take the platform's own
// bindings, the others fixed keys. None, or a value with no case, gives an empty list, which
// leaves the action without a shortcut.
QList<QKeySequence> keysOf(StandardKey key) {
    switch (key) {
    case StandardKey::New:
        return {QKeySequence::New};
    case StandardKey::Open:
        return {QKeySequence::Open};
    case StandardKey::Save:
        return {QKeySequence::Save};
    case StandardKey::SaveAs:
        // A fixed key, the same on every platform.
        return {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)};
    case StandardKey::Print:
        return {QKeySequence::Print};
    case StandardKey::HelpContents:
        return {QKeySequence::HelpContents};
    case StandardKey::Undo:
        return {QKeySequence::Undo};
    case StandardKey::Redo:
        // Both the desktop's usual keys, whatever the platform's own list holds.
        return {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
    case StandardKey::Cut:
        return {QKeySequence::Cut};
    case StandardKey::Copy:
        return {QKeySequence::Copy};
    case StandardKey::Paste:
        return {QKeySequence::Paste};
    case StandardKey::NextWindow:
        // Ctrl+F6 cycles the document windows, plain F6 the panes inside one window.
        return {QKeySequence(Qt::CTRL | Qt::Key_F6)};
    case StandardKey::PreviousWindow:
        return {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6)};
    case StandardKey::NextPane:
        return {QKeySequence(Qt::Key_F6)};
    case StandardKey::PreviousPane:
        return {QKeySequence(Qt::SHIFT | Qt::Key_F6)};
    case StandardKey::Execute:
        return {QKeySequence(Qt::Key_F5)};
    case StandardKey::None:
        break;
    }
    return {};
}

} // namespace

// Maps command ids to what they do. A table command missing from the map still gets an action, but
// createCommands connects nothing to it except the after-command refresh.
std::map<int, std::function<void()>> CMainFrame::commandHandlers() {
    using namespace commands;
    // onModel wraps a core function that runs on the active duct model. The generic lambda accepts
    // any callable, so free functions and the sortFans adaptor fit the same way.
    const auto onModel = [this](int id, auto command) {
        return [this, id, command] { onActiveModel(id, command); };
    };
    std::map<int, std::function<void()>> handlers{
        {kFileNew, [this] { onNew(); }},
        {kSave, [this] { saveActive(); }},
        {kSaveAs, [this] { saveActiveAs(); }},
        {kFileOpen, [this] { onOpen(); }},
        {kClose, [this] { closeActiveDocument(); }},
        {kPrint, [this] { m_printing.printWithDialog(); }},
        {kPrintPreview, [this] { m_printing.preview(); }},
        {kPrintSetup, [this] { m_printing.pageSetup(); }},
        {kExit, [this] { close(); }},
        {kSaveGraphAs, [this] { onSaveGraphAs(); }},
        {kSaveTableAs, [this] { onSaveTableAs(); }},
        {kUndo, [this] { onUndo(false); }},
        {kRedo, [this] { onUndo(true); }},
        {kCut, [] { forwardToFocus("cut"); }},
        {kCopy, [] { forwardToFocus("copy"); }},
        {kPaste, [] { forwardToFocus("paste"); }},
        {kToolbar,
         [this] {
             // updateCommands reads the flag back through commandContext, so the check mark and
             // the toolbar follow it.
             m_toolbarShown = !m_toolbarShown;
             updateCommands();
         }},
        {kStatusBar,
         [this] {
             // commandContext reads the bar's hidden state, so the check mark follows without a
             // stored flag.
             statusBar()->setVisible(!statusBar()->isVisible());
             updateCommands();
         }},
        {kFixedQuantityTool, onModel(kFixedQuantityTool, runFixedQuantityToolCommand)},
        {kShockLosses, onModel(kShockLosses, runShockLossesCommand)},
        {kDuctDetails, onModel(kDuctDetails, runDuctDetailsCommand)},
        {kAddFan, onModel(kAddFan, runAddFanCommand)},
        {kDatabaseAddFan,
         [this] { onActiveDocument(kDatabaseAddFan, nullptr, runDatabaseAddFanCommand); }},
        {kEditFan,
         [this] { onActiveDocument(kEditFan, runEditFanCommand, runDatabaseEditFanCommand); }},
        {kDeleteFan,
         [this] {
             // The first function serves a duct model and the second a fan database; the add-fan
             // entry above passes nullptr where no model version exists.
             onActiveDocument(kDeleteFan, runDeleteFanCommand, runDatabaseDeleteFanCommand);
         }},
        {kNotepad, onModel(kNotepad, runNotepadCommand)},
        {kExecute, [this] { executeActive(); }},
        {kUnitConversion,
         [this] {
             onActiveDocument(kUnitConversion, runUnitConversionCommand,
                              runDatabaseUnitConversionCommand);
         }},
        {kSortFans, onModel(kSortFans, [](CFlowmarDoc& doc, UiPort&) { sortFans(doc); })},
        {kDefineGraph, onModel(kDefineGraph, runGraphOptionsCommand)},
        {kNewWindow, [this] { onNewWindow(); }},
        {kCascade, [this] { m_mdi->cascadeSubWindows(); }},
        {kTile, [this] { m_mdi->tileSubWindows(); }},
        {kArrangeIcons, [this] { arrangeIcons(); }},
        {kSplit,
         [this] {
             // A duct window toggles its child frame's split and refreshes the commands; a fan
             // database view toggles its own split.
             if (CChildFrame* child = activeChildFrame()) {
                 child->toggleSplit();
                 updateCommands();
             } else if (CFanDatabase* database = activeDatabaseView()) {
                 database->toggleSplit();
             }
         }},
        {kNextWindow, [this] { m_mdi->activateNextSubWindow(); }},
        {kPreviousWindow, [this] { m_mdi->activatePreviousSubWindow(); }},
        {kNextPane,
         [this] {
             if (CChildFrame* child = activeChildFrame()) {
                 child->movePane(1);
             }
         }},
        {kPreviousPane,
         [this] {
             if (CChildFrame* child = activeChildFrame()) {
                 child->movePane(-1);
             }
         }},
        {kHelpContents, [this] { onHelpContents(); }},
        {kDesignCriteria, [this] { onDesignCriteria(); }},
        {kStudy, [this] { onStudy(); }},
        {kCompareWith, [this] { onCompareWith(); }},
        {kUncertainty, [this] { onUncertainty(); }},
        {kCalibrate, [this] { onCalibrate(); }},
        {kDesignSearch, [this] { onDesignSearch(); }},
        {kAirRequirement, [this] { onAirRequirement(); }},
        {kShadeDesignRanges,
         [this] {
             // The stored setting flips, and every open model is refreshed so the shading changes
             // at once.
             program_settings::setShadeDesignRanges(!program_settings::shadeDesignRanges());
             refreshAllModels();
         }},
        {kAbout,
         [this] {
             AboutDialog dialog(this);
             dialog.exec();
         }},
    };
    // Commands with their own menu entry get showView as the handler, replacing anything the list
    // above gave them.
    for (const CommandInfo& command : commandTable()) {
        if (command.ownMenuEntry) {
            handlers[command.id] = [this, id = command.id] { showView(id); };
        }
    }
    return handlers;
}

void CMainFrame::createCommands() {
    std::map<int, std::function<void()>> handlers = commandHandlers();
    for (const CommandInfo& command : commandTable()) {
        const QString menuText = coreText(command.menuText);
        // One action per table command. Its id goes into data, and its status tip is the menu text
        // without mnemonic markers, so "&Save" shows as "Save".
        auto* action = new QAction(commandIcon(command.id), menuText, this);
        action->setData(command.id);
        action->setShortcuts(keysOf(command.key));
        action->setStatusTip(QString(menuText).remove(QLatin1Char('&')));
        action->setCheckable(command.checkable);
        // Connected before the refresh below; Qt calls slots in connection order, so the recovery
        // copy and the command states see what the command changed.
        if (auto handler = handlers.find(command.id); handler != handlers.end()) {
            connect(action, &QAction::triggered, this, handler->second);
        }
        // After the command: whatever it changed is copied soon, and Undo names it.
        connect(action, &QAction::triggered, this, [this] {
            if (m_keeper) {
                m_keeper->documentsChanged();
            }
            updateCommands();
        });
        m_commands[command.id] = action;
        // A second, icon-less action stands in the menu, while the main action serves the
        // toolbars. updateCommands gives the entry the command's enabled and visible states.
        if (command.ownMenuEntry) {
            auto* entry = new QAction(menuText, this);
            connect(entry, &QAction::triggered, this, [this, id = command.id] { showView(id); });
            m_ownMenuEntries[command.id] = entry;
        }
    }
}

void CMainFrame::createMenus() {
    // Menu entries are command ids, with markers for a separator, the recent-file slots and the
    // window list.
    for (const MenuInfo& info : mainMenus()) {
        QMenu* menu = menuBar()->addMenu(coreText(info.title));
        for (const int id : info.entries) {
            if (id == commands::kSeparator) {
                menu->addSeparator();
            } else if (id == commands::kRecentFiles) {
                // A fixed number of hidden slots; rebuildRecentFiles shows and fills as many as
                // there are files.
                for (int i = 0; i < RecentFiles::kMaxRecentFiles; ++i) {
                    auto* action = new QAction(this);
                    action->setVisible(false);
                    connect(action, &QAction::triggered, this,
                            [this, action] { openRecentFile(action->data().toString()); });
                    m_recentFileActions.push_back(action);
                    menu->addAction(action);
                }
            } else if (id == commands::kWindowList) {
                // The open windows are listed at the menu's end, rebuilt as they come and go.
                m_windowMenu = menu;
            } else if (const auto own = m_ownMenuEntries.find(id); own != m_ownMenuEntries.end()) {
                menu->addAction(own->second);
            } else {
                // Any other id must be in the command table; at throws std::out_of_range
                // otherwise.
                menu->addAction(m_commands.at(id));
            }
        }
        // Kept with its MenuInfo so that updateCommands can hide whole menus through menuShown.
        m_menus.emplace_back(&info, menu);
    }
}

void CMainFrame::createToolBars() {
    for (const Toolbar which : {Toolbar::Duct, Toolbar::FanDatabase}) {
        QToolBar* bar = addToolBar(coreText(toolbarTitle(which)));
        // Fixed object names give each toolbar a stable identity when QMainWindow saves and
        // restores its state.
        bar->setObjectName(which == Toolbar::Duct ? QStringLiteral("ductToolBar")
                                                  : QStringLiteral("databaseToolBar"));
        for (const int id : toolbarCommands(which)) {
            if (id == commands::kSeparator) {
                bar->addSeparator();
            } else {
                bar->addAction(m_commands.at(id));
            }
        }
        m_toolBars[which] = bar;
    }
    // The fan database toolbar shows until a document decides otherwise.
    switchToolbar(Toolbar::FanDatabase);
}

void CMainFrame::createStatusBar() {
    m_datePane = new QLabel;
    m_timePane = new QLabel;
    for (QLabel* pane : {m_datePane, m_timePane}) {
        pane->setAlignment(Qt::AlignCenter);
        pane->setFrameShape(QFrame::StyledPanel);
        // addPermanentWidget reparents the labels to the status bar, which then owns them.
        statusBar()->addPermanentWidget(pane);
    }
    statusBar()->showMessage(coreText(labels::kReady));
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &CMainFrame::refreshDateAndTime);
    timer->start(kDateTimeRefreshMs);
    // Filled at once, so the panes are not empty during the first second.
    refreshDateAndTime();
}

void CMainFrame::refreshDateAndTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The re-entrant localtime_r fills the caller's struct instead of a shared static one.
    localtime_r(&now, &local);
    // %x and %X give the date and the time in the locale that initInstance set with setlocale.
    for (const auto& [pane, format] : {std::pair{m_datePane, "%x"}, std::pair{m_timePane, "%X"}}) {
        char shownText[64] = {};
        std::strftime(shownText, sizeof shownText, format, &local);
        // strftime writes in the locale's own encoding, hence fromLocal8Bit.
        const QString shown = QString::fromLocal8Bit(shownText);
        // The pane is exactly as wide as its text (plus the frame).
        pane->setFixedWidth(pane->fontMetrics().horizontalAdvance(shown) + 12);
        pane->setText(shown);
    }
}

void CMainFrame::switchToolbar(Toolbar which) {
    for (const auto& [kind, bar] : m_toolBars) {
        // Exactly one toolbar stays visible when which is among those built.
        bar->setVisible(kind == which);
    }
}

void CMainFrame::showNotAvailable(const QString& what) {
    // The notice opens a sentence: "The fan database view is not part of this version."
    QString notice = what + coreText(labels::kNotInThisVersion);
    // The label is appended to what, and what's first letter is capitalised because it now starts
    // the sentence.
    notice[0] = notice[0].toUpper();
    statusBar()->showMessage(notice, kStatusMessageMs);
}

QAction* CMainFrame::commandAction(int commandId) const {
    const auto it = m_commands.find(commandId);
    // Null for an id missing from the command table.
    return it == m_commands.end() ? nullptr : it->second;
}

// A snapshot of what commandState, menuShown and toolbarFor need. A duct view wins over a database
// view; with neither, the context keeps its default document kind.
CommandContext CMainFrame::commandContext() const {
    CommandContext context;
    const DuctView* view = activeView();
    if (view != nullptr) {
        context.document = ActiveDocument::DuctModel;
        context.activeView = view->templateId();
        context.viewCanPrint = view->canPrint();
    } else if (activeDatabaseView() != nullptr) {
        context.document = ActiveDocument::FanDatabase;
        context.activeView = templates::kFanDatabase;
        context.viewCanPrint = true;
    }
    context.toolbarShown = m_toolbarShown;
    context.statusBarShown = !statusBar()->isHidden();
    context.shadeDesignRanges = program_settings::shadeDesignRanges();
    // Counts only the open documents that hold a model.
    context.ductModelsOpen = static_cast<int>(std::ranges::count_if(
        m_documents.documents(), [](const auto& open) { return open->model != nullptr; }));
    if (const OpenDocument* open = activeOpenDocument()) {
        // The history's next steps name the commands that the Undo and Redo texts show.
        if (const HistoryStep* step = open->history.nextUndo()) {
            context.undoCommand = step->command;
        }
        if (const HistoryStep* step = open->history.nextRedo()) {
            context.redoCommand = step->command;
        }
    }
    return context;
}

void CMainFrame::updateCommands() {
    const CommandContext context = commandContext();
    for (const auto& [info, menu] : m_menus) {
        menu->menuAction()->setVisible(menuShown(*info, context));
    }
    for (const auto& [id, action] : m_commands) {
        const CommandState state = commandState(id, context);
        action->setEnabled(state.enabled);
        action->setChecked(state.checked);
        // Only Undo and Redo change their text, so that they name the step they would take back or
        // redo.
        if (id == commands::kUndo || id == commands::kRedo) {
            const QString text = coreText(commandMenuText(id, context));
            action->setText(text);
            action->setStatusTip(QString(text).remove(QLatin1Char('&')));
        }
        // With its own entry, visibility goes to that entry, so the main action keeps its
        // visibility as created while both take the enabled state.
        if (const auto own = m_ownMenuEntries.find(id); own != m_ownMenuEntries.end()) {
            own->second->setEnabled(state.enabled);
            own->second->setVisible(state.visible);
        } else {
            action->setVisible(state.visible);
        }
    }
    // The toolbar is chosen last, from the same context as the actions.
    switchToolbar(toolbarFor(context));
}

// ---- Commands that open a window

HelpWindow* CMainFrame::helpWindow() const {
    return qobject_cast<HelpWindow*>(m_helpWindow.data());
}

void CMainFrame::onHelpContents() {
    // One help window at a time: a second request brings the open one to the front.
    if (m_helpWindow != nullptr) {
        m_helpWindow->raise();
        m_helpWindow->activateWindow();
        return;
    }
    const QString guide = findUserGuide();
    // Without a user guide, the status bar tells so and no window opens.
    if (guide.isEmpty()) {
        showNotAvailable(coreText(labels::kHelpFile));
        return;
    }
    m_helpWindow = new HelpWindow(guide, this);
    m_helpWindow->show();
}

void CMainFrame::onSaveGraphAs() {
    auto* graph = qobject_cast<CGraphView*>(activeView());
    OpenDocument* open = activeOpenDocument();
    if (graph == nullptr || open == nullptr) {
        return;
    }
    const std::string title = open->plainTitle();
    // The picture is offered beside its model, named after it.
    std::filesystem::path suggested = title.substr(0, title.find('.')) + ".png";
    // A document never saved has no path, so only the bare name is suggested.
    if (!open->path.empty()) {
        suggested = open->path.parent_path() / suggested;
    }
    const auto path = m_questions->chooseSavePath(suggested.string(), labels::kGraphPictureFilter);
    QString error;
    // No path or an empty one means the question was cancelled; a message appears only when
    // writing fails.
    if (path && !path->empty() &&
        !graph->saveGraphAs(QString::fromStdString(path->string()), &error)) {
        m_port->showMessage(error.toStdString());
    }
}

void CMainFrame::onSaveTableAs() {
    OpenDocument* open = activeOpenDocument();
    const GridContent* table = nullptr;
    if (const DuctView* view = activeView()) {
        // A view may have no table, leaving table null so that nothing happens.
        table = view->tableContent();
    } else if (const CFanDatabase* database = activeDatabaseView()) {
        table = &database->grid().content();
    }
    if (table == nullptr || open == nullptr) {
        return;
    }
    const std::string title = open->plainTitle();
    const std::string stem = title.substr(0, title.find('.'));
    // The workbook is offered beside its document, named after it.
    std::filesystem::path suggested = stem + ".xlsx";
    std::vector<std::filesystem::path> inputs;
    if (!open->path.empty()) {
        suggested = open->path.parent_path() / suggested;
        inputs.push_back(open->path);
    }
    const auto path =
        m_questions->chooseSavePath(suggested.string(), compare_texts::kWorkbookFilter);
    // Cancelled: nothing is written.
    if (!path || path->empty()) {
        return;
    }
    if (const FileStatus written = writeWorkbook(*path, gridWorkbook(*table, stem), {inputs, {}});
        !written.ok()) {
        m_port->showMessage(written.error, MessageIcon::Warning);
    }
}

// ---- Recent files

void CMainFrame::followRecentFiles() {
    // The stored list is loaded before the callback is set, so loading cannot write it back.
    m_documents.recentFiles().setFiles([] {
        std::vector<std::string> files;
        const QStringList stored = QSettings(kOrganisation, coreText(labels::kProgramName))
                                       .value(kRecentFilesKey)
                                       .toStringList();
        for (const QString& file : stored) {
            files.push_back(file.toStdString());
        }
        return files;
    }());
    m_documents.recentFiles().changed = [this](const std::vector<std::string>& files) {
        storeRecentFiles(files);
    };
    rebuildRecentFiles();
}

void CMainFrame::storeRecentFiles(const std::vector<std::string>& files) {
    QStringList stored;
    for (const std::string& file : files) {
        stored << QString::fromStdString(file);
    }
    // Every change is written straight to the settings, then the menu slots are rebuilt.
    QSettings(kOrganisation, coreText(labels::kProgramName)).setValue(kRecentFilesKey, stored);
    rebuildRecentFiles();
}

void CMainFrame::rebuildRecentFiles() {
    const std::vector<std::string>& files = m_documents.recentFiles().files();
    const std::vector<std::string> shown = m_documents.recentFiles().shownNames();
    for (std::size_t i = 0; i < m_recentFileActions.size(); ++i) {
        QAction* action = m_recentFileActions[i];
        if (i < files.size()) {
            const QString file = QString::fromStdString(files[i]);
            // Slots are numbered from 1 as mnemonics, so the third file reads "&3 " followed by
            // its shown name.
            action->setText(
                QStringLiteral("&%1 %2").arg(i + 1).arg(QString::fromStdString(shown[i])));
            action->setStatusTip(file);
            action->setData(file);
            action->setVisible(true);
        } else {
            // Slots beyond the list's length are hidden.
            action->setVisible(false);
        }
    }
}

bool CMainFrame::openRecentFile(const QString& path) {
    if (openFile(path)) {
        return true;
    }
    // The open said why it failed; an entry whose file is gone would fail every time.
    if (!QFileInfo::exists(path)) {
        m_documents.recentFiles().remove(path.toStdString());
    }
    return false;
}

} // namespace flowmar
