/*
 * Wraps a GridModel and a GridTableView, which share the control's undo stack, into one widget.
 * Rows and columns are counted from 1 as in GridContent, with row 0 and column 0 the headers, and
 * are shifted by one to reach the view's zero-based indices. Widths are kept in content units and
 * turned into pixels by pixelsPerUnit. Header drags are written back to the model, and setContent
 * reapplies the content's widths to the view. content() commits any open editor before reading,
 * and a refused drop-down entry becomes entryRefused with the content's reason.
 */
#include "ui/grid/grid_control.h"

#include "ui/grid/grid_cell_delegate.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_table_view.h"

#include <QHeaderView>
#include <QLayout>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace flowmar {

namespace {

// As many rows as a dialog's grid usually shows without scrolling (the curve editor's 15 points).
constexpr int kRowsInSizeHint = 15;

QString qtText(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

GridControl::GridControl(QWidget* parent)
    : QWidget(parent), m_model(new GridModel(m_undoStack, this)),
      m_view(new GridTableView(*m_model, m_undoStack, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setFocusProxy(m_view);
    m_view->horizontalHeader()->setDefaultSectionSize(
        qRound(GridContent::kDefaultColumnWidth * pixelsPerUnit()));
    // A person's drag of a column's edge is a width the content keeps (printing reads it there).
    connect(m_view->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int section, int, int pixels) {
                // The section is zero-based, so +1 gives the content's column. Pixels are turned
                // back into units; for example, 130 pixels at 1.5 pixels per unit stores 87.
                m_model->setColumnWidth(section + 1, qRound(pixels / pixelsPerUnit()));
            });
    if (auto* delegate = qobject_cast<GridCellDelegate*>(m_view->itemDelegate())) {
        connect(delegate, &GridCellDelegate::choiceRefused, this,
                [this](const QModelIndex& index, const QString& typed) {
                    // The delegate's index is zero-based; adding one gives the content numbering
                    // that choiceRefusal expects.
                    const int row = index.row() + 1;
                    const int column = index.column() + 1;
                    emit entryRefused(
                        row, column,
                        qtText(m_model->content().choiceRefusal(row, column, typed.toStdString())));
                });
    }
}

GridControl::~GridControl() {
    // The view and the model refer to the undo stack, a member that goes before the children.
    delete m_view;
    delete m_model;
}

// Puts a new grid in the placeholder's place, copying its name, size policy, minimum size,
// geometry and visibility. The layout item that replaceWidget returns is deleted, then the
// placeholder. A null placeholder gives null.
GridControl* GridControl::attach(QWidget* placeholder) {
    if (!placeholder) {
        return nullptr;
    }
    QWidget* parent = placeholder->parentWidget();
    auto* grid = new GridControl(parent);
    grid->setObjectName(placeholder->objectName());
    grid->setSizePolicy(placeholder->sizePolicy());
    grid->setMinimumSize(placeholder->minimumSize());
    grid->setGeometry(placeholder->geometry());
    if (parent && parent->layout()) {
        delete parent->layout()->replaceWidget(placeholder, grid);
    }
    grid->setVisible(!placeholder->isHidden());
    delete placeholder;
    return grid;
}

const GridContent& GridControl::content() const {
    // A value still being typed in an open editor is committed first, so it is part of what is
    // read.
    m_view->commitOpenEditor();
    return m_model->content();
}

void GridControl::setContent(const GridContent& content) {
    m_model->setContent(content);
    // The view has set its sections back to the default size; the widths are the content's.
    for (int column = 0; column <= content.columnCount(); ++column) {
        showColumnWidth(column, content.columnWidth(column));
    }
}

void GridControl::setRowCount(int rows) {
    m_model->setGridRowCount(rows);
}

int GridControl::rowCount() const {
    return m_model->gridRowCount();
}

void GridControl::setColumnCount(int columns) {
    m_model->setGridColumnCount(columns);
}

int GridControl::columnCount() const {
    return m_model->gridColumnCount();
}

void GridControl::setHeaderText(int column, const QString& text) {
    // A header's text is the value of row 0 in that column.
    applyStyle(0, column, 0, column, GridStyle().setValue(text.toStdString()));
}

bool GridControl::applyStyle(int top, int left, int bottom, int right, const GridStyle& style) {
    return m_model->applyStyle(top, left, bottom, right, style);
}

bool GridControl::setValue(int row, int column, const QString& text) {
    return applyStyle(row, column, row, column, GridStyle().setValue(text.toStdString()));
}

bool GridControl::setValue(int row, int column, double number) {
    return applyStyle(row, column, row, column, GridStyle().setValue(number));
}

QString GridControl::valueText(int row, int column) const {
    return qtText(content().valueText(row, column));
}

double GridControl::number(int row, int column) const {
    return content().number(row, column);
}

void GridControl::selectCell(int row, int column) {
    // Content numbering is shifted to the view's; a cell outside the grid gives an invalid index
    // and is ignored.
    const QModelIndex index = m_model->index(row - 1, column - 1);
    if (!index.isValid()) {
        return;
    }
    m_view->setCurrentIndex(index);
    m_view->scrollTo(index);
    m_view->setFocus();
}

QString GridControl::shownText(int row, int column) const {
    // Reads the model directly, without committing an open editor as valueText and number do
    // through content().
    return qtText(m_model->content().shownText(row, column));
}

GridCell GridControl::cell(int row, int column) const {
    return m_model->content().cell(row, column);
}

bool GridControl::enterText(int row, int column, const QString& text) {
    return m_model->enterText(row, column, text);
}

double GridControl::pixelsPerUnit() const {
    constexpr double kUnitDigitWidth = 6;
    // One unit is a sixth of the width of the digit 0, never less than one pixel; a 9-pixel zero
    // gives 1.5 pixels per unit.
    return std::max(1.0, fontMetrics().horizontalAdvance(u'0') / kUnitDigitWidth);
}

void GridControl::setColumnWidth(int column, int width) {
    m_model->setColumnWidth(column, width);
    // The view shows the width the model kept, which may differ from the one asked for.
    showColumnWidth(column, m_model->content().columnWidth(column));
}

void GridControl::showColumnWidth(int column, std::optional<int> width) {
    if (column == 0) {
        // Column 0 is the header column; no width there passes -1 to the view. Data columns
        // outside 1..columnCount, or without a width, are left as they are.
        m_view->setHeaderColumnWidth(width ? qRound(*width * pixelsPerUnit()) : -1);
    } else if (column > 0 && column <= columnCount() && width) {
        m_view->setColumnWidth(column - 1, qRound(*width * pixelsPerUnit()));
    }
}

void GridControl::setColumnWidths(int firstColumn, int lastColumn, int width) {
    for (int column = firstColumn; column <= lastColumn; ++column) {
        setColumnWidth(column, width);
    }
}

void GridControl::fitColumnsToContents() {
    m_view->resizeColumnsToContents();
}

int GridControl::columnWidth(int column) const {
    // The header column that fits its texts has the width it takes on the screen.
    return m_model->content().columnWidth(column).value_or(
        qRound(columnPixelWidth(column) / pixelsPerUnit()));
}

int GridControl::columnPixelWidth(int column) const {
    if (column == 0) {
        return m_view->headerColumnWidth();
    }
    return m_view->columnWidth(column - 1);
}

int GridControl::rowHeight() const {
    return m_view->verticalHeader()->defaultSectionSize();
}

void GridControl::setUndoRecording(bool on) {
    m_model->setUndoRecording(on);
}

bool GridControl::undoRecording() const {
    return m_model->undoRecording();
}

void GridControl::setReadOnlyLock(bool on) {
    m_model->setReadOnlyLock(on);
}

bool GridControl::readOnlyLock() const {
    return m_model->readOnlyLock();
}

QSize GridControl::sizeHint() const {
    // Width is the frame plus every column; height shows at most 15 rows. For example, 40 rows of
    // 20 pixels, a 24-pixel header and a 1-pixel frame give 2 + 24 + 300 = 326, and the width
    // gains a vertical scroll bar because the rows run past 15.
    const int frame = 2 * m_view->frameWidth();
    int width = frame + columnPixelWidth(0);
    for (int column = 1; column <= columnCount(); ++column) {
        width += columnPixelWidth(column);
    }
    const int rows = std::min(rowCount(), kRowsInSizeHint);
    int height = frame + m_view->horizontalHeader()->sizeHint().height() + rows * rowHeight();
    if (rowCount() > rows) {
        width += m_view->verticalScrollBar()->sizeHint().width();
    }
    return {width, height};
}

} // namespace flowmar
