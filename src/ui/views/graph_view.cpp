/*
 * Draws the duct model's graph fresh from the document on every paint, print and save, keeping no
 * drawing between them, so refill only schedules a repaint. viewDrawing reads the program settings
 * at each call to decide whether to shade the ranges that the design checks flag. Printing forces
 * landscape with the chart one inch inside the printable area. Saving picks the format from the
 * file's extension.
 */
#include "ui/views/graph_view.h"

#include "core/analysis/design_checks.h"
#include "core/input/graph_options.h"
#include "core/model/document_templates.h"
#include "core/model/flowmar_doc.h"
#include "core/model/messages.h"
#include "core/views/graph_drawing.h"
#include "ui/app/program_settings.h"
#include "ui/core_text.h"
#include "ui/views/drawing_output.h"
#include "ui/views/drawing_painter.h"

#include <QPainter>
#include <QPrinter>

namespace flowmar {

namespace {

// The picture, with the stretches the design checks flag shaded when the program asks for it.
Drawing viewDrawing(const CFlowmarDoc& doc) {
    // Read at every call, so a changed setting shows at the next repaint or save.
    if (!program_settings::shadeDesignRanges()) {
        return graphDrawing(doc);
    }
    const auto ranges =
        pressureSignRanges(designChecks(doc, program_settings::criteriaFor(doc).criteria));
    return graphDrawing(doc, graphOptionsOf(doc), ranges);
}

} // namespace

CGraphView::CGraphView(CFlowmarDoc& document, QWidget* parent) : DuctView(document, parent) {
    // Allowed because paintEvent fills the whole rectangle white first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    followDocument();
}

int CGraphView::templateId() const {
    return templates::kGraph;
}

QString CGraphView::statusCaption() const {
    return coreText(graph_view::kStatusText);
}

void CGraphView::refill() {
    // update only schedules a paint, and Qt merges several pending ones into one.
    update();
}

void CGraphView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    paintDrawing(painter, viewDrawing(document()), QRectF(rect()), DrawingFit::Anisotropic);
}

void CGraphView::print(QPrinter& printer) {
    // Set before printDrawing starts painting, since a started printer keeps its page.
    printer.setPageOrientation(QPageLayout::Landscape);
    printDrawing(printer, viewDrawing(document()), PageArea::InsideOneInch);
}

bool CGraphView::saveGraphAs(const QString& path, QString* error) const {
    const std::optional<PictureFormat> format = pictureFormatOf(path);
    // An unknown extension writes nothing, and error, when given, names the file kinds accepted.
    if (!format) {
        if (error != nullptr) {
            *error = coreText(messages::kGraphFileKind);
        }
        return false;
    }
    // Pictures are as large as the window, and never smaller than the Graph View's logical space.
    PictureLayout layout;
    // A 1000×500 window gives a 1000×600 picture.
    layout.pixels = size().expandedTo(QSize(800, 600));
    layout.pdfArea = PageArea::InsideOneInch;
    const bool saved = saveDrawing(viewDrawing(document()), path, *format, layout);
    // error is written only when the caller passed one.
    if (!saved && error != nullptr) {
        *error = coreText(messages::cannotSaveGraph(path.toStdString()));
    }
    return saved;
}

} // namespace flowmar
