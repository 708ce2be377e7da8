// "Air Requirement": the air a heading needs, in the model's units: a grid of diesel units, the
// other inputs, the rule set chosen from a list with its citations shown, and the result table
// with the governing criterion marked, recomputed as the person types. The values, the checks and
// the table are the core's (core/analysis/air_requirement_form.h); OK hands back the inputs.
#pragma once

#include "core/analysis/air_requirement_form.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace flowmar {

class GridControl;
class UiPort;

class AirRequirementDialog : public QDialog {
    Q_OBJECT
public:
    // library holds the sets the list offers; Load Rule Sets adds a file's sets to it.
    AirRequirementDialog(const AirRequirementInputs& inputs, int unitSystem,
                         RuleSetLibrary& library, UiPort& port, QWidget* parent = nullptr);

    const AirRequirementInputs& inputs() const { return m_inputs; }
    QLineEdit& box(int index) const { return *m_boxes.at(static_cast<std::size_t>(index)); }
    QTableWidget& units() const { return *m_units; }
    QComboBox& ruleSets() const { return *m_ruleSet; }
    const GridContent& result() const { return m_result; }

    void accept() override;

private:
    AirRequirementForm currentForm() const;
    const RuleSet* chosenSet() const;
    void fillRuleSets(const std::string& chosen);
    void fillInputs(const AirRequirementInputs& inputs);
    void chooseRuleSet();
    void loadRuleSets();
    void addUnitRow(const std::array<std::string, 3>& cells);
    void recompute();

    AirRequirementInputs m_inputs; // as opened, then as accepted
    int m_unitSystem;
    RuleSetLibrary& m_library;
    UiPort& m_port;
    QComboBox* m_ruleSet;
    QLabel* m_citations;
    QTableWidget* m_units;
    std::array<QLineEdit*, air_requirement_form::kBoxCount> m_boxes{};
    GridControl* m_table;
    QLabel* m_summary;
    GridContent m_result;
    bool m_filling = false;
};

} // namespace flowmar
