/*
 * Builds the Calibrate window and runs the fit on a worker thread. fit reads the station grid into
 * m_survey, creates a fresh CalibrationControl and starts calibrate on the copied document, while
 * a 50 ms timer polls the control's Execute count into the status line. Once the worker sets
 * m_finished, poll or waitForResults joins it and showOutcome either clears the fit shown before
 * (on a fault) or fills the results grid, draws the fitted model and enables Apply. m_pending is
 * written only by the worker and read only after the join, and Cancel only raises the control's
 * flag.
 */
#include "ui/dialogs/calibrate_dialog.h"

#include "core/analysis/calibration_form.h"
#include "core/engine/execute.h"
#include "core/files/survey_csv.h"
#include "core/input/graph_options.h"
#include "core/model/calibration_texts.h"
#include "core/ui_port.h"
#include "core/views/graph_drawing.h"
#include "ui/core_text.h"
#include "ui/grid/grid_control.h"
#include "ui/grid/grid_table_view.h"
#include "ui/views/drawing_widget.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include <vector>

namespace flowmar {

namespace texts = calibration_texts;

namespace {

// Timer interval in milliseconds for refreshing the Execute count and checking whether the worker
// has ended.
constexpr int kPollMs = 50;

// Copies each station's distance, static pressure and quantity, in survey order, into the form the
// graph overlays; an empty survey gives an empty list.
std::vector<MeasuredStation> measuredOf(const Survey& survey) {
    std::vector<MeasuredStation> stations;
    for (const SurveyStation& s : survey.stations) {
        stations.push_back({s.distance, s.staticPressure, s.quantity});
    }
    return stations;
}

} // namespace

CalibrateDialog::CalibrateDialog(const CFlowmarDoc& doc, UiPort& port, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_port(port), m_stations(new GridControl),
      m_fitFriction(new QCheckBox(coreText(texts::kFitFriction))),
      m_fitLeakage(new QCheckBox(coreText(texts::kFitLeakage))),
      m_load(new QPushButton(coreText(texts::kLoad))),
      m_fit(new QPushButton(coreText(texts::kFit))),
      m_cancel(new QPushButton(coreText(texts::kCancelFit))), m_progress(new QProgressBar),
      m_status(new QLabel), m_results(new GridControl), m_chart(new DrawingWidget),
      m_apply(new QPushButton(coreText(texts::kApply))), m_timer(new QTimer(this)) {
    setWindowTitle(coreText(texts::kDialogTitle));
    setSizeGripEnabled(true);
    // An empty survey still gives the grid its column headers, in the model's unit system.
    m_stations->setContent(surveyGrid(Survey{}, m_doc.unitSystem));
    m_fitFriction->setChecked(true);
    m_fitLeakage->setChecked(true);

    auto* left = new QWidget;
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(coreText(texts::kStationsCaption));
    caption->setWordWrap(true);
    leftLayout->addWidget(caption);
    leftLayout->addWidget(m_stations, 1);
    leftLayout->addWidget(m_load, 0, Qt::AlignLeft);

    auto* right = new QWidget;
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(m_chart, 3);
    rightLayout->addWidget(m_results, 1);
    m_results->view().verticalHeader()->setVisible(false);
    m_results->view().setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 5);
    // Initial widths in pixels; the 3:5 stretch factors above share out any later resizing.
    splitter->setSizes({470, 690});

    auto* fitRow = new QHBoxLayout;
    fitRow->addWidget(m_fitFriction);
    fitRow->addWidget(m_fitLeakage);
    fitRow->addWidget(m_fit);
    fitRow->addWidget(m_cancel);
    fitRow->addWidget(m_progress, 1);
    m_cancel->setEnabled(false);
    // A 0..1 range at value 0 shows an idle, empty bar; fit switches it to 0..0 (busy) and a
    // success fills it.
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);

    m_status->setWordWrap(true);
    auto* closeRow = new QHBoxLayout;
    auto* close = new QPushButton(coreText(texts::kClose));
    closeRow->addWidget(m_status, 1);
    closeRow->addWidget(m_apply);
    closeRow->addWidget(close);
    m_apply->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fitRow);
    layout->addWidget(splitter, 1);
    layout->addLayout(closeRow);

    connect(m_load, &QPushButton::clicked, this, &CalibrateDialog::onLoad);
    connect(m_fit, &QPushButton::clicked, this, [this] { fit(); });
    connect(m_cancel, &QPushButton::clicked, this, &CalibrateDialog::cancel);
    // Apply only accepts; the caller reads result() to write the fit into the model.
    connect(m_apply, &QPushButton::clicked, this, &QDialog::accept);
    connect(close, &QPushButton::clicked, this, &CalibrateDialog::reject);
    // The timer is started only by fit and stopped by poll, waitForResults or reject.
    connect(m_timer, &QTimer::timeout, this, &CalibrateDialog::poll);
    m_fit->setDefault(true);
    resize(1200, 760);
}

// Only raises the cancel flag so that calibrate can end early; the std::jthread member joins the
// worker when it is destroyed.
CalibrateDialog::~CalibrateDialog() {
    if (m_control) {
        m_control->cancel = true;
    }
}

bool CalibrateDialog::loadSurvey(const QString& path) {
    // The file is read in SI with the model's duct length, then shown in the model's unit system;
    // on failure the grid keeps its earlier content.
    const auto read = readSurveyFile(path.toStdString(), SurveyUnits::SI, m_doc.ductLength);
    if (const auto* fault = std::get_if<std::string>(&read)) {
        m_port.showMessage(*fault, MessageIcon::Warning);
        return false;
    }
    m_stations->setContent(surveyGrid(std::get<Survey>(read), m_doc.unitSystem));
    return true;
}

void CalibrateDialog::onLoad() {
    const QString path = QFileDialog::getOpenFileName(this, coreText(texts::kLoadTitle), QString(),
                                                      coreText(texts::kLoadFilter));
    // An empty path means the file dialog was cancelled.
    if (!path.isEmpty()) {
        loadSurvey(path);
    }
}

bool CalibrateDialog::fit() {
    if (running()) {
        return false;
    }
    // The grid is read in the model's unit system; a fault names the row and column that get
    // selected below.
    auto read = readSurveyGrid(m_stations->content(), m_doc.unitSystem, m_doc.ductLength);
    if (const auto* fault = std::get_if<PageFault>(&read)) {
        m_port.showMessage(fault->message, MessageIcon::Warning);
        m_stations->selectCell(fault->row, fault->column);
        m_stations->setFocus();
        return false;
    }
    // A worker that has finished but that poll has not yet collected is joined before m_survey and
    // m_control are replaced, because it reads both.
    if (m_worker.joinable()) {
        m_worker.join();
    }
    m_survey = std::get<Survey>(std::move(read));
    CalibrationOptions options;
    options.fitFriction = m_fitFriction->isChecked();
    options.fitLeakage = m_fitLeakage->isChecked();
    // A fresh control restarts the Execute count at zero and clears any cancel flag left by an
    // earlier fit.
    m_control = std::make_unique<CalibrationControl>();
    m_finished = false;
    m_pending.reset();
    m_progress->setRange(0, 0); // busy: a fit has no known number of steps
    m_fit->setEnabled(false);
    m_cancel->setEnabled(true);
    m_apply->setEnabled(false);
    m_status->setText(coreText(texts::fitRunning(0)));
    // The worker reads m_doc and m_survey through this, so neither may change until it is joined;
    // fit replaces them only after the join above.
    m_worker = std::jthread([this, options, control = m_control.get()] {
        m_pending = calibrate(m_doc, m_survey, options, control);
        m_finished = true;
    });
    m_timer->start(kPollMs);
    return true;
}

// Stopping the timer before showOutcome ensures one finished fit is shown once; the join returns
// at once because the worker has already set m_finished.
void CalibrateDialog::poll() {
    if (m_control) {
        m_status->setText(coreText(texts::fitRunning(m_control->executes.load())));
    }
    if (m_finished.load()) {
        m_timer->stop();
        m_worker.join();
        showOutcome();
    }
}

// If the latest outcome was already shown, m_pending is empty and showOutcome only returns the
// controls to idle; if no fit ever ran, nothing happens.
void CalibrateDialog::waitForResults() {
    if (m_worker.joinable()) {
        m_worker.join();
    }
    if (m_finished.load()) {
        m_timer->stop();
        showOutcome();
    }
}

// The fit is not stopped here: calibrate sees the flag, and its outcome still arrives through
// poll.
void CalibrateDialog::cancel() {
    if (m_control) {
        m_control->cancel = true;
    }
}

// Joining before closing keeps the worker from running on after the window is gone, and stopping
// the timer prevents a later poll.
void CalibrateDialog::reject() {
    cancel();
    if (m_worker.joinable()) {
        m_worker.join();
    }
    m_timer->stop();
    QDialog::reject();
}

// The controls return to idle first, so a cancelled or empty outcome still leaves Fit usable;
// Apply stays disabled because fit turned it off.
void CalibrateDialog::showOutcome() {
    m_fit->setEnabled(true);
    m_cancel->setEnabled(false);
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    if (!m_pending) {
        return;
    }
    // Taking the value out and resetting m_pending makes a repeated call find nothing to show.
    const auto pending = std::move(*m_pending);
    m_pending.reset();
    if (const auto* fault = std::get_if<CalibrationFault>(&pending)) {
        // What was shown belongs to an earlier fit: nothing stale can be applied.
        m_result.reset();
        m_results->setContent(GridContent());
        m_chart->setDrawing(Drawing(graph_view::kExtent));
        m_status->setText(coreText(fault->message));
        return;
    }
    m_result = std::get<CalibrationResult>(pending);
    m_progress->setValue(1);
    m_results->setContent(calibrationResultGrid(*m_result, m_doc.unitSystem));
    m_results->fitColumnsToContents();
    // The fitted model as Apply leaves it, solved, with the stations over its curves.
    CFlowmarDoc fitted = m_doc;
    applyCalibration(fitted, *m_result);
    Execute(fitted);
    const std::vector<MeasuredStation> measured = measuredOf(m_survey);
    m_chart->setDrawing(graphDrawing(fitted, graphOptionsOf(fitted), {}, measured));
    // Each warning from the fit goes on its own line after the text that describes what Apply
    // would write.
    std::string status = calibrationApplyText(*m_result, m_doc.unitSystem);
    for (const std::string& warning : m_result->warnings) {
        status += "\n" + warning;
    }
    m_status->setText(coreText(status));
    // The only place Apply is enabled, so accept can be reached only with a successful fit in
    // m_result.
    m_apply->setEnabled(true);
}

} // namespace flowmar
