// The pages of a PDF that a test printed, counted from its bytes.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace flowmar::testing {

// Page objects of a PDF: "/Type /Page" not followed by the "s" of the page tree.
inline int pdfPageCount(const QByteArray& pdf) {
    const QByteArray key = "/Type /Page";
    int count = 0;
    for (qsizetype at = pdf.indexOf(key); at >= 0; at = pdf.indexOf(key, at + 1)) {
        const qsizetype next = at + key.size();
        count += next < pdf.size() && pdf[next] == 's' ? 0 : 1;
    }
    return count;
}

// The same for a PDF file; 0 when it cannot be read.
inline int pdfPageCount(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? pdfPageCount(file.readAll()) : 0;
}

} // namespace flowmar::testing
