#include "support/Documents.h"

#include <QProcess>
#include <QTextDocumentFragment>

#include <stdexcept>

namespace ombrivel {

namespace {

QString outputOf(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error((program + " failed: " + process.readAllStandardError()).toStdString());
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString joined(const Row &row)
{
    QStringList texts;
    for (const Cell &cell : row.cells)
        texts.append(cell.text);
    return texts.join('|');
}

} // namespace

QStringList pdfPages(const QString &path)
{
    QStringList pages = outputOf("pdftotext", {"-raw", "-enc", "UTF-8", path, "-"}).split('\f');
    pages.removeLast();
    for (QString &page : pages)
        page = page.simplified();
    return pages;
}

QString pdfText(const QString &path)
{
    return pdfPages(path).join(' ');
}

QStringList pdfLines(const QString &path)
{
    QStringList lines = outputOf("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"}).split('\n');
    for (QString &line : lines)
        line = line.simplified();
    lines.removeAll(QString());
    return lines;
}

QString rtfText(const QString &path)
{
    // Only in HTML does this reader keep every letter.
    const QString html = outputOf("unrtf", {"--html", "--nopict", path});
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

QStringList tableRows(const Table &table)
{
    QStringList rows;
    if (table.hasHeading)
        rows.append(joined(table.resolvedHeading()));
    for (std::size_t index = 0; index < table.rows.size(); ++index)
        rows.append(joined(table.resolvedRow(index)));
    return rows;
}

QStringList tableRows(const Document &document)
{
    QStringList rows;
    for (const Chapter &chapter : document.chapters) {
        for (const Block &block : chapter.blocks) {
            if (const auto *table = std::get_if<Table>(&block))
                rows.append(tableRows(*table));
        }
    }
    return rows;
}

} // namespace ombrivel
