/*
 * Prints the active window's subject, either a fan database's list or a duct view, to the printer
 * kept in m_printer or to a PDF file. In print, a given pdfPath gets a fresh high-resolution
 * printer. Otherwise a kept printer left writing a PDF file goes through printToPdfFile, and a
 * device print of a view must first pass whyPrintCannotStart. The file paths end in
 * printPdfAtomically, the device paths in printTo. printWithDialog and preview set m_printer's
 * orientation before their dialogs, so each dialog opens with it. After the dialog they ask
 * m_active for the subject again rather than reusing the one read before.
 */
#include "ui/app/frame_printing.h"

#include "core/ui_port.h"
#include "ui/views/drawing_output.h"
#include "ui/views/duct_view.h"
#include "ui/views/fan_database_view.h"
#include "ui/views/page_printing.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>

#include <string>
#include <utility>
#include <vector>

namespace flowmar {

namespace {

// Printed pages turn as the view asks: the summaries stand, the graph lies.
QPageLayout::Orientation pageOrientation(const DuctView& view) {
    return view.portrait() ? QPageLayout::Portrait : QPageLayout::Landscape;
}

// The orientation of a print of the subject: a fan database's list stands.
QPageLayout::Orientation pageOrientation(const PrintSubject& subject) {
    // With no view the subject is a database or nothing, and either case prints portrait.
    return subject.view == nullptr ? QPageLayout::Portrait : pageOrientation(*subject.view);
}

// A printer that writes a PDF file, as the print dialog's "print to file" leaves the printer kept:
// the file is written like --print-to's.
bool writesPdfFile(const QPrinter& printer) {
    // Both tests are needed: a PDF-format printer with no file name set is not routed through
    // printPdfAtomically.
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

} // namespace

bool PrintSubject::printable() const {
    // A database always counts as printable; a view counts only when canPrint agrees.
    return database != nullptr || (view != nullptr && view->canPrint());
}

FramePrinting::FramePrinting(std::function<PrintSubject()> active, UiPort& port, QWidget* parent)
    : m_active(std::move(active)), m_port(port), m_parent(parent) {}

bool FramePrinting::print(const PrintSubject& subject, const QString& pdfPath) {
    if (!subject.printable()) {
        return false;
    }
    if (!pdfPath.isEmpty()) {
        // A separate printer per PDF path leaves the kept printer's settings as they were.
        QPrinter pdf(QPrinter::HighResolution);
        // The database branch passes no orientation; a view passes the one it asks for.
        if (subject.database != nullptr) {
            setUpPdfPrinter(pdf, pdfPath);
        } else {
            setUpPdfPrinter(pdf, pdfPath, pageOrientation(*subject.view));
        }
        return printToPdfFile(subject, pdf);
    }
    // Orientation is set before the PDF test, so file and device prints both get it.
    m_printer.setPageOrientation(pageOrientation(subject));
    if (writesPdfFile(m_printer)) {
        return printToPdfFile(subject, m_printer);
    }
    // Only a view is checked before starting; a database print reports failure through its own
    // print result.
    if (subject.view != nullptr) {
        if (const auto why = whyPrintCannotStart(m_printer)) {
            m_port.showMessage(*why, MessageIcon::Warning);
            return false;
        }
    }
    return printTo(subject, m_printer);
}

bool FramePrinting::printTo(const PrintSubject& subject, QPrinter& printer) {
    // The document name is set before either branch, so database and view prints both carry it.
    printer.setDocName(QString::fromStdString(subject.documentName));
    if (subject.database != nullptr) {
        return subject.database->print(printer);
    }
    // This repeats the printable test because printTo is also reached from preview and the dialog
    // without print's check.
    if (!subject.printable()) {
        return false;
    }
    subject.view->print(printer);
    return true;
}

bool FramePrinting::printToPdfFile(const PrintSubject& subject, QPrinter& printer) {
    // The subject's own file, when known, is passed as the one input printPdfAtomically must keep.
    std::vector<std::filesystem::path> inputs;
    if (!subject.file.empty()) {
        inputs.push_back(subject.file);
    }
    const std::string error =
        printPdfAtomically(printer, inputs, [&](QPrinter& pdf) { return printTo(subject, pdf); });
    // An empty error string means the PDF was written; any text is shown as a warning and the call
    // returns false.
    if (!error.empty()) {
        m_port.showMessage(error, MessageIcon::Warning);
        return false;
    }
    return true;
}

void FramePrinting::printWithDialog() {
    const PrintSubject subject = m_active();
    if (!subject.printable()) {
        return;
    }
    m_printer.setPageOrientation(pageOrientation(subject));
    QPrintDialog dialog(&m_printer, m_parent);
    // The page range the dialog offers is limited to the single page 1.
    dialog.setMinMax(1, 1);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    if (writesPdfFile(m_printer)) {
        // The subject is read again after the modal dialog rather than taken from the one checked
        // before it.
        printToPdfFile(m_active(), m_printer);
        return;
    }
    if (const auto why = whyPrintCannotStart(m_printer)) {
        m_port.showMessage(*why, MessageIcon::Warning);
        return;
    }
    printTo(m_active(), m_printer);
}

void FramePrinting::preview() {
    const PrintSubject subject = m_active();
    if (!subject.printable()) {
        return;
    }
    m_printer.setPageOrientation(pageOrientation(subject));
    QPrintPreviewDialog preview(&m_printer, m_parent);
    // paintRequested can fire more than once while the preview redraws; each time the current
    // active subject is printed and printTo's result is dropped.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [this](QPrinter* printer) { printTo(m_active(), *printer); });
    preview.exec();
}

void FramePrinting::pageSetup() {
    // Settings chosen here stay in m_printer for later prints, though each print resets the
    // orientation to the subject's.
    QPageSetupDialog dialog(&m_printer, m_parent);
    dialog.exec();
}

} // namespace flowmar
