/*
 * A window frame that holds either one document view, or a body containing several views, with a
 * status bar below showing the active view's caption. A frame built from a single view can be
 * split into a 2×2 grid of panes. The original body stays in the top-left pane, and three new
 * views of the same template and document fill the rest. While split, a focusChanged watch makes
 * whichever pane takes focus the active view. Unsplitting puts the body back, keeps only the first
 * view in m_views and deletes the splitters with the panes inside them.
 */
#include "ui/app/child_frame.h"

#include "ui/views/duct_view.h"
#include "ui/views/view_factory.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>

namespace flowmar {

namespace {

// A form scrolls inside a frame smaller than itself; a chart fills the frame instead.
QWidget* scrolling(DuctView* view) {
    // A view that fills its window is placed as it is, without a scroll area around it.
    if (view->fillsWindow()) {
        return view;
    }
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(view);
    return scroll;
}

} // namespace

CChildFrame::CChildFrame(DuctView* view, QWidget* parent)
    : QWidget(parent), m_view(view), m_views{view}, m_caption(new QLabel) {
    build(scrolling(view));
    // The whole size measures the view itself, not the scroll area around it. Only a frame made
    // from a single view may be split.
    m_wholeBody = [view] { return view->sizeHint(); };
    m_splittable = true;
}

CChildFrame::~CChildFrame() {
    // The focus leaves the panes while they are taken down: stop watching it first.
    disconnect(m_focusWatch);
}

CChildFrame::CChildFrame(QWidget* body, std::vector<DuctView*> views, QWidget* parent)
    : QWidget(parent), m_view(views.front()), m_views(std::move(views)), m_caption(new QLabel) {
    build(body);
    m_wholeBody = [body] { return body->sizeHint(); };
}

void CChildFrame::build(QWidget* body) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // A stretch of 1 gives the body all extra height, so the status bar keeps its own.
    layout->addWidget(body, 1);
    m_layout = layout;
    m_body = body;
    auto* status = new QStatusBar;
    status->setSizeGripEnabled(false);
    // One pane as wide as the longest caption a view gives, and never narrower than this frame's
    // own views' captions (the Design Checks' is the longest).
    int width =
        status->fontMetrics().horizontalAdvance(QStringLiteral("Fan Operating Characteristics   "));
    for (const DuctView* view : m_views) {
        width = std::max(width, status->fontMetrics().horizontalAdvance(view->statusCaption() +
                                                                        QStringLiteral("   ")));
    }
    // A fixed width keeps the status bar from changing size when panes with different captions
    // become active.
    m_caption->setFixedWidth(width);
    m_caption->setText(m_view->statusCaption());
    status->addWidget(m_caption);
    layout->addWidget(status);
    m_status = status;
}

QSize CChildFrame::wholeSize() const {
    const QSize body = m_wholeBody();
    const QSize status = m_status->sizeHint();
    // The frame is as wide as the wider of body and status bar, and as tall as both together.
    return {std::max(body.width(), status.width()), body.height() + status.height()};
}

CFlowmarDoc& CChildFrame::document() const {
    return m_view->document();
}

QString CChildFrame::caption() const {
    return m_caption->text();
}

void CChildFrame::toggleSplit() {
    if (!m_splittable) {
        return;
    }
    // m_rows is non-null exactly while the frame is split.
    if (m_rows == nullptr) {
        split();
    } else {
        unsplit();
    }
}

void CChildFrame::split() {
    DuctView* first = m_views.front();
    auto* rows = new QSplitter(Qt::Vertical);
    rows->setChildrenCollapsible(false);
    for (int row = 0; row < 2; ++row) {
        auto* columns = new QSplitter(Qt::Horizontal);
        columns->setChildrenCollapsible(false);
        for (int column = 0; column < 2; ++column) {
            QWidget* pane = m_body;
            // The top-left pane reuses the existing body; the other three get new views of the
            // same template and document.
            if (row != 0 || column != 0) {
                DuctView* view = createDuctView(first->templateId(), first->document());
                m_views.push_back(view);
                // The main window follows the first view's refreshes for the whole frame.
                connect(view, &DuctView::refreshed, first, &DuctView::refreshed);
                pane = scrolling(view);
            }
            pane->setMinimumSize(kMinimumPane);
            columns->addWidget(pane);
        }
        rows->addWidget(columns);
    }
    // The rows splitter goes in at index 0, above the status bar, in the place of the body it now
    // contains.
    m_layout->insertWidget(0, rows, 1);
    m_rows = rows;
    // The connection is kept so that unsplit and the destructor can drop it.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this,
                           [this](QWidget*, QWidget* now) { paneFocused(now); });
}

void CChildFrame::unsplit() {
    // Disconnecting first stops focus changes during teardown from reaching views that are about
    // to be deleted.
    disconnect(m_focusWatch);
    m_layout->insertWidget(0, m_body, 1);
    // Only the original view remains, and it becomes active again, since the active view may have
    // been one of the deleted panes.
    m_views.resize(1);
    setActiveView(m_views.front());
    // The body was taken back into the layout above, so deleting the splitters deletes only the
    // three added panes and their views.
    delete m_rows;
    m_rows = nullptr;
}

void CChildFrame::paneFocused(QWidget* now) {
    for (DuctView* pane : m_views) {
        // Focus on a pane or on any widget inside it selects that pane; focus elsewhere leaves the
        // active view as it is.
        if (now != nullptr && (now == pane || pane->isAncestorOf(now))) {
            setActiveView(pane);
            return;
        }
    }
}

void CChildFrame::movePane(int step) {
    const auto count = static_cast<int>(m_views.size());
    const auto at =
        static_cast<int>(std::find(m_views.begin(), m_views.end(), m_view) - m_views.begin());
    // The double modulo wraps negative steps: with 4 panes, index 0 and step −1 give ((−1 % 4) +
    // 4) % 4 = 3.
    DuctView* next = m_views[std::size_t(((at + step) % count + count) % count)];
    setActiveView(next);
    next->setFocus(Qt::OtherFocusReason);
}

} // namespace flowmar
