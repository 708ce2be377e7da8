// CLeakagePage, the "Leakage" tab of the Duct Details sheet: the leakage resistance typed or set
// with the slider, or converted from a manufacturer's figures, over the core's LeakagePage.
#pragma once

#include "core/input/leakage_page.h"
#include "ui/sheets/sheet_page.h"

class QPushButton;
class QSlider;

namespace flowmar {

class UiPort;

class CLeakagePage : public SheetPage {
    Q_OBJECT
public:
    CLeakagePage(LeakagePage& page, UiPort& port, QWidget* parent = nullptr);
    void opened() override;
    void showState() override;

    QSlider* slider() const { return m_slider; }
    QPushButton* figuresButton() const { return m_figures; }
    // The resistance converted from a manufacturer's figures (SI) written into the box.
    void takeConvertedResistance(double resistance100);

private:
    LeakagePage& m_page;
    UiPort& m_port;
    QSlider* m_slider;
    QPushButton* m_figures;
};

} // namespace flowmar
