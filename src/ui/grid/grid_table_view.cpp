/*
 * Turns a GridModel into the grid's on-screen table and gives the grid its keyboard. Model index
 * (r, c) is content cell (r + 1, c + 1), so every entry built here adds one to both. Content row 0
 * and column 0 appear as Qt's header views, and cell (0, 0) is painted onto the view's corner
 * button. While no editor is open, copy, paste, Delete, undo and redo are taken from window
 * shortcuts and handled in keyPressEvent; paste and Delete go to GridModel::enterTexts as one
 * batch. Tab and Shift+Tab leave the grid at its last and first cell.
 */
#include "ui/grid/grid_table_view.h"

#include "ui/grid/grid_cell_delegate.h"
#include "ui/grid/grid_model.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QUndoStack>

#include <algorithm>
#include <string>
#include <vector>

namespace flowmar {

namespace {

// Pixels added to the corner text's width when the header column is sized to fit it.
constexpr int kHeaderTextMargin = 12;

// The keys keyPressEvent handles itself outside editing; a key added there must be added here too,
// or a window shortcut bound to it takes the key press first.
bool isGridKey(const QKeyEvent* key) {
    return key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste) ||
           key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
           key->matches(QKeySequence::Delete);
}

// The rows and cells of a text copied from a spreadsheet: a tab between cells, a newline (or a
// carriage return and newline) after each row, the last one optional.
std::vector<QStringList> cellsOf(const QString& text) {
    // Splitting on newline alone leaves a carriage return on each line, which the loop chops. A
    // trailing newline gives an empty last element, dropped here, so "1\t2\r\n3\t4\r\n" becomes
    // ["1","2"], ["3","4"]. A lone empty text keeps its one empty line and gives one empty cell.
    QStringList lines = text.split(u'\n');
    if (lines.size() > 1 && lines.back().isEmpty()) {
        lines.removeLast();
    }
    std::vector<QStringList> rows;
    for (QString& line : lines) {
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        rows.push_back(line.split(u'\t'));
    }
    return rows;
}

} // namespace

GridTableView::GridTableView(GridModel& model, QUndoStack& undoStack, QWidget* parent)
    : QTableView(parent), m_model(model), m_undoStack(undoStack) {
    setModel(&model);
    setItemDelegate(new GridCellDelegate(this));
    // Any key typed over a selected cell opens its editor, as a spreadsheet does.
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed | SelectedClicked);
    setSelectionMode(ContiguousSelection);
    setWordWrap(false);
    setTabKeyNavigation(true);

    // Columns can be dragged or set as narrow as 8 pixels.
    horizontalHeader()->setMinimumSectionSize(8);
    // Rows cannot be resized by dragging; every row is one line of the view's font plus 6 pixels
    // high.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);

    // The corner button is looked up among the view's direct children and watched so that
    // eventFilter can paint cell (0, 0) on it; when none is found, the corner keeps Qt's own
    // drawing.
    m_corner = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (m_corner) {
        m_corner->installEventFilter(this);
    }
    // The header column's width depends on the corner text and on the widest row number, so it is
    // refitted when either changes or rows come and go. The corner is repainted because its text
    // is drawn here, not by Qt.
    connect(&model, &GridModel::cornerChanged, this, [this] {
        fitHeaderColumn();
        if (m_corner) {
            m_corner->update();
        }
    });
    connect(&model, &GridModel::headerDataChanged, this, [this](Qt::Orientation orientation) {
        if (orientation == Qt::Vertical) {
            fitHeaderColumn();
        }
    });
    connect(&model, &GridModel::rowsInserted, this, [this] { fitHeaderColumn(); });
    connect(&model, &GridModel::rowsRemoved, this, [this] { fitHeaderColumn(); });
    fitHeaderColumn();
}

void GridTableView::commitOpenEditor() {
    // The current index holds the editor widget only while a cell is being edited; commitData
    // writes the editor's text through the delegate and leaves it open.
    if (state() != EditingState) {
        return;
    }
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
    }
}

void GridTableView::discardOpenEditor() {
    if (state() != EditingState) {
        return;
    }
    if (QWidget* editor = indexWidget(currentIndex())) {
        // Goes through this class's closeEditor, which with NoHint just closes, so nothing is
        // committed and the current cell does not move.
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void GridTableView::setHeaderColumnWidth(int width) {
    // Every negative width becomes -1, the fit-to-texts mark that fitHeaderColumn tests.
    m_headerColumnWidth = std::max(width, -1);
    fitHeaderColumn();
}

int GridTableView::headerColumnWidth() const {
    // As the table view lays out its header, before it has been shown too.
    const QHeaderView* header = verticalHeader();
    // A fixed width shows as the header's equal minimum and maximum; otherwise it is the row
    // numbers' size hint, raised to the minimum that the corner text set.
    return std::min(std::max(header->minimumWidth(), header->sizeHint().width()),
                    header->maximumWidth());
}

void GridTableView::fitHeaderColumn() {
    if (m_headerColumnWidth >= 0) {
        verticalHeader()->setFixedWidth(m_headerColumnWidth);
    } else {
        const QString corner = QString::fromStdString(m_model.content().shownText(0, 0));
        // setFixedWidth also pinned the maximum, so the maximum is released before fitting again.
        // The minimum makes room for the corner text; the header's own size hint covers the row
        // numbers.
        verticalHeader()->setMaximumWidth(QWIDGETSIZE_MAX);
        verticalHeader()->setMinimumWidth(
            corner.isEmpty() ? 0 : fontMetrics().horizontalAdvance(corner) + kHeaderTextMargin);
    }
    // Re-lays out the headers and viewport so that a new header width shows at once.
    updateGeometries();
}

QString GridTableView::selectedText() const {
    // Copies the bounding rectangle of the selection row by row, with every row ending in a
    // newline, the last one included. For cells a, b over c, d the text is "a\tb\nc\td\n". Values
    // come as valueText gives them: numbers at full precision, not as shown.
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty()) {
        return {};
    }
    int top = selected.front().row();
    int bottom = top;
    int left = selected.front().column();
    int right = left;
    for (const QModelIndex& index : selected) {
        top = std::min(top, index.row());
        bottom = std::max(bottom, index.row());
        left = std::min(left, index.column());
        right = std::max(right, index.column());
    }
    QString text;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            if (column > left) {
                text += u'\t';
            }
            text += QString::fromStdString(m_model.content().valueText(row + 1, column + 1));
        }
        text += u'\n';
    }
    return text;
}

void GridTableView::pasteText(const QString& text) {
    const std::vector<QStringList> rows = cellsOf(text);
    std::vector<GridEntry> entries;
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    // One copied value with several cells selected fills them all. Otherwise the block is laid out
    // rightwards and down from the current cell, and with no current cell nothing is entered. Both
    // cases end in a single enterTexts call.
    if (rows.size() == 1 && rows.front().size() == 1 && selected.size() > 1) {
        for (const QModelIndex& index : selected) {
            entries.push_back(
                {index.row() + 1, index.column() + 1, rows.front().front().toStdString()});
        }
    } else if (const QModelIndex start = currentIndex(); start.isValid()) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            for (qsizetype j = 0; j < rows[i].size(); ++j) {
                entries.push_back({start.row() + 1 + int(i), start.column() + 1 + int(j),
                                   rows[i][j].toStdString()});
            }
        }
    }
    m_model.enterTexts(entries);
}

void GridTableView::clearSelectedCells() {
    std::vector<GridEntry> entries;
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        entries.push_back({index.row() + 1, index.column() + 1, std::string()});
    }
    m_model.enterTexts(entries);
}

bool GridTableView::event(QEvent* event) {
    // The grid's own keys win over a window's shortcuts while the grid has the focus, as they do
    // in a line edit.
    if (event->type() == QEvent::ShortcutOverride && state() != EditingState &&
        isGridKey(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QTableView::event(event);
}

bool GridTableView::atEdge(bool next) const {
    const QModelIndex current = currentIndex();
    const int rows = model()->rowCount();
    const int columns = model()->columnCount();
    // With no current cell or an empty grid there is no cell to move to, so Tab leaves.
    if (!current.isValid() || rows == 0 || columns == 0) {
        return true;
    }
    // In a 3 by 2 model, Tab leaves at index (2, 1) and Shift+Tab at (0, 0).
    return next ? current.row() == rows - 1 && current.column() == columns - 1
                : current.row() == 0 && current.column() == 0;
}

bool GridTableView::focusNextPrevChild(bool next) {
    if (atEdge(next)) {
        // QWidget's version moves the focus along the window's tab chain, bypassing QTableView's
        // move to the neighbouring cell.
        return QWidget::focusNextPrevChild(next);
    }
    return QTableView::focusNextPrevChild(next);
}

void GridTableView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // At the edge, closing with NoHint stops the view from opening an editor on another cell; the
    // focus is then moved out of the grid explicitly.
    const bool leaving = (hint == QAbstractItemDelegate::EditNextItem && atEdge(true)) ||
                         (hint == QAbstractItemDelegate::EditPreviousItem && atEdge(false));
    if (!leaving) {
        QTableView::closeEditor(editor, hint);
        return;
    }
    // The typed value is handed in as Tab always does; then the focus moves on, out of the grid.
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    QWidget::focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
}

void GridTableView::keyPressEvent(QKeyEvent* event) {
    // Ctrl+Tab and Ctrl+PgUp/PgDn belong to the sheet around the grid: they turn its pages.
    const bool pageKey = (event->modifiers() & Qt::ControlModifier) != 0 &&
                         (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab ||
                          event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown);
    if (pageKey) {
        // An ignored key event goes on to the parent widgets, which is how these keys reach the
        // sheet.
        event->ignore();
        return;
    }
    // While editing, every key takes the table view's normal path to the editor; outside editing,
    // the clipboard, Delete and undo keys act on whole cells.
    if (state() == EditingState) {
        QTableView::keyPressEvent(event);
    } else if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(selectedText());
    } else if (event->matches(QKeySequence::Paste)) {
        pasteText(QApplication::clipboard()->text());
    } else if (event->matches(QKeySequence::Delete)) {
        clearSelectedCells();
    } else if (event->matches(QKeySequence::Undo)) {
        // Undo and redo act on the stack given at construction, not on the model.
        m_undoStack.undo();
    } else if (event->matches(QKeySequence::Redo)) {
        m_undoStack.redo();
    } else {
        QTableView::keyPressEvent(event);
    }
}

bool GridTableView::eventFilter(QObject* watched, QEvent* event) {
    // Qt's corner button draws an empty header section; the grid's corner shows cell (0, 0).
    if (watched == m_corner && event->type() == QEvent::Paint) {
        // Draws the corner as one whole header section, sunken while pressed, with cell (0, 0)'s
        // alignment or centred. Returning true keeps the button's own empty drawing from running.
        const GridCell& corner = m_model.content().cell(0, 0);
        QStyleOptionHeader option;
        option.initFrom(m_corner);
        option.state = QStyle::State_None;
        if (m_corner->isEnabled()) {
            option.state |= QStyle::State_Enabled;
        }
        if (m_corner->isDown()) {
            option.state |= QStyle::State_Sunken;
        }
        option.rect = m_corner->rect();
        option.position = QStyleOptionHeader::OnlyOneSection;
        option.text = QString::fromStdString(m_model.content().shownText(0, 0));
        option.textAlignment = GridModel::alignmentFlags(corner, GridAlignment::Centre);
        QPainter painter(m_corner);
        m_corner->style()->drawControl(QStyle::CE_Header, &option, &painter, m_corner);
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

} // namespace flowmar
