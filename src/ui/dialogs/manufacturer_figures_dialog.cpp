/*
 * Hosts the manufacturer's figures dialog. A combo picks the kind of figures, which sets the
 * labels and shows or hides up to three boxes. Each keystroke reconverts the boxes through
 * converted() and shows the value with its assumption. OK converts once more and stores only a
 * successful conversion in m_resistance before closing.
 */
#include "ui/dialogs/manufacturer_figures_dialog.h"

#include "core/ui_port.h"
#include "ui/core_text.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace flowmar {

ManufacturerFiguresDialog::ManufacturerFiguresDialog(int unitSystem, UiPort& port, QWidget* parent)
    : QDialog(parent), m_unitSystem(unitSystem), m_port(port), m_kind(new QComboBox),
      m_result(new QLabel) {
    setWindowTitle(coreText(kFiguresDialogTitle));
    // Items go in LeakageFigures order, so the combo index casts back to the kind. This runs
    // before the index signal is connected, because the first addItem changes the current index
    // while the boxes don't yet exist.
    for (int k = 0; k < kLeakageFiguresKinds; ++k) {
        m_kind->addItem(coreText(leakageFiguresName(static_cast<LeakageFigures>(k))));
    }
    auto* form = new QFormLayout;
    form->addRow(m_kind);
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        m_labels[i] = new QLabel;
        m_boxes[i] = new QLineEdit;
        form->addRow(m_labels[i], m_boxes[i]);
        // Any edit reconverts at once.
        connect(m_boxes[i], &QLineEdit::textChanged, this, [this] { showResult(); });
    }
    m_result->setWordWrap(true);
    m_result->setMinimumHeight(64);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_result);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &ManufacturerFiguresDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_kind, &QComboBox::currentIndexChanged, this, [this] { showKind(); });
    // Labels for the first kind are set before the dialog is shown.
    showKind();
    // A height of 0 leaves the height to the layout's minimum.
    resize(460, 0);
}

std::variant<ConvertedFigure, PageFault> ManufacturerFiguresDialog::converted() const {
    std::array<std::string, 3> texts;
    // All three boxes are read, hidden ones included, with whatever text they still hold.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = m_boxes[i]->text().toStdString();
    }
    return convertTypedFigures(static_cast<LeakageFigures>(m_kind->currentIndex()), texts);
}

void ManufacturerFiguresDialog::showKind() {
    const auto labels = leakageFiguresLabels(static_cast<LeakageFigures>(m_kind->currentIndex()));
    for (std::size_t i = 0; i < labels.size(); ++i) {
        m_labels[i]->setText(coreText(labels[i]));
        // An empty label hides both the label and its box.
        m_labels[i]->setVisible(!labels[i].empty());
        m_boxes[i]->setVisible(!labels[i].empty());
    }
    showResult();
}

void ManufacturerFiguresDialog::showResult() {
    const auto conversion = converted();
    if (const auto* figure = std::get_if<ConvertedFigure>(&conversion)) {
        m_result->setText(coreText(convertedFigureText(figure->value, m_unitSystem) + "\n" +
                                   std::string(figure->assumption)));
    } else {
        // A text that fails to convert clears the result; its message waits for OK.
        m_result->clear();
    }
}

// The value is stored only after a successful conversion, so resistance() stays empty after a
// refusal or Cancel.
void ManufacturerFiguresDialog::accept() {
    const auto conversion = converted();
    if (const auto* fault = std::get_if<PageFault>(&conversion)) {
        m_port.showMessage(fault->message, MessageIcon::Warning);
        // at() throws if the fault names no box.
        QLineEdit* box = m_boxes.at(static_cast<std::size_t>(fault->control));
        box->setFocus();
        box->selectAll();
        return;
    }
    m_resistance = std::get<ConvertedFigure>(conversion).value;
    QDialog::accept();
}

} // namespace flowmar
