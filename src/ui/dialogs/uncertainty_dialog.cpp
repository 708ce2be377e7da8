/*
 * Builds and drives the uncertainty dialog. The constructor lays out one box for each uncertain
 * input, then the samples, seed and required face boxes, all filled from defaultUncertaintyForm,
 * with the run row, two chart panes and a summary. run reads the boxes through readUncertaintyForm
 * and hands uncertainty() on the copied model to m_background. m_background moves the progress bar
 * and passes the finished result to showResults. showResults fills the charts and summary and
 * enables Print and Save, which redraw the charts from m_result and m_request. Cancel, reject and
 * the destructor all act through m_background.
 */
#include "ui/dialogs/uncertainty_dialog.h"

#include "core/analysis/uncertainty_chart.h"
#include "core/files/atomic_file.h"
#include "core/model/study_texts.h"
#include "core/model/uncertainty_texts.h"
#include "core/model/units.h"
#include "core/ui_port.h"
#include "core/views/graph_drawing.h"
#include "ui/core_text.h"
#include "ui/views/drawing_output.h"
#include "ui/views/drawing_widget.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTextDocument>
#include <QVBoxLayout>

#include <cstdint>
#include <span>
#include <variant>

namespace flowmar {

using namespace uncertainty_form;
namespace texts = uncertainty_texts;

namespace {

// The summary pane shows this many lines and scrolls the rest (the stop reasons).
constexpr int kSummaryLines = 5;

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// Hands the string's bytes to writeFileAtomically and returns true only when its result reports
// ok.
bool writeText(const QString& path, const std::string& contents) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(contents.data());
    return writeFileAtomically(path.toStdString(), std::span(bytes, contents.size())).ok();
}

int paneHeight(const QPlainTextEdit& pane, int lines) {
    const QMargins margins = pane.contentsMargins();
    return pane.fontMetrics().lineSpacing() * lines +
           static_cast<int>(2 * pane.document()->documentMargin()) + margins.top() +
           margins.bottom();
}

} // namespace

// m_background is built last, after every widget its callbacks touch. The first callback narrows
// the work done so far to the bar's int; the second passes the result, or nothing when there is
// none, to showResults.
UncertaintyDialog::UncertaintyDialog(const CFlowmarDoc& doc, std::optional<double> requiredFace,
                                     UiPort& port, QWidget* parent,
                                     const std::string& requirementSource)
    : QDialog(parent), m_doc(doc), m_requiredFace(requiredFace), m_port(port),
      m_run(new QPushButton(coreText(texts::kRun))),
      m_cancel(new QPushButton(coreText(texts::kCancelRun))),
      m_print(new QPushButton(coreText(texts::kPrint))),
      m_save(new QPushButton(coreText(texts::kSaveAs))), m_progress(new QProgressBar),
      m_histogram(new DrawingWidget({560, 420})), m_tornado(new DrawingWidget({560, 420})),
      m_summary(new QPlainTextEdit),
      m_background(
          this, [this](std::int64_t done) { m_progress->setValue(static_cast<int>(done)); },
          [this](std::optional<UncertaintyResult> result) { showResults(std::move(result)); }) {
    setWindowTitle(coreText(texts::kDialogTitle));
    setSizeGripEnabled(true);
    // Every box is created before any is labelled or filled, because the form rows and buddies
    // below index m_boxes directly.
    for (QLineEdit*& box : m_boxes) {
        box = new QLineEdit;
        box->setMaximumWidth(90);
    }
    // The opening text of each box, derived from the copied model and the required face passed in.
    const UncertaintyFormTexts start = defaultUncertaintyForm(m_doc, requiredFace);

    auto* form = new QGridLayout;
    form->addWidget(new QLabel(coreText(texts::kSpreadsHeading)), 0, 0, 1, 3);
    // One grid row for each uncertain input, from row 1 under the heading: label, box, and a muted
    // note of the spread's meaning. Index k is also the box index, so the first
    // kUncertainInputCount boxes are the spreads, in the order texts() reads them.
    for (int k = 0; k < kUncertainInputCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        auto* label = new QLabel(text(texts::spreadLabel(k)));
        label->setBuddy(m_boxes[i]);
        m_boxes[i]->setText(text(start.spreads[i]));
        auto* meaning = new QLabel(coreText(texts::kSpreadMeanings[i]));
        meaning->setForegroundRole(QPalette::PlaceholderText);
        form->addWidget(label, k + 1, 0);
        form->addWidget(m_boxes[i], k + 1, 1);
        form->addWidget(meaning, k + 1, 2);
    }
    m_boxes[kSamples]->setText(text(start.samples));
    m_boxes[kSeed]->setText(text(start.seed));
    m_boxes[kRequired]->setText(text(start.requiredFaceQuantity));
    // An empty required box shows the no-requirement placeholder instead of a number.
    m_boxes[kRequired]->setPlaceholderText(coreText(texts::kNoRequirement));
    auto* runBoxes = new QHBoxLayout;
    // Each run box follows its buddy label and is followed by a 16-pixel gap.
    const auto addBox = [runBoxes](const QString& label, QLineEdit* box) {
        auto* l = new QLabel(label);
        l->setBuddy(box);
        runBoxes->addWidget(l);
        runBoxes->addWidget(box);
        runBoxes->addSpacing(16);
    };
    addBox(coreText(texts::kSamples), m_boxes[kSamples]);
    addBox(coreText(texts::kSeed), m_boxes[kSeed]);
    // The label of the required face quantity follows the model's unit system.
    addBox(coreText(study_texts::requiredFaceLabel(isImperial(m_doc.unitSystem))),
           m_boxes[kRequired]);
    // A given requirementSource takes the remaining width and wraps; without one, a stretch keeps
    // the boxes to the left.
    if (!requirementSource.empty()) {
        auto* source = new QLabel(text(requirementSource));
        source->setWordWrap(true);
        runBoxes->addWidget(source, 1);
    } else {
        runBoxes->addStretch(1);
    }
    // The run boxes span all three columns below the last spread row, and column 2 (the meanings)
    // takes any spare width.
    form->addLayout(runBoxes, kUncertainInputCount + 1, 0, 1, 3);
    form->setColumnStretch(2, 1);

    auto* runRow = new QHBoxLayout;
    runRow->addWidget(m_run);
    runRow->addWidget(m_cancel);
    runRow->addWidget(m_progress, 1);
    // Cancel waits for a run; the 0..1 range at 0 shows an empty bar until run sets the range to
    // the run's work.
    m_cancel->setEnabled(false);
    m_progress->setRange(0, 1);
    m_progress->setValue(0);

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(m_histogram);
    splitter->addWidget(m_tornado);
    splitter->setSizes({560, 560});
    m_summary->setReadOnly(true);
    m_summary->setFrameShape(QFrame::NoFrame);
    // The summary keeps kSummaryLines lines in sight; any further lines scroll.
    m_summary->setFixedHeight(paneHeight(*m_summary, kSummaryLines));

    auto* closeRow = new QHBoxLayout;
    auto* close = new QPushButton(coreText(texts::kClose));
    closeRow->addWidget(m_print);
    closeRow->addWidget(m_save);
    closeRow->addStretch(1);
    closeRow->addWidget(close);
    // Print and Save stay disabled until showResults has a result to print or save.
    m_print->setEnabled(false);
    m_save->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(runRow);
    layout->addWidget(splitter, 1);
    layout->addWidget(m_summary);
    layout->addLayout(closeRow);

    // The lambda discards run()'s bool, which the button has no use for.
    connect(m_run, &QPushButton::clicked, this, [this] { run(); });
    connect(m_cancel, &QPushButton::clicked, this, &UncertaintyDialog::cancel);
    connect(m_print, &QPushButton::clicked, this, &UncertaintyDialog::onPrint);
    connect(m_save, &QPushButton::clicked, this, &UncertaintyDialog::onSaveAs);
    connect(close, &QPushButton::clicked, this, &UncertaintyDialog::reject);
    // Return in any box starts a run.
    m_run->setDefault(true);
    resize(1150, 800);
}

// Stops the background run before the members and child widgets that its worker and callbacks use
// are destroyed.
UncertaintyDialog::~UncertaintyDialog() {
    m_background.stop();
}

// at() throws std::out_of_range for an index outside the boxes rather than reading past the array.
QLineEdit& UncertaintyDialog::box(int index) const {
    return *m_boxes.at(static_cast<std::size_t>(index));
}

// Collects every box's raw text without checking it: spreads by index, then samples, seed and the
// required face quantity.
UncertaintyFormTexts UncertaintyDialog::texts() const {
    UncertaintyFormTexts t;
    for (int k = 0; k < kUncertainInputCount; ++k) {
        t.spreads[static_cast<std::size_t>(k)] =
            m_boxes[static_cast<std::size_t>(k)]->text().toStdString();
    }
    t.samples = m_boxes[kSamples]->text().toStdString();
    t.seed = m_boxes[kSeed]->text().toStdString();
    t.requiredFaceQuantity = m_boxes[kRequired]->text().toStdString();
    return t;
}

// A Run while one is working is refused without a message. readUncertaintyForm yields either a
// PageFault naming the box at fault or a request.
bool UncertaintyDialog::run() {
    if (running()) {
        return false;
    }
    auto read = readUncertaintyForm(m_doc, texts(), m_requiredFace);
    if (const auto* fault = std::get_if<PageFault>(&read)) {
        m_port.showMessage(fault->message, MessageIcon::Warning);
        // fault->control indexes m_boxes, and at() checks that index.
        QLineEdit* edit = m_boxes.at(static_cast<std::size_t>(fault->control));
        edit->setFocus();
        edit->selectAll();
        return false;
    }
    // The request is kept in a member because the worker and the later charts, saves and prints
    // all read it.
    m_request = std::get<UncertaintyRequest>(read);
    // m_total is both the bar's maximum and the value showResults sets when the run completes.
    m_total = uncertaintyWork(m_request);
    m_progress->setRange(0, m_total);
    m_progress->setValue(0);
    m_run->setEnabled(false);
    m_cancel->setEnabled(true);
    // What is shown belongs to the run before: it may be saved again only if this one completes.
    m_print->setEnabled(false);
    m_save->setEnabled(false);
    // The worker captures this and reads m_doc and m_request, so neither may change while it runs.
    // run refuses while running, and reject and the destructor stop m_background first.
    m_background.start(
        [this](UncertaintyControl* control) { return uncertainty(m_doc, m_request, control); });
    return true;
}

void UncertaintyDialog::waitForResults() {
    m_background.waitForResults();
}

// Only asks m_background to end the run; the buttons are reset in showResults, not here.
void UncertaintyDialog::cancel() {
    m_background.cancel();
}

// Close, Escape and the window's close button all reach reject, so the run is stopped before the
// dialog closes.
void UncertaintyDialog::reject() {
    m_background.stop();
    QDialog::reject();
}

// Called from m_background's finish callback; Run is enabled again and Cancel disabled whether or
// not a result came.
void UncertaintyDialog::showResults(std::optional<UncertaintyResult> result) {
    m_run->setEnabled(true);
    m_cancel->setEnabled(false);
    if (!result) {
        // A cancelled run shows nothing, so nothing stale can be printed or saved as its result.
        m_result.reset();
        // Empty drawings of graph_view::kExtent clear both chart panes.
        m_histogram->setDrawing(Drawing(graph_view::kExtent));
        m_tornado->setDrawing(Drawing(graph_view::kExtent));
        m_progress->setValue(0);
        m_summary->setPlainText(coreText(texts::kCancelled));
        return;
    }
    m_result = std::move(result);
    // A completed run fills the bar to m_total; the charts and summary are drawn from the result,
    // the request and the model's unit system.
    m_progress->setValue(m_total);
    const int units = m_doc.unitSystem;
    m_histogram->setDrawing(uncertaintyHistogram(*m_result, m_request, units));
    m_tornado->setDrawing(uncertaintyTornado(*m_result, m_request, units));
    QStringList lines;
    for (const std::string& line : uncertaintySummary(*m_result, m_request, units)) {
        lines << text(line);
    }
    m_summary->setPlainText(lines.join(QLatin1Char('\n')));
    m_print->setEnabled(true);
    m_save->setEnabled(true);
}

// The output and the extension must agree: Samples only with ".csv", and a chart only with a
// picture format other than PDF. Tornado with "t.csv" fails the first test, and Histogram with
// "h.pdf" fails the second; both report kSaveKinds. Without a result this returns false and leaves
// error untouched.
bool UncertaintyDialog::saveResults(const QString& path, Output output, QString* error) const {
    if (!m_result) {
        return false;
    }
    const bool csv = path.toLower().endsWith(QLatin1String(".csv"));
    const std::optional<PictureFormat> format = pictureFormatOf(path);
    const bool picture = format && *format != PictureFormat::Pdf;
    if ((output == Output::Samples) != csv || (output != Output::Samples && !picture)) {
        if (error != nullptr) {
            *error = coreText(texts::kSaveKinds);
        }
        return false;
    }
    bool saved = false;
    const int units = m_doc.unitSystem;
    if (csv) {
        saved = writeText(path, uncertaintyCsv(*m_result));
    } else {
        // A chart is drawn afresh from the result and saved at a 1200 by 900 layout.
        const PictureLayout layout{QSize(1200, 900), PageArea::Printable};
        saved = saveDrawing(output == Output::Histogram
                                ? uncertaintyHistogram(*m_result, m_request, units)
                                : uncertaintyTornado(*m_result, m_request, units),
                            path, *format, layout);
    }
    // A failed write reports cannotSave with the path.
    if (!saved && error != nullptr) {
        *error = coreText(study_texts::cannotSave(path.toStdString()));
    }
    return saved;
}

void UncertaintyDialog::onSaveAs() {
    const QStringList filters = coreText(texts::kSaveFilter).split(QStringLiteral(";;"));
    QString filter;
    QString path = QFileDialog::getSaveFileName(this, coreText(texts::kSaveTitle), QString(),
                                                coreText(texts::kSaveFilter), &filter);
    if (path.isEmpty()) {
        return;
    }
    // The filters stand in Output's order, two pictures for each chart.
    const qsizetype chosen = std::max<qsizetype>(filters.indexOf(filter), 0);
    const auto output = static_cast<Output>(std::min<qsizetype>(chosen / 2, 2));
    // A bare name takes the extension of the chosen filter.
    if (QFileInfo(path).suffix().isEmpty()) {
        const qsizetype star = filter.indexOf(QLatin1String("*."));
        path += filter.mid(star + 1, 4);
    }
    QString error;
    // A failed save is shown as a warning with the reason saveResults wrote.
    if (!saveResults(path, output, &error)) {
        m_port.showMessage(error.toStdString(), MessageIcon::Warning);
    }
}

// Prints in landscape at high resolution under the model's plain title; a cancelled print dialog
// prints nothing.
void UncertaintyDialog::onPrint() {
    if (!m_result) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(text(m_doc.plainTitle()));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    printResults(printer);
}

// Both charts are redrawn from the result and handed to printDrawings in the order histogram,
// tornado.
void UncertaintyDialog::printResults(QPrinter& printer) const {
    if (!m_result) {
        return;
    }
    const int units = m_doc.unitSystem;
    printDrawings(printer,
                  {uncertaintyHistogram(*m_result, m_request, units),
                   uncertaintyTornado(*m_result, m_request, units)},
                  PageArea::Printable);
}

} // namespace flowmar
