// The Design Checks view in the main window: the boosters example's findings listed after the
// Execute that opening runs, a finding opening the view it is about, the criteria dialog refusing
// what is no number, and the Graph View's shading switched from the View menu.
#include "core/commands/command_table.h"
#include "core/model/document_templates.h"
#include "core/model/flowmar_doc.h"
#include "core/model/units.h"
#include "support/fake_ui_port.h"
#include "support/no_questions.h"
#include "ui/app/main_frame.h"
#include "ui/app/program_settings.h"
#include "ui/app/shell_questions.h"
#include "ui/dialogs/design_criteria_dialog.h"
#include "ui/views/design_checks_view.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace flowmar {
namespace {

// FLOWMAR_EXAMPLES has to expand to a string literal, because QStringLiteral only accepts
// literals; each test joins an example's file name onto this folder.
const QString kExamples = QStringLiteral(FLOWMAR_EXAMPLES);

class DesignChecksViewTest : public ::testing::Test {
protected:
    // Resetting the program-wide criteria to their defaults before the example opens means the
    // findings come from the boosters model alone, not from criteria that an earlier test left
    // behind.
    void SetUp() override {
        program_settings::setDesignCriteria({});
        ASSERT_TRUE(frame.openFile(kExamples + QStringLiteral("/boosters.dct")));
    }
    // Shading is a program setting that outlives the fixture, so it is switched off after every
    // test; the shading test relies on this by expecting the command to start unchecked.
    void TearDown() override { program_settings::setShadeDesignRanges(false); }

    // The entry opens or activates the view, which then becomes the frame's active view; the cast
    // yields nullptr when the active view is some other kind, and each caller asserts against
    // that.
    CDesignChecksView* openChecks() {
        frame.viewMenuEntry(templates::kDesignChecks)->trigger();
        return qobject_cast<CDesignChecksView*>(frame.activeView());
    }

    // The port and the questions are declared before the frame, so they are built before it and
    // destroyed after it, because the frame is given their addresses.
    testing::FakeUiPort port;
    testing::NoQuestions questions;
    CMainFrame frame{&port, &questions};
};

TEST_F(DesignChecksViewTest, ListsTheBoostersSuctionAndOpensTheGraphForIt) {
    ASSERT_TRUE(frame.commandAction(commands::kDesignChecks)->isEnabled()) << "toolbar DC";
    CDesignChecksView* view = openChecks();
    ASSERT_NE(view, nullptr);
    QTreeWidget& list = view->list();
    // Each top-level row stands for one finding in the same order, which lets the test read row 0
    // as the view's first finding.
    ASSERT_EQ(list.topLevelItemCount(), static_cast<int>(view->findings().size()));
    ASSERT_GE(list.topLevelItemCount(), 3);
    EXPECT_EQ(list.topLevelItem(0)->text(0), QStringLiteral("Booster draws on a duct in suction"));
    EXPECT_TRUE(list.topLevelItem(0)->text(1).contains(QStringLiteral("Fan 2")));
    // The third column names the fan and the distance range the finding covers, with the unit of
    // the model's unit system.
    EXPECT_EQ(list.topLevelItem(0)->text(2), QStringLiteral("Fan 2, 670 – 1000 m"));
    EXPECT_FALSE(list.topLevelItem(0)->icon(0).isNull());
    EXPECT_TRUE(view->details().text().endsWith(QStringLiteral("ahead of the fan.")))
        << "the whole explanation of the first finding";

    // The frame's status pane shows the whole caption, not "...of the Last Exec".
    bool captionShown = false;
    // The caption label sits somewhere inside the active subwindow, so every label there is
    // searched for the exact full caption.
    for (const QLabel* label : frame.mdiArea()->activeSubWindow()->findChildren<QLabel*>()) {
        if (label->text() == QStringLiteral("Design Checks of the Last Execute")) {
            captionShown = true;
            // A label at least as wide as its text's advance shows the caption whole, without
            // eliding it.
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
        }
    }
    EXPECT_TRUE(captionShown);

    // Emitting itemActivated stands in for a double-click or Enter on the first finding, which
    // should open and activate the Graph View.
    emit list.itemActivated(list.topLevelItem(0), 0);
    ASSERT_NE(frame.activeView(), nullptr);
    EXPECT_EQ(frame.activeView()->templateId(), templates::kGraph);
}

TEST_F(DesignChecksViewTest, TheProgramsCriteriaReachTheListAtOnce) {
    CDesignChecksView* view = openChecks();
    ASSERT_NE(view, nullptr);
    const auto before = view->findings().size();
    DesignCriteria criteria;
    // The criteria object starts at its defaults, so only this one field differs from the criteria
    // set in SetUp.
    criteria.requiredFaceQuantity = 100; // far beyond what the boosters deliver
    program_settings::setDesignCriteria(criteria);
    // Changing the setting alone is not enough; refreshAllModels re-runs the checks, and the
    // view's list must then hold exactly one more finding, appended last.
    frame.refreshAllModels();
    EXPECT_EQ(view->findings().size(), before + 1);
    EXPECT_EQ(view->findings().back().code, FindingCode::FaceBelowRequired);
    program_settings::setDesignCriteria({});
}

TEST_F(DesignChecksViewTest, TheCriteriaDialogKeepsABoxThatHoldsNoNumber) {
    // The dialog starts from default criteria in SI units and reports refusals through the fake
    // port, whose messages the test then reads.
    DesignCriteriaDialog dialog({}, kSI, port);
    dialog.box(0).setText(QStringLiteral("12,5"));
    dialog.accept();
    // QDialog::result() starts out as Rejected, so Rejected after accept() means the comma-written
    // value kept the dialog from closing.
    EXPECT_EQ(dialog.result(), QDialog::Rejected) << "still open";
    ASSERT_FALSE(port.messages.empty());
    EXPECT_NE(port.messages.back().find("Enter a number for Required face quantity"),
              std::string::npos);
    // The refused text is left selected, so typing again replaces it.
    EXPECT_EQ(dialog.box(0).selectedText(), QStringLiteral("12,5"));
    dialog.box(0).setText(QStringLiteral("12.5"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // 12.5 is exactly representable as a double, so an exact comparison is sound here.
    EXPECT_EQ(dialog.criteria().requiredFaceQuantity, 12.5);
}

TEST_F(DesignChecksViewTest, ShadingIsAProgramSettingToggledFromTheViewMenu) {
    QAction* shade = frame.commandAction(commands::kShadeDesignRanges);
    ASSERT_NE(shade, nullptr);
    EXPECT_FALSE(shade->isChecked());
    ASSERT_TRUE(shade->isEnabled());
    // Each trigger flips both the program setting and the action's check state; TearDown switches
    // shading off again in case an expectation fails between the two triggers.
    shade->trigger();
    EXPECT_TRUE(program_settings::shadeDesignRanges());
    EXPECT_TRUE(shade->isChecked());
    shade->trigger();
    EXPECT_FALSE(program_settings::shadeDesignRanges());
}

} // namespace
} // namespace flowmar
