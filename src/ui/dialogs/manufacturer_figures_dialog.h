// "From Manufacturer's Figures": the leakage resistance per 100 m from what a manufacturer
// states (a share leaked at a test point, joints, a wall coefficient), over the core's
// conversions. The converted value and the conversion's assumption show as the person types; OK
// hands the value to the Leakage page.
#pragma once

#include "core/input/manufacturer_figures.h"

#include <QDialog>

#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;

namespace flowmar {

class UiPort;

class ManufacturerFiguresDialog : public QDialog {
    Q_OBJECT
public:
    ManufacturerFiguresDialog(int unitSystem, UiPort& port, QWidget* parent = nullptr);

    QComboBox& kind() const { return *m_kind; }
    QLineEdit& box(int index) const { return *m_boxes.at(static_cast<std::size_t>(index)); }
    QLabel& resultLabel() const { return *m_result; }
    // The converted resistance (SI, Ns²/m⁸ per 100 m) once OK was accepted.
    std::optional<double> resistance() const { return m_resistance; }

    void accept() override;

private:
    void showKind();
    void showResult();
    std::variant<ConvertedFigure, PageFault> converted() const;

    int m_unitSystem;
    UiPort& m_port;
    QComboBox* m_kind;
    std::array<QLabel*, 3> m_labels{};
    std::array<QLineEdit*, 3> m_boxes{};
    QLabel* m_result;
    std::optional<double> m_resistance;
};

} // namespace flowmar
