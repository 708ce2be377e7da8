/*
 * Holds one Drawing, first built from graph_view::kExtent, and paints it stretched over the whole
 * widget on white; setDrawing swaps it and schedules a repaint.
 */
#include "ui/views/drawing_widget.h"

#include "core/views/graph_drawing.h"
#include "ui/views/drawing_painter.h"

#include <QPainter>

namespace flowmar {

DrawingWidget::DrawingWidget(QSize hint, QWidget* parent)
    : QWidget(parent), m_drawing(graph_view::kExtent), m_hint(hint) {
    setMinimumSize(360, 270);
    // Allowed because paintEvent fills its whole rectangle white before drawing.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DrawingWidget::setDrawing(Drawing drawing) {
    m_drawing = std::move(drawing);
    update();
}

void DrawingWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    paintDrawing(painter, m_drawing, QRectF(rect()), DrawingFit::Anisotropic);
}

} // namespace flowmar
