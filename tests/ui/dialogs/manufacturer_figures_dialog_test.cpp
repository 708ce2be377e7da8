// The Leakage page's "From Manufacturer's Figures..." dialog: typed figures convert as they are
// typed, a box that is no number keeps the dialog open with the box selected, and the converted
// resistance reaches the page's box in the page's units.
#include "core/input/leakage_page.h"
#include "core/model/units.h"
#include "support/fake_ui_port.h"
#include "ui/dialogs/manufacturer_figures_dialog.h"
#include "ui/sheets/leakage_page.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace flowmar {
namespace {

TEST(ManufacturerFiguresDialog, TypedFiguresConvertAndOkHandsOverTheResistance) {
    testing::FakeUiPort port;
    ManufacturerFiguresDialog dialog(kSI, port);
    // The label is filled as each box changes, before any button is pressed; its "4,000" uses a
    // thousands separator in the shown text, while a typed comma is refused (see the next test).
    dialog.box(0).setText(QStringLiteral("5"));
    dialog.box(1).setText(QStringLiteral("10"));
    dialog.box(2).setText(QStringLiteral("1000"));
    EXPECT_TRUE(dialog.resultLabel().text().startsWith(QStringLiteral("4,000 Ns²/m⁸ per 100 m\n")))
        << dialog.resultLabel().text().toStdString();
    // With every box a number, accept closes the dialog as Accepted, keeps the converted value and
    // sends no message to the port.
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_TRUE(dialog.resistance().has_value());
    EXPECT_DOUBLE_EQ(*dialog.resistance(), 4000);
    EXPECT_TRUE(port.messages.empty());
}

TEST(ManufacturerFiguresDialog, ACommaIsNoDecimalPointAndTheBoxIsSelected) {
    testing::FakeUiPort port;
    ManufacturerFiguresDialog dialog(kSI, port);
    // The test picks the Joints figures by casting the enum value to a combo index, so the combo's
    // item order must follow the enum.
    dialog.kind().setCurrentIndex(static_cast<int>(LeakageFigures::Joints));
    dialog.box(0).setText(QStringLiteral("2,5"));
    dialog.box(1).setText(QStringLiteral("400000"));
    // While a box is no number, the label stays empty rather than showing a partial result.
    EXPECT_TRUE(dialog.resultLabel().text().isEmpty());
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(port.messages.size(), 1U);
    EXPECT_EQ(port.messages[0], "Enter a number for Joint spacing (m).");
    // The refused box's whole text is selected, so the next key typed replaces it.
    EXPECT_EQ(dialog.box(0).selectedText(), QStringLiteral("2,5"));
    EXPECT_FALSE(dialog.resistance().has_value());
}

TEST(ManufacturerFiguresDialog, TheLeakagePageTakesTheResistanceInItsUnits) {
    // The same 4000 is handed over in both unit systems: the SI page shows it as it is, the
    // imperial page shows it converted to its own units.
    for (const auto& [units, text] : {std::pair{kSI, "4000"}, std::pair{kImperial, "38500"}}) {
        testing::FakeUiPort port;
        DuctDetailsValues values;
        values.unitSystem = units;
        // A different starting value, so the check proves the page's box was replaced.
        values.leakageResistance100 = 10000;
        LeakagePage page(values);
        page.open();
        CLeakagePage shown(page, port);
        // 4000 is the value the first test's dialog hands over.
        shown.takeConvertedResistance(4000);
        EXPECT_EQ(page.resistanceText(), text);
    }
}

} // namespace
} // namespace flowmar
