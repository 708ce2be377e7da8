/*
 * Base of the fan grid views. A derived class passes the status text and two plain functions: one
 * builds the grid content from the document, the other lays out printed pages. refill and print
 * call these with the document. The constructor calls followDocument only after the grid is in
 * place.
 */
#include "ui/views/fan_grid_view.h"

#include "ui/core_text.h"
#include "ui/grid/grid_control.h"
#include "ui/views/page_printing.h"

#include <QVBoxLayout>

namespace flowmar {

FanGridView::FanGridView(CFlowmarDoc& document, std::string_view statusText, Content content,
                         Pages pages, QWidget* parent)
    : DuctView(document, parent), m_grid(new GridControl), m_statusText(statusText),
      m_content(content), m_pages(pages) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
    followDocument();
}

QString FanGridView::statusCaption() const {
    return coreText(m_statusText);
}

QSize FanGridView::sizeHint() const {
    return m_grid->sizeHint();
}

void FanGridView::refill() {
    // !m_shown is true only on the first refill; every later refill passes false.
    m_grid->setContent(m_content(document(), !m_shown));
    m_shown = true;
}

const GridContent* FanGridView::tableContent() const {
    return &m_grid->content();
}

void FanGridView::print(QPrinter& printer) {
    printPages(printer, QPageLayout::Portrait,
               [this](const PageRect& page, const TextMetrics& metrics) {
                   // printPages supplies the page rectangle above the footer and the printer's
                   // metrics; the view always prints portrait.
                   return m_pages(document(), page, metrics);
               });
}

} // namespace flowmar
