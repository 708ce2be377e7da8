// "Design Search": the cheapest diameter and fans from a fan database for the active model. The
// person types the space, the constraints and the costs (in the model's units) and picks the
// database's file; Run searches on a copy in the background with a progress bar and Cancel; the
// ranked designs then show in a table, and "Open as New Model" opens the chosen one as an
// unsaved model. The model itself is never changed.
#pragma once

#include "core/analysis/design_search_form.h"
#include "core/fans/fan_database_doc.h"
#include "core/model/flowmar_doc.h"
#include "ui/dialogs/background_run.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace flowmar {

class GridControl;
class UiPort;

class DesignSearchDialog : public QDialog {
    Q_OBJECT
public:
    using OpenModel = std::function<void(const CFlowmarDoc& model)>;

    DesignSearchDialog(const CFlowmarDoc& doc, std::optional<double> requiredFace, UiPort& port,
                       OpenModel openModel, QWidget* parent = nullptr);
    ~DesignSearchDialog() override;

    // Reads the database and the boxes and starts the search; false (with the message shown and
    // the box selected) when they make no search.
    bool run();
    bool running() const { return m_background.running(); }
    void waitForResults();
    void cancel();
    // Opens the design of the table's current row (the best when none is chosen) as a new model.
    bool openChosenDesign();

    const std::optional<DesignSearchResult>& result() const { return m_result; }
    QLineEdit& box(int index) const;
    QCheckBox& flexible() const { return *m_flexible; }
    GridControl& table() const { return *m_table; }
    QLabel& summary() const { return *m_summary; }
    QPushButton& openButton() const { return *m_open; }

    void reject() override;

private:
    void showResults(std::optional<DesignSearchResult> result);
    void onBrowse();
    DesignSearchFormTexts texts() const;
    bool refuse(const PageFault& fault);

    CFlowmarDoc m_doc; // a copy: the search never touches the document
    std::optional<double> m_requiredFace;
    UiPort& m_port;
    OpenModel m_openModel;
    std::array<QLineEdit*, design_search_form::kBoxCount> m_boxes{};
    QCheckBox* m_flexible;
    QPushButton* m_run;
    QPushButton* m_cancel;
    QPushButton* m_open;
    QProgressBar* m_progress;
    GridControl* m_table;
    QLabel* m_summary;

    CFanDatabaseDoc m_database;
    DesignSearchRequest m_request;
    std::optional<DesignSearchResult> m_result;
    // Last: it ends its worker, which reads the copies and the request, before they go.
    BackgroundRun<DesignSearchResult, DesignSearchControl> m_background;
};

} // namespace flowmar
