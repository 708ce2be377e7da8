// "Uncertainty": how sure the active model's design is. The person states how far each least
// known input may stray, in plain words beside each box, the samples and the required face
// quantity; Run draws the samples on a copy of the model in the background with a progress bar
// and Cancel; the histogram of the face quantity with the requirement and the probability of
// meeting it, and the tornado chart of the inputs, then show side by side, and print or save as
// PNG, SVG or CSV. The model itself is never changed.
#pragma once

#include "core/analysis/uncertainty_form.h"
#include "core/model/flowmar_doc.h"
#include "ui/dialogs/background_run.h"

#include <QDialog>

#include <array>
#include <optional>
#include <string>

class QLineEdit;
class QPrinter;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace flowmar {

class DrawingWidget;
class UiPort;

class UncertaintyDialog : public QDialog {
    Q_OBJECT
public:
    // requirementSource says where requiredFace came from, beside its box.
    UncertaintyDialog(const CFlowmarDoc& doc, std::optional<double> requiredFace, UiPort& port,
                      QWidget* parent = nullptr, const std::string& requirementSource = {});
    ~UncertaintyDialog() override;

    // Reads the boxes and starts the run; false (with the message shown and the box selected)
    // when the boxes make no run.
    bool run();
    bool running() const { return m_background.running(); }
    // Waits for a running run to end and shows its results (for tests and scripts).
    void waitForResults();
    void cancel();

    enum class Output { Histogram, Tornado, Samples };
    // Writes a chart (".png", ".svg") or the samples (".csv"); false with the reason.
    bool saveResults(const QString& path, Output output, QString* error = nullptr) const;

    // Puts the histogram and the tornado chart on a page each; nothing without results.
    void printResults(QPrinter& printer) const;

    const std::optional<UncertaintyResult>& result() const { return m_result; }
    const UncertaintyRequest& request() const { return m_request; }
    // The boxes by uncertainty_form::Box.
    QLineEdit& box(int index) const;
    DrawingWidget& histogram() const { return *m_histogram; }
    DrawingWidget& tornado() const { return *m_tornado; }
    QPlainTextEdit& summary() const { return *m_summary; }
    QPushButton& runButton() const { return *m_run; }
    QPushButton& saveButton() const { return *m_save; }
    QProgressBar& progress() const { return *m_progress; }

    void reject() override;

private:
    void showResults(std::optional<UncertaintyResult> result);
    void onPrint();
    void onSaveAs();
    UncertaintyFormTexts texts() const;

    CFlowmarDoc m_doc; // a copy: the run never touches the document
    std::optional<double> m_requiredFace;
    UiPort& m_port;
    std::array<QLineEdit*, uncertainty_form::kBoxCount> m_boxes{};
    QPushButton* m_run;
    QPushButton* m_cancel;
    QPushButton* m_print;
    QPushButton* m_save;
    QProgressBar* m_progress;
    DrawingWidget* m_histogram;
    DrawingWidget* m_tornado;
    QPlainTextEdit* m_summary;

    UncertaintyRequest m_request;
    std::optional<UncertaintyResult> m_result;
    int m_total = 0;
    // Last: it ends its worker, which reads the copy and the request, before they go.
    BackgroundRun<UncertaintyResult, UncertaintyControl> m_background;
};

} // namespace flowmar
