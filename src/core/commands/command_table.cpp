/*
 * Holds the program's commands as compile-time data and answers the window's questions about them.
 * kCommands gives each id its menu text, where & marks the access key, an optional standard key,
 * an optional icon and two flags. Menus and toolbars are arrays of ids in display order; they also
 * hold kSeparator and list places such as kRecentFiles and kWindowList, which have no entry in
 * kCommands. commandState, menuShown and toolbarFor derive enabled, visible, checked and shown
 * states from a CommandContext describing the active document and view. findCommand is the lookup
 * that the text functions and commandState's default case use.
 */
#include "core/commands/command_table.h"

#include "core/model/compare_texts.h"

#include <algorithm>
#include <array>

namespace flowmar {

namespace {

using namespace commands;

// theme and badge build a CommandIcon, either a name in the Theme group or short text such as "FC"
// in the given group.
constexpr CommandIcon theme(std::string_view name) {
    return {IconGroup::Theme, name};
}
constexpr CommandIcon badge(IconGroup group, std::string_view text) {
    return {group, text};
}

// Fields are positional: id, menu text, standard key, icon, then two flags. The fifth flag is true
// only on the seven view commands. The sixth is true only on Toolbar, Status Bar and Shade Design
// Check Ranges, the three commands for which commandState sets a checked state.
constexpr std::array kCommands{
    CommandInfo{kFileNew, "&New", StandardKey::New, theme("document-new")},
    CommandInfo{kFileOpen, "&Open...", StandardKey::Open, theme("document-open")},
    CommandInfo{kClose, "&Close"},
    CommandInfo{kSave, "&Save", StandardKey::Save, theme("document-save")},
    CommandInfo{kSaveAs, "Save &As...", StandardKey::SaveAs},
    CommandInfo{kSaveGraphAs, "Save &Graph As..."},
    CommandInfo{kSaveTableAs, "Save &Table As Workbook..."},
    CommandInfo{kPrint, "&Print...", StandardKey::Print, theme("document-print")},
    CommandInfo{kPrintPreview, "Print Pre&view"},
    CommandInfo{kPrintSetup, "P&rint Setup..."},
    CommandInfo{kExit, "E&xit"},
    CommandInfo{kUndo, "&Undo", StandardKey::Undo, theme("edit-undo")},
    CommandInfo{kRedo, "&Redo", StandardKey::Redo, theme("edit-redo")},
    CommandInfo{kCut, "Cu&t", StandardKey::Cut},
    CommandInfo{kCopy, "&Copy", StandardKey::Copy},
    CommandInfo{kPaste, "&Paste", StandardKey::Paste},
    CommandInfo{kToolbar, "&Toolbar", StandardKey::None, {}, false, true},
    CommandInfo{kStatusBar, "&Status Bar", StandardKey::None, {}, false, true},
    CommandInfo{kSummaryOfInput, "Summary of &Input", StandardKey::None,
                badge(IconGroup::Views, "In"), true},
    CommandInfo{kFanInput, "&Fan Input", StandardKey::None, badge(IconGroup::Views, "FI"), true},
    CommandInfo{kSummaryOfResults, "Summary of &Results", StandardKey::None,
                badge(IconGroup::Views, "Re"), true},
    CommandInfo{kFanCurve, "Fan &Curve View", StandardKey::None, badge(IconGroup::Views, "FC"),
                true},
    CommandInfo{kFanResults, "Fan Res&ults", StandardKey::None, badge(IconGroup::Views, "FR"),
                true},
    CommandInfo{kGraph, "&Graph View", StandardKey::None, badge(IconGroup::Views, "Gr"), true},
    CommandInfo{kDesignChecks, "&Design Checks", StandardKey::None, badge(IconGroup::Views, "DC"),
                true},
    CommandInfo{
        kShadeDesignRanges, "S&hade Design Check Ranges", StandardKey::None, {}, false, true},
    CommandInfo{kDuctDetails, "&Duct Details", StandardKey::None, badge(IconGroup::Input, "D")},
    CommandInfo{kShockLosses, "&Shock Losses", StandardKey::None, badge(IconGroup::Input, "SL")},
    CommandInfo{kFixedQuantityTool, "&Fixed Quantity Tool", StandardKey::None,
                badge(IconGroup::Input, "Q")},
    CommandInfo{kAddFan, "&Add Fan", StandardKey::None, badge(IconGroup::Fans, "F+")},
    CommandInfo{kDatabaseAddFan, "&Add Fan", StandardKey::None, badge(IconGroup::Fans, "F+")},
    CommandInfo{kDeleteFan, "&Delete Fan", StandardKey::None, badge(IconGroup::Fans, "F−")},
    CommandInfo{kEditFan, "&Edit Fan", StandardKey::None, badge(IconGroup::Fans, "F…")},
    CommandInfo{kNotepad, "&Notepad"},
    CommandInfo{kExecute, "E&xecute", StandardKey::Execute, theme("media-playback-start")},
    CommandInfo{kUnitConversion, "&Unit Conversion"},
    CommandInfo{kSortFans, "&Sort Fans"},
    CommandInfo{kStudy, "S&tudy..."},
    CommandInfo{kUncertainty, "Uncertaint&y..."},
    CommandInfo{kCalibrate, "Ca&librate..."},
    CommandInfo{kDesignSearch, "Design Searc&h..."},
    CommandInfo{kDesignCriteria, "Design &Criteria..."},
    CommandInfo{kAirRequirement, "&Air Requirement..."},
    CommandInfo{kDefineGraph, "&Define"},
    CommandInfo{kNewWindow, "&New Window"},
    CommandInfo{kCompareWith, compare_texts::kCompareWith},
    CommandInfo{kCascade, "&Cascade"},
    CommandInfo{kTile, "&Tile"},
    CommandInfo{kArrangeIcons, "&Arrange Icons"},
    CommandInfo{kSplit, "S&plit"},
    CommandInfo{kNextWindow, "Ne&xt Window", StandardKey::NextWindow},
    CommandInfo{kPreviousWindow, "Pre&vious Window", StandardKey::PreviousWindow},
    CommandInfo{kNextPane, "Next Pan&e", StandardKey::NextPane},
    CommandInfo{kPreviousPane, "Previ&ous Pane", StandardKey::PreviousPane},
    CommandInfo{kHelpContents, "&Contents", StandardKey::HelpContents},
    CommandInfo{kAbout, "&About Flowmar...", StandardKey::None, theme("help-about")},
};

// kSeparator and kRecentFiles have no CommandInfo, so findCommand returns null for them and
// commandState's default case reports them disabled.
constexpr std::array kFileMenu{kFileNew,     kFileOpen,    kClose,       kSave,      kSaveAs,
                               kSaveGraphAs, kSaveTableAs, kSeparator,   kPrint,     kPrintPreview,
                               kPrintSetup,  kSeparator,   kRecentFiles, kSeparator, kExit};
constexpr std::array kEditMenu{kUndo, kRedo, kSeparator, kCut, kCopy, kPaste};
constexpr std::array kViewMenu{kToolbar,  kStatusBar,        kSeparator, kSummaryOfInput,
                               kFanInput, kSummaryOfResults, kFanCurve,  kFanResults,
                               kGraph,    kDesignChecks,     kSeparator, kShadeDesignRanges};
constexpr std::array kDataInputMenu{kDuctDetails, kShockLosses, kFixedQuantityTool};
// Each document has its own Add Fan; the other is left out of the menu.
constexpr std::array kFansMenu{kAddFan, kDeleteFan, kEditFan, kDatabaseAddFan};
// Sort Fans belongs to the Fan Input View's Tools menu.
constexpr std::array kToolsMenu{kNotepad,      kExecute,   kUnitConversion, kSortFans,
                                kSeparator,    kStudy,     kUncertainty,    kCalibrate,
                                kDesignSearch, kSeparator, kAirRequirement, kDesignCriteria};
constexpr std::array kPropertiesMenu{kDefineGraph};
constexpr std::array kWindowMenu{kNewWindow,  kCascade,        kTile,        kArrangeIcons,
                                 kSplit,      kSeparator,      kCompareWith, kSeparator,
                                 kNextWindow, kPreviousWindow, kNextPane,    kPreviousPane,
                                 kSeparator,  kWindowList};
constexpr std::array kHelpMenu{kHelpContents, kAbout};

// menuShown tests each menu's MenuShown rule. File, View and Help always appear, Data Input
// appears only with a duct model, Properties only with the Graph View active, and the rest with
// any document.
constexpr std::array kMenuBar{
    MenuInfo{"&File", MenuShown::Always, kFileMenu},
    MenuInfo{"&Edit", MenuShown::WithDocument, kEditMenu},
    MenuInfo{"&View", MenuShown::Always, kViewMenu},
    MenuInfo{"&Data Input", MenuShown::WithDuctModel, kDataInputMenu},
    MenuInfo{"F&ans", MenuShown::WithDocument, kFansMenu},
    MenuInfo{"&Tools", MenuShown::WithDocument, kToolsMenu},
    MenuInfo{"&Properties", MenuShown::WithGraphView, kPropertiesMenu},
    MenuInfo{"&Window", MenuShown::WithDocument, kWindowMenu},
    MenuInfo{"&Help", MenuShown::Always, kHelpMenu},
};

constexpr std::array kDuctToolbar{kFileNew,
                                  kFileOpen,
                                  kSave,
                                  kSeparator,
                                  kUndo,
                                  kRedo,
                                  kSeparator,
                                  kPrint,
                                  kAbout,
                                  kSeparator,
                                  kDuctDetails,
                                  kShockLosses,
                                  kFixedQuantityTool,
                                  kSeparator,
                                  kAddFan,
                                  kEditFan,
                                  kDeleteFan,
                                  kSeparator,
                                  kExecute,
                                  kSeparator,
                                  kSummaryOfInput,
                                  kFanInput,
                                  kSummaryOfResults,
                                  kFanResults,
                                  kFanCurve,
                                  kGraph,
                                  kDesignChecks};
// The fan database toolbar replaces the duct input and view buttons with kDatabaseAddFan and the
// fan edits.
constexpr std::array kDatabaseToolbar{
    kFileNew, kFileOpen, kSave,      kSeparator,      kUndo,    kRedo,     kSeparator,
    kPrint,   kAbout,    kSeparator, kDatabaseAddFan, kEditFan, kDeleteFan};

// These are the same seven ids as kAvailableDuctViews in a different order. Membership here sends
// an id down commandState's view branch.
constexpr std::array kDuctViews{kSummaryOfInput, kFanInput, kSummaryOfResults, kFanCurve,
                                kFanResults,     kGraph,    kDesignChecks};
// The views of a duct model built so far.
constexpr std::array kAvailableDuctViews{
    kSummaryOfInput, kSummaryOfResults, kGraph, kFanInput, kFanResults, kFanCurve, kDesignChecks};

// A linear search, usable at compile time.
template <typename List>
constexpr bool contains(const List& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

} // namespace

// The span views a static array, so it stays valid for the life of the program.
std::span<const CommandInfo> commandTable() {
    return kCommands;
}

// A linear search by id that returns null for any id without an entry.
const CommandInfo* findCommand(int id) {
    const auto* found = std::find_if(kCommands.begin(), kCommands.end(),
                                     [id](const CommandInfo& c) { return c.id == id; });
    return found == kCommands.end() ? nullptr : found;
}

std::span<const MenuInfo> mainMenus() {
    return kMenuBar;
}

// Toolbar::None yields an empty span, meaning no buttons.
std::span<const int> toolbarCommands(Toolbar toolbar) {
    switch (toolbar) {
    case Toolbar::Duct:
        return kDuctToolbar;
    case Toolbar::FanDatabase:
        return kDatabaseToolbar;
    case Toolbar::None:
        break;
    }
    return {};
}

std::string_view toolbarTitle(Toolbar toolbar) {
    switch (toolbar) {
    case Toolbar::Duct:
        return "Duct";
    case Toolbar::FanDatabase:
        return "Fan Database";
    case Toolbar::None:
        break;
    }
    return {};
}

// Checks only the availability list; commandState adds the test for an active duct model.
bool ductViewAvailable(int templateId) {
    return contains(kAvailableDuctViews, templateId);
}

// View commands are answered first and return early, so the switch below never sees them.
CommandState commandState(int id, const CommandContext& context) {
    const bool duct = context.document == ActiveDocument::DuctModel;
    const bool graphActive = context.activeView == kGraph;
    const bool database = context.document == ActiveDocument::FanDatabase;
    CommandState state;
    if (contains(kDuctViews, id)) {
        state.enabled = duct && ductViewAvailable(id);
        // The View menu leaves out the entry of the view it belongs to.
        state.visible = context.activeView != id;
        return state;
    }
    switch (id) {
    // Close needs a document of either kind.
    case kClose:
        state.enabled = context.document != ActiveDocument::None;
        break;
    case kSave:
    case kSaveAs:
        // Both kinds of document save, a duct model as ".dct" or JSON.
        state.enabled = context.document != ActiveDocument::None;
        break;
    // Undo and Redo are enabled only when the context names a command; commandMenuText appends
    // that name.
    case kUndo:
        state.enabled = !context.undoCommand.empty();
        break;
    case kRedo:
        state.enabled = !context.redoCommand.empty();
        break;
    case kPrint:
    case kPrintPreview:
        state.enabled = context.viewCanPrint;
        break;
    // Shown and enabled only while the Graph View is active.
    case kSaveGraphAs:
    case kDefineGraph:
        state.enabled = graphActive;
        state.visible = graphActive;
        break;
    case kSaveTableAs: {
        // The views whose content is a table a spreadsheet can take.
        const bool table =
            (duct && (context.activeView == kFanInput || context.activeView == kFanResults)) ||
            database;
        state.enabled = table;
        state.visible = table;
        break;
    }
    case kSplit:
        // The Fan Curve View's frame holds its two panes fixed; every other view splits, a fan
        // database's list into two panes.
        state.enabled = (duct && context.activeView != kFanCurve) || database;
        break;
    // Sort Fans appears and works only in the Fan Input View.
    case kSortFans:
        state.enabled = context.activeView == kFanInput;
        state.visible = state.enabled;
        break;
    // Always enabled, with its check mark copied from the context.
    case kShadeDesignRanges:
        state.enabled = true;
        state.checked = context.shadeDesignRanges;
        break;
    // The analysis dialogs need an active duct model.
    case kStudy:
    case kUncertainty:
    case kCalibrate:
    case kDesignSearch:
    case kAirRequirement:
        state.enabled = duct;
        break;
    case kCompareWith:
        // Another duct model to compare the active one with.
        state.enabled = duct && context.ductModelsOpen >= 2;
        break;
    // Toolbar and Status Bar are always enabled; their check marks follow whether each is shown.
    case kToolbar:
        state.enabled = true;
        state.checked = context.toolbarShown;
        break;
    case kStatusBar:
        state.enabled = true;
        state.checked = context.statusBarShown;
        break;
    case kDuctDetails:
    case kShockLosses:
    case kFixedQuantityTool:
        state.enabled = duct;
        break;
    case kAddFan:
    case kNotepad:
    case kExecute:
        // The fan database's menu has none of them.
        state.enabled = duct;
        state.visible = !database;
        break;
    // The counterpart of kAddFan: enabled and shown only with a fan database active, so the Fans
    // menu shows one Add Fan at a time.
    case kDatabaseAddFan:
        state.enabled = database;
        state.visible = database;
        break;
    // Fan edits and unit conversion work in either kind of document.
    case kEditFan:
    case kDeleteFan:
    case kUnitConversion:
        state.enabled = duct || database;
        break;
    default:
        // New, Open, Print Setup, Exit, the Edit and Window commands, Help and About.
        state.enabled = findCommand(id) != nullptr;
        break;
    }
    return state;
}

// Example: with undoCommand "Delete Fan", kUndo reads "&Undo Delete Fan". An id without an entry
// gives just the appended name, or an empty string.
std::string commandMenuText(int id, const CommandContext& context) {
    const CommandInfo* command = findCommand(id);
    std::string text = command == nullptr ? std::string() : std::string(command->menuText);
    const std::string& named = id == kUndo   ? context.undoCommand
                               : id == kRedo ? context.redoCommand
                                             : std::string();
    if (!named.empty()) {
        text += " " + named;
    }
    return text;
}

// Drops every & and one trailing "...", so "Save &As..." becomes "Save As" and "&About Flowmar..."
// becomes "About Flowmar". An unknown id gives an empty name.
std::string commandName(int id) {
    const CommandInfo* command = findCommand(id);
    std::string name;
    if (command == nullptr) {
        return name;
    }
    for (const char c : command->menuText) {
        if (c != '&') {
            name += c;
        }
    }
    if (name.ends_with("...")) {
        name.resize(name.size() - 3);
    }
    return name;
}

bool menuShown(const MenuInfo& menu, const CommandContext& context) {
    switch (menu.shown) {
    case MenuShown::Always:
        return true;
    case MenuShown::WithDocument:
        return context.document != ActiveDocument::None;
    case MenuShown::WithDuctModel:
        return context.document == ActiveDocument::DuctModel;
    case MenuShown::WithGraphView:
        return context.activeView == kGraph;
    }
    // Reached only for a value outside the four MenuShown cases.
    return false;
}

// A hidden toolbar means none. Otherwise a duct model gets the Duct toolbar and every other case
// gets the Fan Database one.
Toolbar toolbarFor(const CommandContext& context) {
    if (!context.toolbarShown) {
        return Toolbar::None;
    }
    return context.document == ActiveDocument::DuctModel ? Toolbar::Duct : Toolbar::FanDatabase;
}

// The view's caption and the document title, joined by an em dash.
std::string frameCaption(std::string_view caption, std::string_view documentTitle) {
    return std::string(caption) + " — " + std::string(documentTitle);
}

std::string windowListText(int number, std::string_view caption, std::string_view document) {
    // Only numbers up to 9 get an & access key, so item 3 reads "&3 Graph View — name" while item
    // 10 starts with a plain "10 ".
    std::string text = number <= 9 ? "&" + std::to_string(number) : std::to_string(number);
    text += " ";
    text += caption;
    text += " — ";
    text += document;
    return text;
}

} // namespace flowmar
