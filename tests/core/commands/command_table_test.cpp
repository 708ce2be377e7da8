/*
 * Checks the command table and the rules that derive each command's enabled, visible and checked
 * state from a CommandContext. It also covers which menus show, which toolbar appears, the Undo
 * and Redo texts, access keys, and window-list captions. contextOf builds a context for an active
 * document kind, view and print ability. The parameterised StateCase table then pairs commands
 * with contexts and their expected state.
 */
#include "core/commands/command_table.h"
#include "core/model/document_templates.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string_view>

namespace flowmar {
namespace {

using namespace commands;

CommandContext contextOf(ActiveDocument document, int activeView, bool viewCanPrint) {
    CommandContext context;
    context.document = document;
    context.activeView = activeView;
    context.viewCanPrint = viewCanPrint;
    return context;
}

// Ids must be unique and every command needs menu text. Menus and toolbars may reference only
// table ids or the separator, recent-files and window-list placeholders. Each non-fan-database
// document template needs a View command with its own menu entry, and an unknown id yields
// nullptr.
TEST(CommandTable, EveryIdOnceAndEveryMenuAndToolbarEntryInTheTable) {
    std::set<int> ids;
    for (const CommandInfo& command : commandTable()) {
        EXPECT_TRUE(ids.insert(command.id).second) << "id " << command.id << " twice";
        EXPECT_FALSE(command.menuText.empty()) << command.id;
    }
    const auto known = [&](int id) {
        return id == kSeparator || id == kRecentFiles || id == kWindowList || ids.count(id) == 1;
    };
    for (const MenuInfo& menu : mainMenus()) {
        for (const int id : menu.entries) {
            EXPECT_TRUE(known(id)) << menu.title << " holds " << id;
        }
    }
    for (const Toolbar toolbar : {Toolbar::Duct, Toolbar::FanDatabase}) {
        EXPECT_FALSE(toolbarCommands(toolbar).empty());
        for (const int id : toolbarCommands(toolbar)) {
            EXPECT_TRUE(known(id)) << toolbarTitle(toolbar) << " holds " << id;
        }
    }
    for (const DocumentTemplate& t : kDocumentTemplates) {
        if (!t.fanDatabase) {
            ASSERT_NE(findCommand(t.id), nullptr) << "no View command for template " << t.id;
            EXPECT_TRUE(findCommand(t.id)->ownMenuEntry);
        }
    }
    EXPECT_EQ(findCommand(12345), nullptr);
}

TEST(CommandTable, WithoutADocumentOnlyTheFileAndHelpCommandsWork) {
    // A default context has no document open. Only file and help commands are enabled then, the
    // fan-database toolbar is chosen, and only menus marked Always appear.
    const CommandContext none;
    for (const int id : {kFileNew, kFileOpen, kPrintSetup, kExit, kAbout, kHelpContents}) {
        EXPECT_TRUE(commandState(id, none).enabled) << id;
    }
    for (const int id : {kClose, kSave, kPrint, kExecute, kNotepad, kGraph, kSummaryOfInput}) {
        EXPECT_FALSE(commandState(id, none).enabled) << id;
    }
    EXPECT_EQ(toolbarFor(none), Toolbar::FanDatabase);
    for (const MenuInfo& menu : mainMenus()) {
        EXPECT_EQ(menuShown(menu, none), menu.shown == MenuShown::Always) << menu.title;
    }
}

// why is printed on failure. enabled and visible are checked separately because a command can be
// enabled yet left out of its menu.
struct StateCase {
    const char* why;
    int command;
    CommandContext context;
    bool enabled;
    bool visible;
};

class CommandStateCase : public ::testing::TestWithParam<StateCase> {};

TEST_P(CommandStateCase, FollowsTheActiveDocumentAndView) {
    const StateCase& c = GetParam();
    const CommandState state = commandState(c.command, c.context);
    EXPECT_EQ(state.enabled, c.enabled) << c.why;
    EXPECT_EQ(state.visible, c.visible) << c.why;
}

// These contexts all use a duct model except kDatabaseActive. It is the only one whose view cannot
// print, which is why Print is disabled there.
const CommandContext kSummaryActive = contextOf(ActiveDocument::DuctModel, kSummaryOfInput, true);
const CommandContext kGraphActive = contextOf(ActiveDocument::DuctModel, kGraph, true);
const CommandContext kFanInputActive = contextOf(ActiveDocument::DuctModel, kFanInput, true);
const CommandContext kDatabaseActive =
    contextOf(ActiveDocument::FanDatabase, templates::kFanDatabase, false);

// Compare With is enabled only when the active document is a duct model and at least two duct
// models are open.
CommandContext withDuctModelsOpen(CommandContext context, int count) {
    context.ductModelsOpen = count;
    return context;
}

// The cases pair each command with one context. The active view's own View entry is enabled but
// hidden, and each document's Add Fan is hidden and disabled under the other document kind.
INSTANTIATE_TEST_SUITE_P(
    Commands, CommandStateCase,
    ::testing::Values(
        StateCase{"a model saves", kSave, kSummaryActive, true, true},
        StateCase{"a model saves under another name", kSaveAs, kGraphActive, true, true},
        StateCase{"nothing to undo in a document untouched", kUndo, kSummaryActive, false, true},
        StateCase{"nothing to redo before an undo", kRedo, kDatabaseActive, false, true},
        StateCase{"a fan database saves", kSave, kDatabaseActive, true, true},
        StateCase{"Execute needs a duct model", kExecute, kDatabaseActive, false, false},
        StateCase{"Execute on a model", kExecute, kSummaryActive, true, true},
        StateCase{"Duct Details opens on a model", kDuctDetails, kSummaryActive, true, true},
        StateCase{"Add Fan places a fan in the model", kAddFan, kSummaryActive, true, true},
        // Each document has its own Add Fan: the other is neither enabled nor in the menu.
        StateCase{"the model's Add Fan is not the database's", kAddFan, kDatabaseActive, false,
                  false},
        StateCase{"the database's Add Fan is not the model's", kDatabaseAddFan, kSummaryActive,
                  false, false},
        StateCase{"Add Fan to a database", kDatabaseAddFan, kDatabaseActive, true, true},
        StateCase{"Edit Fan in a database", kEditFan, kDatabaseActive, true, true},
        StateCase{"Delete Fan in a database", kDeleteFan, kDatabaseActive, true, true},
        StateCase{"a database changes its units", kUnitConversion, kDatabaseActive, true, true},
        StateCase{"a database has no notepad", kNotepad, kDatabaseActive, false, false},
        StateCase{"no fans without a document", kEditFan, CommandContext{}, false, true},
        StateCase{"the Shock Losses sheet edits a duct model", kShockLosses, kGraphActive, true,
                  true},
        StateCase{"a fan database has no shock losses", kShockLosses, kDatabaseActive, false, true},
        StateCase{"a fan database has no duct details", kDuctDetails, kDatabaseActive, false, true},
        StateCase{"a view built in this version", kGraph, kSummaryActive, true, true},
        StateCase{"a fan database has no fan views", kFanResults, kDatabaseActive, false, true},
        StateCase{"the Fan Curve View opens from any view of a model", kFanCurve, kSummaryActive,
                  true, true},
        StateCase{"the View menu leaves out the active view's own entry", kSummaryOfInput,
                  kSummaryActive, true, false},
        StateCase{"Save Graph As only with the Graph View", kSaveGraphAs, kSummaryActive, false,
                  false},
        StateCase{"Save Graph As with the Graph View", kSaveGraphAs, kGraphActive, true, true},
        StateCase{"Define belongs to the Graph View", kDefineGraph, kGraphActive, true, true},
        StateCase{"printing needs a view that prints", kPrint, kDatabaseActive, false, true},
        StateCase{"the Fan Input View opens from any view of a model", kFanInput, kGraphActive,
                  true, true},
        StateCase{"the Fan Results view opens from the Fan Input View", kFanResults,
                  kFanInputActive, true, true},
        StateCase{"Sort Fans is in the Fan Input View's Tools menu", kSortFans, kFanInputActive,
                  true, true},
        StateCase{"and in no other view's", kSortFans, kSummaryActive, false, false},
        StateCase{"the Design Checks view opens from any view of a model", kDesignChecks,
                  kGraphActive, true, true},
        StateCase{"a study runs on a duct model", kStudy, kGraphActive, true, true},
        StateCase{"a fan database has nothing to study", kStudy, kDatabaseActive, false, true},
        StateCase{"the Fan Input View's table saves as a workbook", kSaveTableAs, kFanInputActive,
                  true, true},
        StateCase{"so does a fan database's", kSaveTableAs, kDatabaseActive, true, true},
        StateCase{"a summary is no table", kSaveTableAs, kSummaryActive, false, false},
        StateCase{"a model compares with another open one", kCompareWith,
                  withDuctModelsOpen(kGraphActive, 2), true, true},
        StateCase{"a model alone has nothing to compare with", kCompareWith,
                  withDuctModelsOpen(kSummaryActive, 1), false, true},
        StateCase{"a fan database compares with nothing", kCompareWith,
                  withDuctModelsOpen(kDatabaseActive, 2), false, true},
        StateCase{"a duct model is calibrated from a survey", kCalibrate, kGraphActive, true, true},
        StateCase{"a fan database has no duct to calibrate", kCalibrate, kDatabaseActive, false,
                  true},
        StateCase{"the shading toggle is no view", kShadeDesignRanges, kSummaryActive, true,
                  true}));

TEST(CommandTable, UndoAndRedoNameTheCommandTheyWouldTakeBackOrDoAgain) {
    CommandContext context = contextOf(ActiveDocument::DuctModel, kSummaryOfInput, true);
    // With no undoCommand in the context, the Undo text is the bare "&Undo" and Undo is disabled.
    EXPECT_EQ(commandMenuText(kUndo, context), "&Undo");
    context.undoCommand = commandName(kDuctDetails);
    EXPECT_TRUE(commandState(kUndo, context).enabled);
    EXPECT_FALSE(commandState(kRedo, context).enabled);
    // Once an undoCommand is set, its name is appended to the menu text. commandName drops the
    // access-key "&" and any dots, so "E&xecute" becomes "Execute".
    EXPECT_EQ(commandMenuText(kUndo, context), "&Undo Duct Details");
    context.redoCommand = commandName(kSortFans);
    EXPECT_TRUE(commandState(kRedo, context).enabled);
    EXPECT_EQ(commandMenuText(kRedo, context), "&Redo Sort Fans");
    EXPECT_EQ(commandMenuText(kExecute, context), "E&xecute") << "other commands keep their text";
    EXPECT_EQ(commandName(kExecute), "Execute");
    EXPECT_EQ(commandName(kStudy), "Study") << "no access key, no dots";
    EXPECT_EQ(commandName(kNotepad), "Notepad");
}

// Every menu and every entry of it can be reached with Alt and a letter, no letter twice in one
// menu (the two Add Fans share theirs: only one shows at a time).
TEST(CommandTable, EveryMenuAndEntryHasItsOwnAccessKey) {
    // Returns the lower-cased character after the first "&". It returns '\0' when there is no "&"
    // or it ends the text, so "E&xecute" gives 'x'.
    const auto accessKey = [](std::string_view text) {
        const std::size_t at = text.find('&');
        return at == std::string_view::npos || at + 1 >= text.size()
                   ? '\0'
                   : static_cast<char>(std::tolower(static_cast<unsigned char>(text[at + 1])));
    };
    std::set<char> bar;
    for (const MenuInfo& menu : mainMenus()) {
        const char key = accessKey(menu.title);
        EXPECT_NE(key, '\0') << menu.title;
        // Menu titles must not share a letter across the whole bar. Entries need only differ
        // within their own menu.
        EXPECT_TRUE(bar.insert(key).second) << menu.title << " shares its letter";
        std::set<char> entries;
        for (const int id : menu.entries) {
            const CommandInfo* command = findCommand(id);
            if (command == nullptr || id == kDatabaseAddFan) {
                continue; // separators, lists, and the database's twin of Add Fan
            }
            const char entry = accessKey(command->menuText);
            EXPECT_NE(entry, '\0') << menu.title << ": " << command->menuText;
            EXPECT_TRUE(entries.insert(entry).second)
                << menu.title << ": " << command->menuText << " shares its letter";
        }
    }
    // Execute is also bound to the standard Execute key.
    EXPECT_EQ(findCommand(kExecute)->key, StandardKey::Execute) << "F5";
}

// A fan database's menu bar has Fans and Tools but no Data Input.
TEST(CommandTable, DataInputBelongsToDuctModelsOnly) {
    // With a fan database active, every menu shows except Data Input and those needing the Graph
    // View. A duct model on its summary view loses only the Graph View menus.
    const CommandContext database =
        contextOf(ActiveDocument::FanDatabase, templates::kFanDatabase, true);
    const CommandContext model = contextOf(ActiveDocument::DuctModel, kSummaryOfInput, true);
    for (const MenuInfo& menu : mainMenus()) {
        const bool dataInput = menu.title == "&Data Input";
        EXPECT_EQ(menuShown(menu, database), !dataInput && menu.shown != MenuShown::WithGraphView)
            << menu.title;
        EXPECT_EQ(menuShown(menu, model), menu.shown != MenuShown::WithGraphView) << menu.title;
    }
}

TEST(CommandTable, BarTogglesAreCheckedAsTheBarsAreShown) {
    CommandContext context = contextOf(ActiveDocument::DuctModel, kSummaryOfInput, true);
    // A default context counts the toolbar as shown, so its toggle starts checked and a duct model
    // gets the duct toolbar.
    EXPECT_TRUE(commandState(kToolbar, context).checked);
    EXPECT_EQ(toolbarFor(context), Toolbar::Duct);
    context.toolbarShown = false;
    context.statusBarShown = false;
    EXPECT_FALSE(commandState(kToolbar, context).checked);
    EXPECT_FALSE(commandState(kStatusBar, context).checked);
    // When the toolbar is hidden, toolbarFor returns None instead of picking a toolbar for the
    // document.
    EXPECT_EQ(toolbarFor(context), Toolbar::None) << "a hidden toolbar stays hidden";
    EXPECT_FALSE(commandState(kShadeDesignRanges, context).checked);
    context.shadeDesignRanges = true;
    // The shading toggle's check mark follows shadeDesignRanges.
    EXPECT_TRUE(commandState(kShadeDesignRanges, context).checked);
}

// The window list names each window's model, since captions never do; only single digits can be
// access keys.
TEST(WindowList, EntriesNameTheModelAndNumberTheWindows) {
    // Windows 1 to 9 get "&n" as an access key, but window 10 gets a plain number. Entries and
    // frame captions join the view and file names with an em dash.
    EXPECT_EQ(windowListText(1, "Graph View", "boosters.dct"), "&1 Graph View — boosters.dct");
    EXPECT_EQ(windowListText(9, "Fan Results", "a.dct"), "&9 Fan Results — a.dct");
    EXPECT_EQ(windowListText(10, "Fan Results", "a.dct"), "10 Fan Results — a.dct");
    EXPECT_EQ(frameCaption("Graph View", "boosters.dct *"), "Graph View — boosters.dct *");
}

TEST(WindowList, SplitWorksOnEveryViewButTheFanCurveViewsFixedPanes) {
    CommandContext context;
    // Split needs a document and works on every listed duct-model view except the Fan Curve View.
    // It also works on a fan database's list.
    EXPECT_FALSE(commandState(kSplit, context).enabled) << "nothing to split";
    context.document = ActiveDocument::DuctModel;
    for (const int view : {kSummaryOfInput, kSummaryOfResults, kGraph, kFanInput, kFanResults}) {
        context.activeView = view;
        EXPECT_TRUE(commandState(kSplit, context).enabled) << view;
    }
    context.activeView = kFanCurve;
    EXPECT_FALSE(commandState(kSplit, context).enabled);
    context.document = ActiveDocument::FanDatabase;
    context.activeView = templates::kFanDatabase;
    EXPECT_TRUE(commandState(kSplit, context).enabled) << "a fan database's list splits in two";
}

} // namespace
} // namespace flowmar
