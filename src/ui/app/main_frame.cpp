/*
 * CMainFrame is the MDI main window. It borrows a UiPort and ShellQuestions when given them, or
 * else creates and owns its own, and keeps the open documents in m_documents. m_frames maps each
 * document state to the sub-windows that show it. A document comes in through watchDocument and
 * then addView or addDatabaseView, both of which register the sub-window in showFrame. When a
 * sub-window is destroyed, frameDestroyed removes it and closes the document with its last frame.
 * The active document, view and print subject are all derived from the MDI area's current
 * sub-window, and the title, window list and commands are refreshed whenever that changes or a
 * frame goes.
 */
#include "ui/app/main_frame.h"

#include "core/commands/execute_command.h"
#include "core/commands/recorded_commands.h"
#include "core/files/file_filter.h"
#include "core/model/document_templates.h"
#include "core/model/flowmar_doc.h"
#include "core/model/string_table.h"
#include "core/model/units.h"
#include "ui/app/app_icons.h"
#include "ui/app/child_frame.h"
#include "ui/app/edit_forwarding.h"
#include "ui/app/frame_factory.h"
#include "ui/app/program_settings.h"
#include "ui/app/qt_ui_port.h"
#include "ui/app/recovery_keeper.h"
#include "ui/app/recovery_startup.h"
#include "ui/app/shell_questions.h"
#include "ui/core_text.h"
#include "ui/dialogs/design_criteria_dialog.h"
#include "ui/dialogs/help_window.h"
#include "ui/dialogs/splash_window.h"
#include "ui/dialogs/study_dialog.h"
#include "ui/views/duct_view.h"
#include "ui/views/fan_database_view.h"
#include "ui/views/graph_view.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>
#include <QUrl>

namespace flowmar {

namespace {

QString programName() {
    return coreText(labels::kProgramName);
}

// The frame's caption without its document: what the window list numbers.
const char* const kPlainCaption = "flowmarPlainCaption";

// An unknown template id gives an empty title.
QString templateTitle(int templateId) {
    const DocumentTemplate* t = findTemplate(templateId);
    return t == nullptr ? QString()
                        : coreText(templateField(t->templateString, TemplateField::WindowTitle));
}

} // namespace

// A null port or questions pointer makes the frame build and own its own; a given one is only
// borrowed. m_port and m_questions read the owned objects, and m_documents and m_printing use
// *m_port. m_printing gets a lambda, so each print asks for the active subject at that moment.
CMainFrame::CMainFrame(UiPort* port, ShellQuestions* questions)
    : m_ownPort(port != nullptr
                    ? nullptr
                    : std::make_unique<QtUiPort>(
                          this, [this](const QString& what) { showNotAvailable(what); })),
      m_ownQuestions(questions != nullptr ? nullptr : std::make_unique<DialogShellQuestions>(this)),
      m_port(port != nullptr ? port : m_ownPort.get()),
      m_questions(questions != nullptr ? questions : m_ownQuestions.get()), m_documents(*m_port),
      m_mdi(new QMdiArea), m_printing([this] { return activePrintSubject(); }, *m_port, this) {
    setWindowIcon(applicationIcon());
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdi);
    // Switching sub-windows changes the active document, so the commands and title follow it.
    connect(m_mdi, &QMdiArea::subWindowActivated, this, [this] {
        updateCommands();
        updateTitle();
    });
    // Every focus change in the application passes the newly focused widget to followEditTarget.
    connect(qApp, &QApplication::focusChanged, this,
            [](QWidget*, QWidget* now) { followEditTarget(now); });
    createCommands();
    createMenus();
    createToolBars();
    createStatusBar();
    SplashWindow::showSplash(this);
    // Accepting drops lets files dragged onto the window reach dragEnterEvent and dropEvent.
    setAcceptDrops(true);
    followRecentFiles();
    updateCommands();
    updateTitle();
    resize(1100, 760);
}

CMainFrame::~CMainFrame() {
    // The views refer to their documents, and the frames tell this window when they go: let the
    // frames go first, without telling, while the documents still exist. Frames already closed
    // but not yet deleted are among them.
    for (const auto& [document, frames] : m_frames) {
        for (QMdiSubWindow* frame : frames.frames) {
            // Disconnecting keeps destroyed from reaching frameDestroyed, which would otherwise
            // erase entries and close documents during teardown.
            frame->disconnect(this);
            frame->removeEventFilter(this);
        }
    }
    // Deleting the MDI area in the body destroys the sub-windows while m_documents still holds
    // their documents.
    delete m_mdi;
}

// ---- The title and the Window menu

void CMainFrame::updateTitle() {
    const OpenDocument* open = activeOpenDocument();
    setWindowTitle(open == nullptr ? programName()
                                   : programName() + QStringLiteral(" - ") +
                                         QString::fromStdString(open->state().title()));
    // The window list is rebuilt with the title because its entries include the documents' titles.
    rebuildWindowList();
}

CChildFrame* CMainFrame::activeChildFrame() const {
    QMdiSubWindow* sub = m_mdi->currentSubWindow();
    return sub == nullptr ? nullptr : qobject_cast<CChildFrame*>(sub->widget());
}

void CMainFrame::rebuildWindowList() {
    // Old entries are deleted and made again from the current sub-window list on each rebuild.
    for (QAction* action : m_windowListActions) {
        delete action;
    }
    m_windowListActions.clear();
    // Before the Window menu exists, only the clearing happens.
    if (m_windowMenu == nullptr) {
        return;
    }
    int number = 0;
    for (QMdiSubWindow* sub : m_mdi->subWindowList()) {
        const DocumentState* state = nullptr;
        // Duct frames and fan database views both map back to their document state, to find its
        // OpenDocument.
        if (const auto* child = qobject_cast<CChildFrame*>(sub->widget())) {
            state = &child->document();
        } else if (const auto* database = qobject_cast<CFanDatabase*>(sub->widget())) {
            state = &database->document();
        }
        const OpenDocument* open = state == nullptr ? nullptr : m_documents.find(state);
        if (open == nullptr) {
            continue; // a frame on its way out
        }
        auto* action = new QAction(
            coreText(windowListText(++number, sub->property(kPlainCaption).toString().toStdString(),
                                    open->plainTitle())),
            m_windowMenu);
        action->setCheckable(true);
        action->setChecked(sub == m_mdi->currentSubWindow());
        connect(action, &QAction::triggered, this, [this, sub] {
            // A minimised window is restored first, so choosing it from the list shows it.
            if (sub->isMinimized()) {
                sub->showNormal();
            }
            m_mdi->setActiveSubWindow(sub);
        });
        m_windowMenu->addAction(action);
        m_windowListActions.push_back(action);
    }
}

void CMainFrame::arrangeIcons() {
    // Minimised windows line up along the bottom of the area, left to right.
    int x = 0;
    // With two minimised windows 160 wide, the first goes at x 0 and the second at x 160, each
    // with its bottom on the viewport's bottom.
    for (QMdiSubWindow* sub : m_mdi->subWindowList()) {
        if (sub->isMinimized()) {
            sub->move(x, m_mdi->viewport()->height() - sub->height());
            x += sub->width();
        }
    }
}

// ---- Documents and their frames

CFlowmarDoc* CMainFrame::activeDocument() const {
    const DuctView* view = activeView();
    return view == nullptr ? nullptr : &view->document();
}

DuctView* CMainFrame::activeView() const {
    // The current frame counts even while another window has the focus.
    QMdiSubWindow* sub = m_mdi->currentSubWindow();
    if (sub == nullptr) {
        return nullptr;
    }
    const auto* frame = qobject_cast<CChildFrame*>(sub->widget());
    if (frame == nullptr) {
        return nullptr;
    }
    // A frame whose document has already gone (it is being destroyed) has no active view.
    DuctView* view = frame->view();
    return m_frames.contains(&view->document()) ? view : nullptr;
}

CFanDatabase* CMainFrame::activeDatabaseView() const {
    QMdiSubWindow* sub = m_mdi->currentSubWindow();
    auto* view = sub == nullptr ? nullptr : qobject_cast<CFanDatabase*>(sub->widget());
    // A view whose database has already gone (it is being destroyed) is not active.
    return view != nullptr && m_frames.contains(&view->document()) ? view : nullptr;
}

OpenDocument* CMainFrame::activeOpenDocument() const {
    // A duct view is checked before a database view, since the current sub-window holds one or the
    // other.
    if (const CFlowmarDoc* doc = activeDocument()) {
        return m_documents.find(doc);
    }
    const CFanDatabase* database = activeDatabaseView();
    return database == nullptr ? nullptr : m_documents.find(&database->document());
}

void CMainFrame::showCaption(QMdiSubWindow* sub, const DocumentState& document) {
    sub->setWindowTitle(coreText(
        frameCaption(sub->property(kPlainCaption).toString().toStdString(), document.title())));
}

const std::vector<QMdiSubWindow*>& CMainFrame::framesOf(const DocumentState* document) const {
    // The static empty vector lets callers hold a reference even for a document with no entry.
    static const std::vector<QMdiSubWindow*> none;
    const auto it = m_frames.find(document);
    return it == m_frames.end() ? none : it->second.frames;
}

void CMainFrame::watchDocument(OpenDocument& document) {
    // operator[] makes the entry if it is missing, so a watched document has an entry before its
    // first frame.
    Frames& frames = m_frames[&document.state()];
    const DocumentState* state = &document.state();
    // The subscription is kept in the document's entry, which is erased with its last frame.
    frames.titleWatch = document.state().observers().subscribe([this, state](DocumentEvent event) {
        if (event == DocumentEvent::TitleChanged) {
            for (QMdiSubWindow* sub : framesOf(state)) {
                showCaption(sub, *state);
            }
            updateTitle();
        }
    });
    // Recovery copies are tracked only after keepRecoveryCopies has made the keeper.
    if (m_keeper) {
        m_keeper->track(document);
    }
}

QMdiSubWindow* CMainFrame::addView(OpenDocument& document, int templateId) {
    // When no frame can be made for the template, nullptr is returned; the document stays watched.
    CChildFrame* frame = createChildFrame(templateId, *document.model);
    if (frame == nullptr) {
        return nullptr;
    }
    QMdiSubWindow* sub = showFrame(frame, document, templateId);
    // Every pane of a multi-pane frame is connected: a refresh updates the commands, and a request
    // for another view goes through showView.
    for (DuctView* view : frame->views()) {
        connect(view, &DuctView::refreshed, this, &CMainFrame::updateCommands);
        connect(view, &DuctView::viewRequested, this, [this](int id) { showView(id); });
    }
    return sub;
}

QMdiSubWindow* CMainFrame::addDatabaseView(OpenDocument& document) {
    auto* view = new CFanDatabase(*document.database);
    connect(view, &CFanDatabase::refreshed, this, &CMainFrame::updateCommands);
    return showFrame(view, document, templates::kFanDatabase);
}

QMdiSubWindow* CMainFrame::showFrame(QWidget* frame, OpenDocument& document, int templateId) {
    QMdiSubWindow* sub = m_mdi->addSubWindow(frame);
    // A closed sub-window deletes itself, which emits destroyed and so reaches frameDestroyed.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // The plain caption is kept on the sub-window so its caption and the window list can be
    // rebuilt whenever the document's title changes.
    sub->setProperty(kPlainCaption, templateTitle(templateId));
    showCaption(sub, document.state());
    sub->setWindowIcon(applicationIcon());
    // The filter lets eventFilter see the close and ask about saving first.
    sub->installEventFilter(this);
    const DocumentState* state = &document.state();
    // A model's first view fills the main window; later ones show their whole form where the
    // main window has room for it.
    const bool firstView = framesOf(state).empty();
    // firstView must be read before this push, or every frame would see a non-empty list.
    m_frames[state].frames.push_back(sub);
    // destroyed fires after the sub-window's own destructor has run, so frameDestroyed uses the
    // captured pointers only as keys.
    connect(sub, &QObject::destroyed, this, [this, state, sub] { frameDestroyed(state, sub); });
    if (firstView) {
        sub->showMaximized();
    } else if (auto* child = qobject_cast<CChildFrame*>(frame)) {
        // A form knows its whole size once it is shown and its boxes have fitted their texts.
        sub->show();
        QMetaObject::invokeMethod(
            sub,
            [this, sub, child] {
                // A window maximised or minimised meanwhile keeps the size it was given.
                if (sub->isMaximized() || sub->isMinimized()) {
                    return;
                }
                // decoration is the frame around the form: a 620x430 sub-window around a 600x400
                // child gives 20x30, so a form whose whole size is 800x600 asks for 820x630, cut
                // down to the viewport.
                const QSize decoration = sub->size() - child->size();
                sub->resize((child->wholeSize() + decoration).boundedTo(m_mdi->viewport()->size()));
            },
            Qt::QueuedConnection);
    } else {
        // Frames that are not forms take their size hint, cut down to the viewport.
        sub->resize(frame->sizeHint().boundedTo(m_mdi->viewport()->size()));
        sub->show();
    }
    m_mdi->setActiveSubWindow(sub);
    return sub;
}

void CMainFrame::frameDestroyed(const DocumentState* document, QMdiSubWindow* frame) {
    // The frame is on its way out: it no longer counts among the document's views, and the
    // document goes with its last one.
    if (const auto it = m_frames.find(document); it != m_frames.end()) {
        std::erase(it->second.frames, frame);
        if (it->second.frames.empty()) {
            m_frames.erase(it);
            if (m_keeper) {
                // The keeper forgets the state before m_documents closes the document it names.
                m_keeper->forget(document);
            }
            m_documents.close(document);
        }
    }
    // The frame going is still the current one until its destruction ends: look at the commands
    // once it has gone.
    QMetaObject::invokeMethod(
        this,
        [this] {
            updateCommands();
            updateTitle();
        },
        Qt::QueuedConnection);
}

// adopt is the callback used when documents are opened, made from a model or restored from
// recovery: a database gets its list view, a model its summary of input.
void CMainFrame::adopt(OpenDocument& document) {
    watchDocument(document);
    if (document.database) {
        addDatabaseView(document);
    } else {
        addView(document, templates::kSummaryOfInput);
    }
}

bool CMainFrame::newDuctModel() {
    OpenDocument& added = m_documents.newDuctModel();
    watchDocument(added);
    return addView(added, templates::kSummaryOfInput) != nullptr;
}

bool CMainFrame::openAsNewModel(const CFlowmarDoc& model) {
    // m_documents calls adopt for each document it makes; the commands are updated whether or not
    // one was made.
    const OpenDocuments::Opened opened =
        m_documents.newDuctModelFrom(model, [this](OpenDocument& document) { adopt(document); });
    updateCommands();
    return opened.document != nullptr;
}

bool CMainFrame::newFanDatabase() {
    OpenDocument& added = m_documents.newFanDatabase();
    watchDocument(added);
    return addDatabaseView(added) != nullptr;
}

bool CMainFrame::saveActive() {
    OpenDocument* open = activeOpenDocument();
    return open != nullptr && m_documents.save(*open, *m_questions);
}

bool CMainFrame::saveActiveAs() {
    OpenDocument* open = activeOpenDocument();
    return open != nullptr && m_documents.saveAs(*open, *m_questions);
}

void CMainFrame::onNew() {
    const std::optional<int> kind = m_questions->chooseNewDocument();
    // kind holds the chosen template; nullopt means cancelled, and any kind other than the fan
    // database makes a duct model.
    if (kind == templates::kFanDatabase) {
        newFanDatabase();
    } else if (kind) {
        newDuctModel();
    }
}

bool CMainFrame::openFile(const QString& path) {
    const std::filesystem::path file = path.toStdString();
    // A file already open is not read again: its first frame is activated, and true is returned
    // even when it has no frame.
    if (OpenDocument* open = m_documents.findFile(file)) {
        if (const auto& frames = framesOf(&open->state()); !frames.empty()) {
            m_mdi->setActiveSubWindow(frames.front());
        }
        return true;
    }
    const OpenDocuments::Opened opened =
        m_documents.open(file, [this](OpenDocument& document) { adopt(document); });
    updateCommands();
    return opened.document != nullptr;
}

bool CMainFrame::closeActiveDocument() {
    OpenDocument* open = activeOpenDocument();
    if (open == nullptr || !m_documents.maybeSave(*open, *m_questions)) {
        return false;
    }
    // Deleting the frames at once lets the document go with its last view.
    const std::vector<QMdiSubWindow*> frames = framesOf(&open->state());
    for (QMdiSubWindow* frame : frames) {
        // Deleting skips the close event, so eventFilter does not ask about saving a second time.
        delete frame;
    }
    return true;
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    // During closeEvent's closeAllSubWindows the check is skipped, since every document was
    // already asked.
    if (event->type() == QEvent::Close && !m_closingAll) {
        auto* sub = qobject_cast<QMdiSubWindow*>(watched);
        const auto* frame = sub != nullptr ? qobject_cast<CChildFrame*>(sub->widget()) : nullptr;
        const auto* database =
            sub != nullptr ? qobject_cast<CFanDatabase*>(sub->widget()) : nullptr;
        const DocumentState* doc = frame != nullptr
                                       ? static_cast<const DocumentState*>(&frame->document())
                                   : database != nullptr ? &database->document()
                                                         : nullptr;
        if (doc != nullptr) {
            OpenDocument* open = m_documents.find(doc);
            // Closing the last view of a model closes the model: ask to save it first.
            if (open != nullptr && framesOf(doc).size() == 1 &&
                !m_documents.maybeSave(*open, *m_questions)) {
                // Ignoring the event and returning true keeps the frame open, and nothing else
                // sees the close.
                event->ignore();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // Documents are asked in turn; the first refusal cancels the whole close, and later documents
    // are not asked.
    for (const auto& open : m_documents.documents()) {
        if (!m_documents.maybeSave(*open, *m_questions)) {
            event->ignore();
            return;
        }
    }
    m_closingAll = true;
    m_mdi->closeAllSubWindows();
    m_closingAll = false;
    event->accept();
}

// ---- Views and printing

bool CMainFrame::showView(int templateId) {
    OpenDocument* open = activeOpenDocument();
    if (open == nullptr || !open->model) {
        return false;
    }
    // An existing frame whose main view has the template is activated rather than a second one
    // opened.
    for (QMdiSubWindow* frame : framesOf(&open->state())) {
        const auto* child = qobject_cast<CChildFrame*>(frame->widget());
        if (child != nullptr && child->view()->templateId() == templateId) {
            if (frame->isMinimized()) {
                frame->showNormal();
            }
            m_mdi->setActiveSubWindow(frame);
            return true;
        }
    }
    return addView(*open, templateId) != nullptr;
}

bool CMainFrame::printActive(const QString& pdfPath, int templateId) {
    // A templateId of 0 prints whatever is active; any other first shows or activates that
    // template's view, and fails when no view can be shown.
    if (templateId != 0 && !showView(templateId)) {
        return false;
    }
    PrintSubject subject = activePrintSubject();
    // A frame of several panes prints the pane that stands for the template named.
    if (const auto* sub = m_mdi->currentSubWindow(); subject.view != nullptr && templateId != 0) {
        // The cast holds because subject.view is set only when activeView found a CChildFrame in
        // the current sub-window.
        subject.view = qobject_cast<CChildFrame*>(sub->widget())->templateView();
    }
    return m_printing.print(subject, pdfPath);
}

PrintSubject CMainFrame::activePrintSubject() const {
    PrintSubject subject;
    // A database view takes priority, and view then stays null.
    subject.database = activeDatabaseView();
    if (subject.database == nullptr) {
        subject.view = activeView();
    }
    if (const OpenDocument* open = activeOpenDocument()) {
        subject.file = open->path;
        subject.documentName = open->plainTitle();
    }
    return subject;
}

// ---- Commands

void CMainFrame::onOpen() {
    const QString path = m_questions->chooseOpenPath(coreText(openFileFilter()));
    if (!path.isEmpty()) {
        openFile(path);
    }
}

bool CMainFrame::executeActive() {
    OpenDocument* open = activeOpenDocument();
    // executeAsCommand's result is tested as a bool; the commands are updated even when nothing
    // was solved.
    const bool solved =
        open != nullptr && open->model && static_cast<bool>(executeAsCommand(*open, *m_port));
    updateCommands();
    return solved;
}

void CMainFrame::onActiveModel(int id, const std::function<void(CFlowmarDoc&, UiPort&)>& command) {
    onActiveDocument(id, command, nullptr);
}

void CMainFrame::onActiveDocument(
    int id, const std::function<void(CFlowmarDoc&, UiPort&)>& modelCommand,
    const std::function<void(CFanDatabaseDoc&, UiPort&)>& databaseCommand) {
    OpenDocument* open = activeOpenDocument();
    if (open == nullptr) {
        return;
    }
    // A model runs the model command and a database runs the database command; a null command, or
    // a document of the other kind, does nothing.
    if (open->model && modelCommand) {
        runAsCommand(*open, commandName(id), [&] { modelCommand(*open->model, *m_port); });
    } else if (open->database && databaseCommand) {
        runAsCommand(*open, commandName(id), [&] { databaseCommand(*open->database, *m_port); });
    }
}

void CMainFrame::onUndo(bool redo) {
    // An edit widget that can undo or redo takes the step first; only otherwise does the
    // document's command history move.
    if (editTargetCanUndo(redo)) {
        forwardToFocus(redo ? "redo" : "undo");
        return;
    }
    if (OpenDocument* open = activeOpenDocument()) {
        if (redo) {
            redoNextCommand(*open);
        } else {
            undoLastCommand(*open);
        }
    }
}

void CMainFrame::onNewWindow() {
    // A new window on a database opens another list view; on a model, another view of the active
    // view's template.
    if (const CFanDatabase* database = activeDatabaseView()) {
        if (OpenDocument* open = m_documents.find(&database->document())) {
            addDatabaseView(*open);
        }
        return;
    }
    const DuctView* view = activeView();
    if (OpenDocument* open = view == nullptr ? nullptr : m_documents.find(&view->document())) {
        addView(*open, view->templateId());
    }
}

// ---- Dropped files and recovery

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
    }
}

void CMainFrame::dropEvent(QDropEvent* event) {
    // Each local file is opened in turn; other URLs are skipped, and the drop is accepted in any
    // case.
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile()) {
            openFile(url.toLocalFile());
        }
    }
    event->acceptProposedAction();
}

void CMainFrame::keepRecoveryCopies(const QString& folder) {
    // The keeper's status messages show in the status bar for kStatusMessageMs.
    m_keeper = startKeepingRecoveryCopies(folder, m_documents, *statusBar(), kStatusMessageMs);
}

int CMainFrame::offerRecovery() {
    // Before keepRecoveryCopies has run, nothing is offered and 0 is returned.
    if (!m_keeper) {
        return 0;
    }
    const std::vector<OpenDocument*> restored = offerRecoveryCopies(
        *m_keeper, m_documents, this, [this](OpenDocument& document) { adopt(document); });
    updateCommands();
    return static_cast<int>(restored.size());
}

void CMainFrame::refreshAllModels() {
    // Design criteria are program-wide, so every model updates its views, not just the active one;
    // databases are left alone.
    for (const auto& open : m_documents.documents()) {
        if (open->model) {
            open->model->updateAllViews();
        }
    }
    updateCommands();
}

} // namespace flowmar
