/*
 * Reads a PDF back through poppler's command-line tools for tests. runTool runs a program and
 * gives its standard output. inspectPdf turns pdfinfo's page count and per-page sizes into
 * PdfFacts, converting the sizes from points to millimetres. pdfPageText and pdfPageDrawnText give
 * one page's text from pdftotext; the drawn form has every whitespace character removed.
 */
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>

namespace testsupport {

// What poppler's tools read from a PDF file.
struct PdfFacts
{
    // True only when pdfinfo's output held a "Pages:" line; otherwise pages stays 0 and the size
    // list stays empty.
    bool readable = false;
    int pages = 0;
    std::vector<QSizeF> pageSizesMm; // per page
};

inline QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A program that cannot start also fails waitForFinished, so a missing tool, a hang past 60
    // seconds and a nonzero exit all give an empty string.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline PdfFacts inspectPdf(const QString &path)
{
    PdfFacts facts;
    // The range -f 1 -l 100000 makes pdfinfo print a "Page N size" line for each page, not only
    // one size for the document.
    const QString info = runTool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                              QStringLiteral("-l"), QStringLiteral("100000"), path});
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"),
                                                             QRegularExpression::MultilineOption)
                                              .match(info);
    // An empty output from a failed run has no match, so the facts come back unreadable.
    if (!pages.hasMatch())
        return facts;
    facts.readable = true;
    facts.pages = pages.captured(1).toInt();
    const QRegularExpression size(QStringLiteral("^Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                                  QRegularExpression::MultilineOption);
    for (auto it = size.globalMatch(info); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // A4 at 595.276 x 841.89 pts times 25.4/72 gives 210 x 297 mm.
        const double pointsToMm = 25.4 / 72;
        facts.pageSizesMm.emplace_back(m.captured(1).toDouble() * pointsToMm, m.captured(2).toDouble() * pointsToMm);
    }
    return facts;
}

// The text of one page, as pdftotext reads it.
inline QString pdfPageText(const QString &path, int page)
{
    const QString number = QString::number(page);
    return runTool(QStringLiteral("pdftotext"),
                   {QStringLiteral("-f"), number, QStringLiteral("-l"), number, path, QStringLiteral("-")});
}

// The text of one page in the order it is drawn, without the spaces and
// line breaks pdftotext puts between the characters it places.
inline QString pdfPageDrawnText(const QString &path, int page)
{
    const QString number = QString::number(page);
    // With -raw, pdftotext keeps the order of the content stream instead of rebuilding the layout;
    // "-" sends the text to standard output.
    QString text = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-f"), number,
                                                         QStringLiteral("-l"), number, path, QStringLiteral("-")});
    // Every whitespace character goes, so "A B\nC" becomes "ABC" and only the characters
    // themselves are compared.
    text.remove(QRegularExpression(QStringLiteral("[\\s\\f]")));
    return text;
}

} // namespace testsupport
