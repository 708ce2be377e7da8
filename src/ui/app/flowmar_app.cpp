/*
 * Turns the program's arguments into a CommandLine and carries out start-up from it.
 * parseCommandLine reads the arguments in one pass and stops at the first fault, leaving valid
 * false and the reason in error. opensNoWindow and headlessPlatform read that result to tell
 * whether a run needs a display at all. initInstance then either writes the usage or version, or
 * builds the main frame, which a printing run never shows, opens the file and, when printing,
 * prints it and records the exit status. A printing run sends the core's messages through a
 * StreamPort onto the printMessages stream instead of message boxes.
 */
#include "ui/app/flowmar_app.h"

#include "core/commands/stream_port.h"
#include "core/model/document_templates.h"
#include "core/model/messages.h"
#include "core/model/version.h"
#include "ui/app/desktop_usage.h"
#include "ui/app/main_frame.h"
#include "ui/app/recovery_keeper.h"
#include "ui/core_text.h"
#include "ui/dialogs/splash_window.h"

#include <QFileInfo>

#include <clocale>
#include <iostream>

namespace flowmar {

CommandLine parseCommandLine(const QStringList& arguments) {
    CommandLine line;
    // Options that take a value consume the next argument by advancing i, so the value is never
    // read as a file or as an option.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (arg == QLatin1String("--print") || arg == QLatin1String("-p")) {
            line.print = true;
        } else if (arg == QLatin1String("--print-to") || arg == QLatin1String("--print-view")) {
            // The option was the last argument: for ["--print-to"], i is 0 and the size is 1.
            if (i + 1 == arguments.size()) {
                line.valid = false;
                line.error = arg + QStringLiteral(" needs a value.");
                return line;
            }
            const QString value = arguments[++i];
            if (arg == QLatin1String("--print-to")) {
                // A folder would be taken for a printer's name, and found to be no printer only
                // once the model was read and executed.
                if (QFileInfo(value).isDir()) {
                    line.valid = false;
                    line.error = coreText(messages::printToFolder(value.toStdString()));
                    return line;
                }
                line.printTo = value;
            } else if (value == QLatin1String("input")) {
                // Each view name becomes a template id; without --print-view, printView stays 0,
                // the first view.
                line.printView = templates::kSummaryOfInput;
            } else if (value == QLatin1String("results")) {
                line.printView = templates::kSummaryOfResults;
            } else if (value == QLatin1String("fan-input")) {
                line.printView = templates::kFanInput;
            } else if (value == QLatin1String("fan-results")) {
                line.printView = templates::kFanResults;
            } else if (value == QLatin1String("fan-curve")) {
                line.printView = templates::kFanCurve;
            } else if (value == QLatin1String("graph")) {
                line.printView = templates::kGraph;
            } else {
                line.valid = false;
                line.error = QStringLiteral("--print-view takes \"input\", \"results\", "
                                            "\"fan-input\", \"fan-results\", \"fan-curve\" "
                                            "or \"graph\".");
                return line;
            }
        } else if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            line.help = true;
        } else if (arg == QLatin1String("--version")) {
            line.version = true;
        } else if (arg == QLatin1String("--no-splash") || arg == QLatin1String("-nosplash")) {
            line.splash = false;
        } else if (arg == QLatin1String("--no-recovery")) {
            line.recovery = false;
        } else if (arg.startsWith(QLatin1Char('-'))) {
            line.valid = false;
            line.error = QStringLiteral("Unknown option \"%1\".").arg(arg);
            return line;
        } else if (line.file.isEmpty()) {
            line.file = arg;
        } else {
            line.valid = false;
            line.error = QStringLiteral("Only one file can be opened from the command line.");
            return line;
        }
    }
    // Checked after the loop, so the order of arguments does not matter: "--print a.dct" and
    // "a.dct --print" give the same line.
    if (line.print || !line.printTo.isEmpty()) {
        line.recovery = false; // printing never waits for a dialog
        if (line.file.isEmpty()) {
            line.valid = false;
            line.error = QStringLiteral("Printing needs a file to print.");
        }
    }
    return line;
}

bool opensNoWindow(const CommandLine& line) {
    // A faulty line counts too, so its error can be written to standard error without a display.
    return !line.valid || line.help || line.version || line.print || !line.printTo.isEmpty();
}

QString headlessPlatform(const CommandLine& line, bool displaySet, bool platformChosen) {
    // Empty leaves the choice to Qt. Example: "--print-to out.pdf" with no display variable and no
    // QT_QPA_PLATFORM gives "offscreen"; the same run with a display gives empty.
    if (platformChosen || displaySet || !opensNoWindow(line)) {
        return {};
    }
    return QStringLiteral("offscreen");
}

CFlowmarApp::CFlowmarApp(std::ostream& printMessages, std::ostream& out)
    : m_printMessages(printMessages), m_out(out) {}
CFlowmarApp::CFlowmarApp() : CFlowmarApp(std::cerr) {}
CFlowmarApp::~CFlowmarApp() = default;

bool CFlowmarApp::initInstance(const QStringList& arguments) {
    // Reports format numbers in the person's own conventions.
    std::setlocale(LC_ALL, "");
    const CommandLine line = parseCommandLine(arguments);
    if (!line.valid) {
        m_printMessages << "flowmar: " << line.error.toStdString() << '\n';
        m_status = PrintStatus::CannotPrint;
        return false;
    }
    if (line.help || line.version) {
        // The usage text already ends with a newline; the version gets one added.
        m_out << (line.help ? kDesktopUsage : std::string_view(kVersion))
              << (line.help ? "" : "\n");
        m_finished = true;
        return true;
    }
    const bool printing = line.print || !line.printTo.isEmpty();
    SplashWindow::setEnabled(line.splash && !printing);
    if (printing) {
        // Only a printing run has a port; otherwise the frame receives a null pointer from get().
        m_printPort = std::make_unique<StreamPort>(m_printMessages);
    }
    m_mainFrame = std::make_unique<CMainFrame>(m_printPort.get());
    if (!printing) {
        // The window is there first, so a message about the file shows over it.
        m_mainFrame->showMaximized();
        if (line.recovery) {
            m_mainFrame->keepRecoveryCopies(RecoveryKeeper::defaultFolder());
            m_mainFrame->offerRecovery();
        }
    }
    // A file that fails to open ends start-up only when printing; an interactive run keeps its
    // window.
    if (!line.file.isEmpty() && !m_mainFrame->openFile(line.file) && printing) {
        m_finished = true;
        m_status = PrintStatus::CannotPrint;
        return false;
    }
    if (printing) {
        QString pdf;
        // A name ending in .pdf, in any case, is a PDF file; any other non-empty name selects that
        // printer; plain --print leaves both empty and uses the printer already set up.
        if (line.printTo.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
            pdf = line.printTo;
        } else if (!line.printTo.isEmpty()) {
            m_mainFrame->usePrinter(line.printTo);
        }
        const bool printed = m_mainFrame->printActive(pdf, line.printView);
        m_finished = true;
        // A print that failed gives 2; messages left on the port give 1 even though the pages were
        // written; otherwise 0. Only 0 returns true.
        m_status = !printed                     ? PrintStatus::CannotPrint
                   : m_printPort->hasMessages() ? PrintStatus::ExecuteStopped
                                                : PrintStatus::Printed;
        return m_status == PrintStatus::Printed;
    }
    // The toolbar follows what the file left active: the duct toolbar for a model, otherwise the
    // fan database one.
    m_mainFrame->switchToolbar(m_mainFrame->activeDocument() != nullptr ? Toolbar::Duct
                                                                        : Toolbar::FanDatabase);
    return true;
}

} // namespace flowmar
