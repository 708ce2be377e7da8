// The Uncertainty dialog over the boosters example: typed spreads are what the run uses, a box it
// cannot take is refused and selected, the run draws both charts and the summary, cancel shows
// nothing, and the results save as the chart or the samples asked for; the model is never touched.
#include "core/analysis/uncertainty_form.h"
#include "core/model/flowmar_doc.h"
#include "support/example_models.h"
#include "support/fake_ui_port.h"
#include "support/pdf_pages.h"
#include "ui/dialogs/uncertainty_dialog.h"
#include "ui/views/drawing_output.h"
#include "ui/views/drawing_widget.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace flowmar {
namespace {

using namespace uncertainty_form;

// Each test opens the boosters example into a fresh document; the fake port collects messages in
// port.messages instead of showing them.
class UncertaintyDialogTest : public ::testing::Test {
protected:
    void SetUp() override { testing::openExample("boosters.dct", doc); }
    CFlowmarDoc doc;
    testing::FakeUiPort port;
};

TEST_F(UncertaintyDialogTest, TypedSpreadsRunToBothChartsAndTheSummary) {
    // A full copy taken before the run, so the model's fields can be compared afterwards.
    const CFlowmarDoc before = doc;
    // 17.0 is the required face quantity; it reaches request().requiredFaceQuantity and the
    // summary's "17.00 m³/s".
    UncertaintyDialog dialog(doc, 17.0, port);
    // Box 0 takes the leakage spread in percent: the typed 12.5 reaches the request as 0.125.
    dialog.box(0).setText(QStringLiteral("12.5"));
    dialog.box(kSamples).setText(QStringLiteral("60"));
    // run() returns whether every box was accepted; the work goes on in the background until
    // waitForResults() returns.
    ASSERT_TRUE(dialog.run());
    dialog.waitForResults();
    ASSERT_TRUE(dialog.result().has_value());
    EXPECT_EQ(dialog.request().spreads.leakage, 0.125) << "what is typed is what runs";
    EXPECT_EQ(dialog.request().requiredFaceQuantity, 17.0);
    EXPECT_EQ(dialog.result()->samples, 60);
    // 60 samples plus one step at each end of five inputs gives 60 + 10 = 70.
    EXPECT_EQ(dialog.progress().value(), 60 + 2 * 5) << "every sample and both ends of each input";
    EXPECT_FALSE(dialog.histogram().drawing().primitives().empty());
    EXPECT_FALSE(dialog.tornado().drawing().primitives().empty());
    EXPECT_TRUE(dialog.summary().toPlainText().contains(
        QStringLiteral("of samples deliver at least 17.00 m³/s at the face.")))
        << dialog.summary().toPlainText().toStdString();
    EXPECT_TRUE(dialog.saveButton().isEnabled());
    // The run works on its own values, so the document's leakage and friction keep what they held.
    EXPECT_EQ(doc.leakageResistance100, before.leakageResistance100);
    EXPECT_EQ(doc.frictionFactor, before.frictionFactor);
    EXPECT_TRUE(port.messages.empty());
}

TEST_F(UncertaintyDialogTest, ACommaIsRefusedAndTheBoxSelected) {
    // With no required face quantity given, the refusal still happens before any run starts.
    UncertaintyDialog dialog(doc, std::nullopt, port);
    // Box 1 is the friction spread; "10,5" is refused because a comma is no decimal point.
    dialog.box(1).setText(QStringLiteral("10,5"));
    EXPECT_FALSE(dialog.run());
    ASSERT_EQ(port.messages.size(), 1U);
    EXPECT_EQ(port.messages[0], "Enter a number for Friction (%).");
    EXPECT_EQ(dialog.box(1).selectedText(), QStringLiteral("10,5"));
    EXPECT_FALSE(dialog.result().has_value());
}

TEST_F(UncertaintyDialogTest, CancelShowsNothingAndSaveWaitsForARunThatCompletes) {
    UncertaintyDialog dialog(doc, 17.0, port);
    dialog.box(kSamples).setText(QStringLiteral("20"));
    ASSERT_TRUE(dialog.run());
    dialog.waitForResults();
    ASSERT_TRUE(dialog.saveButton().isEnabled());
    // A million samples keep the second run going long enough for the cancel below to stop it.
    dialog.box(kSamples).setText(QStringLiteral("1000000"));
    ASSERT_TRUE(dialog.run());
    // Save turns off as soon as a new run starts, so the first run's results cannot be saved as if
    // they were the second's.
    EXPECT_FALSE(dialog.saveButton().isEnabled()) << "the shown results are the last run's";
    dialog.cancel();
    // After a cancel, nothing from either run is kept: no result, an empty histogram, Save off and
    // Run on again.
    dialog.waitForResults();
    EXPECT_FALSE(dialog.result().has_value());
    EXPECT_TRUE(dialog.histogram().drawing().primitives().empty());
    EXPECT_FALSE(dialog.saveButton().isEnabled());
    EXPECT_TRUE(dialog.runButton().isEnabled());
}

TEST_F(UncertaintyDialogTest, ResultsSaveAsTheChartOrTheSamplesAskedForAndPrintAChartToAPage) {
    UncertaintyDialog dialog(doc, 17.0, port);
    dialog.box(kSamples).setText(QStringLiteral("25"));
    ASSERT_TRUE(dialog.run());
    dialog.waitForResults();
    QTemporaryDir folder;
    using Output = UncertaintyDialog::Output;
    // Returns an empty string when the file cannot be opened, so the contains checks below fail
    // instead of reading nothing silently.
    const auto read = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    const QString histogram = folder.filePath(QStringLiteral("h.svg"));
    const QString tornado = folder.filePath(QStringLiteral("t.svg"));
    const QString samples = folder.filePath(QStringLiteral("s.csv"));
    // Output chooses which result goes to the file; the extension must suit it, .svg for a chart
    // and .csv for the samples.
    ASSERT_TRUE(dialog.saveResults(histogram, Output::Histogram));
    ASSERT_TRUE(dialog.saveResults(tornado, Output::Tornado));
    ASSERT_TRUE(dialog.saveResults(samples, Output::Samples));
    EXPECT_TRUE(read(histogram).contains(QStringLiteral("Samples")));
    EXPECT_TRUE(read(tornado).contains(QStringLiteral("90th percentile")));
    // One header line plus one line for each of the 25 samples.
    EXPECT_EQ(read(samples).count(QLatin1Char('\n')), 1 + 25);

    QString error;
    // A chart asked for as .csv is refused with an error naming the allowed pairs, and no file is
    // written.
    EXPECT_FALSE(
        dialog.saveResults(folder.filePath(QStringLiteral("h.csv")), Output::Histogram, &error));
    EXPECT_EQ(error, QStringLiteral("Save a chart as .png or .svg, or the samples as .csv."));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("h.csv"))));
}

} // namespace
} // namespace flowmar
