// "Compare": the active model beside another open one, in two columns with the values that differ
// shaded, as the core's comparisonGrid fills it; printed as a grid, or saved as a workbook. Both
// models are copied when the window opens and neither is changed.
#pragma once

#include "core/analysis/compare.h"
#include "core/model/flowmar_doc.h"

#include <QDialog>

#include <filesystem>
#include <string>

class QPushButton;

namespace flowmar {

class GridControl;
class UiPort;

class CompareDialog : public QDialog {
    Q_OBJECT
public:
    // One of the two models: its document, its title, its file (empty for a model never saved, so
    // that a workbook never lands on it) and the criteria its design checks use.
    struct Side {
        const CFlowmarDoc& doc;
        std::string title;
        std::filesystem::path path;
        DesignCriteria criteria;
    };

    CompareDialog(const Side& a, const Side& b, UiPort& port, QWidget* parent = nullptr);

    const ModelComparison& comparison() const { return m_comparison; }
    GridControl& grid() const { return *m_grid; }
    QPushButton& printButton() const { return *m_print; }
    QPushButton& saveButton() const { return *m_save; }

    // Writes the comparison as a workbook; false with the reason. Never over either model's file.
    bool saveWorkbook(const QString& path, QString* error = nullptr) const;

private:
    void onPrint();
    void onSaveAs();

    UiPort& m_port;
    ModelComparison m_comparison;
    std::string m_titleA;
    std::string m_titleB;
    std::vector<std::filesystem::path> m_inputs;
    GridControl* m_grid;
    QPushButton* m_print;
    QPushButton* m_save;
};

} // namespace flowmar
