// "Calibrate": the active model's friction factor and leakage resistance fitted to a survey of the
// installed duct. The person types or pastes the stations into a grid, or loads a CSV file; Fit
// runs in the background with the count of Executes and Cancel; the fitted values with their 95 %
// intervals then show beside the Graph View of the fitted model with the measured stations drawn
// over it. Apply closes the dialog with the fit, for the frame to write into the model as a step
// Undo takes back. The model itself is never changed here.
#pragma once

#include "core/analysis/calibrate.h"
#include "core/model/flowmar_doc.h"

#include <QDialog>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <variant>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace flowmar {

class DrawingWidget;
class GridControl;
class UiPort;

class CalibrateDialog : public QDialog {
    Q_OBJECT
public:
    CalibrateDialog(const CFlowmarDoc& doc, UiPort& port, QWidget* parent = nullptr);
    ~CalibrateDialog() override;

    // Fills the grid from a survey file; false (with the message shown) when it cannot be read.
    bool loadSurvey(const QString& path);
    // Reads the grid and starts the fit; false (with the message shown and the cell selected)
    // when the grid makes no survey.
    bool fit();
    bool running() const { return m_worker.joinable() && !m_finished.load(); }
    // Waits for a running fit to end and shows its outcome (for tests and scripts).
    void waitForResults();
    void cancel();

    // The fit Apply writes; none until a fit has been made.
    const std::optional<CalibrationResult>& result() const { return m_result; }

    GridControl& stations() const { return *m_stations; }
    GridControl& results() const { return *m_results; }
    DrawingWidget& chart() const { return *m_chart; }
    QLabel& status() const { return *m_status; }
    QPushButton& applyButton() const { return *m_apply; }

    void reject() override;

private:
    void poll();
    void showOutcome();
    void onLoad();

    CFlowmarDoc m_doc; // a copy: the fit never touches the document
    UiPort& m_port;
    GridControl* m_stations;
    QCheckBox* m_fitFriction;
    QCheckBox* m_fitLeakage;
    QPushButton* m_load;
    QPushButton* m_fit;
    QPushButton* m_cancel;
    QProgressBar* m_progress;
    QLabel* m_status;
    GridControl* m_results;
    DrawingWidget* m_chart;
    QPushButton* m_apply;
    QTimer* m_timer;

    Survey m_survey;
    std::unique_ptr<CalibrationControl> m_control;
    std::atomic<bool> m_finished{false};
    std::jthread m_worker;
    std::optional<std::variant<CalibrationResult, CalibrationFault>> m_pending;
    std::optional<CalibrationResult> m_result;
};

} // namespace flowmar
