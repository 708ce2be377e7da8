/*
 * Shows a fan database as a grid built by the core, in a vertical splitter that may hold a second
 * grid, over a one-pane status bar. The constructor subscribes to the document and then fills
 * once. At each ViewsNeedUpdate, refill rebuilds every pane that exists through fill, and then
 * refreshed is emitted. toggleSplit creates or deletes the second pane, and print uses only the
 * first grid.
 */
#include "ui/views/fan_database_view.h"

#include "core/fans/fan_database_doc.h"
#include "core/views/fan_database_grid.h"
#include "ui/core_text.h"
#include "ui/grid/grid_control.h"
#include "ui/grid/grid_printer.h"

#include <QLabel>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace flowmar {

CFanDatabase::CFanDatabase(CFanDatabaseDoc& document, QWidget* parent)
    : QWidget(parent), m_document(document), m_panes(new QSplitter(Qt::Vertical)),
      m_grid(new GridControl), m_caption(new QLabel) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_panes->setChildrenCollapsible(false);
    m_panes->addWidget(m_grid);
    layout->addWidget(m_panes, 1);
    auto* status = new QStatusBar;
    status->setSizeGripEnabled(false);
    m_caption->setText(statusCaption());
    status->addWidget(m_caption);
    layout->addWidget(status);
    // Events other than ViewsNeedUpdate are ignored; refreshed follows the refill, so the frame
    // sees the new content.
    m_subscription = m_document.observers().subscribe([this](DocumentEvent event) {
        if (event == DocumentEvent::ViewsNeedUpdate) {
            refill();
            emit refreshed();
        }
    });
    // The first fill: the subscription fires only on later changes.
    refill();
}

QString CFanDatabase::statusCaption() const {
    return coreText(fan_database_view::kStatusText);
}

QSize CFanDatabase::sizeHint() const {
    // Wide enough for every column with room for the frame's border and a vertical scroll bar
    // when the list grows; tall enough for a dozen fans without scrolling.
    QSize hint = m_grid->sizeHint();
    // Adds room for a vertical scroll bar and four frame widths to the grid's own width.
    hint.rwidth() += style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                     4 * style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    // At least fourteen rows tall: with rows 20 pixels high, at least 280.
    hint.setHeight(std::max(hint.height(), m_grid->rowHeight() * 14));
    return hint;
}

void CFanDatabase::toggleSplit() {
    if (m_second != nullptr) {
        // Deleting a child widget removes it from the splitter, and focus returns to the first
        // grid.
        delete m_second;
        m_second = nullptr;
        m_grid->setFocus();
        return;
    }
    m_second = new GridControl;
    fill(*m_second);
    m_panes->addWidget(m_second);
    // Two panes of equal height, whatever the first had.
    const int half = std::max(1, m_panes->height() / 2);
    m_panes->setSizes({half, half});
    m_second->setFocus();
}

void CFanDatabase::refill() {
    fill(*m_grid);
    if (m_second != nullptr) {
        fill(*m_second);
    }
}

void CFanDatabase::fill(GridControl& grid) {
    // Undo recording is off while the content is replaced, so the rebuild is not recorded as an
    // edit, and on again afterwards.
    grid.setUndoRecording(false);
    grid.setContent(fanDatabaseGrid(m_document));
    grid.setUndoRecording(true);
}

bool CFanDatabase::print(QPrinter& printer) const {
    GridPrinter pages(*m_grid);
    pages.setTitle(QString::fromStdString(m_document.title()));
    return pages.print(printer);
}

} // namespace flowmar
