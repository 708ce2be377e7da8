// flowmar: the desktop program.
#include "core/model/string_table.h"
#include "core/model/version.h"
#include "ui/app/flowmar_app.h"
#include "ui/core_text.h"

#include <QApplication>
#include <QtGlobal>

namespace {

// Qt aborts when its platform finds no display; printing, --help and --version need none, so
// such a run starts on the offscreen platform where the machine has no display.
void chooseHeadlessPlatform(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    const QString platform = flowmar::headlessPlatform(
        flowmar::parseCommandLine(arguments),
        qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY"),
        qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
    if (!platform.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", platform.toLocal8Bit());
    }
}

} // namespace

int main(int argc, char** argv) {
    chooseHeadlessPlatform(argc, argv);
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quarrystone"));
    QApplication::setApplicationName(flowmar::coreText(flowmar::labels::kProgramName));
    QApplication::setApplicationVersion(flowmar::coreText(flowmar::kVersion));
    flowmar::CFlowmarApp app;
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    if (!app.initInstance(arguments) || app.finished()) {
        return app.exitStatus();
    }
    return QApplication::exec();
}
