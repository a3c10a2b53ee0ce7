#include "durability/EveryWindow.h"
#include "support/Documents.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

namespace ombrivel {
namespace {

QString textOf(const QString &path, const QString &form)
{
    QProcess reader;
    reader.start("pdftotext", {form, "-enc", "UTF-8", path, "-"});
    EXPECT_TRUE(reader.waitForFinished() && reader.exitCode() == 0) << path.toStdString();
    return QString::fromUtf8(reader.readAllStandardOutput());
}

/// The lines of each page of a PDF file in the order in which they were drawn, one for each line of a cell.
std::vector<QStringList> linesOfPages(const QString &path)
{
    QStringList pages = textOf(path, "-raw").split('\f');
    pages.removeLast();
    std::vector<QStringList> lines;
    for (const QString &page : pages)
        lines.push_back(page.split('\n', Qt::SkipEmptyParts));
    return lines;
}

/// The pages less what each page may repeat: the lines with which the first page begins, if another page
/// begins with them too (the title and a table's heading), and the footer when `footed`.
std::vector<QStringList> bodiesOf(std::vector<QStringList> pages, bool footed)
{
    for (QStringList &page : pages)
        if (footed && !page.isEmpty())
            page.removeLast();
    for (std::size_t number = 1; number < pages.size(); ++number) {
        qsizetype repeated = 0;
        while (repeated < pages[number].size() && repeated < pages.front().size()
               && pages[number][repeated] == pages.front()[repeated])
            ++repeated;
        pages[number].remove(0, repeated);
    }
    return pages;
}

/// Where on the first page each line begins, by its first word, for the words that begin only one line.
std::map<QString, double> lineStarts(const QString &path)
{
    const QString firstPage = textOf(path, "-bbox-layout").section("</page>", 0, 0);
    static const QRegularExpression firstWord(
        R"re(<line[^>]*>\s*<word xMin="([0-9.]+)"[^>]*>([^<]*)</word>)re");
    std::map<QString, double> starts;
    QSet<QString> repeated;
    for (const QRegularExpressionMatch &match : firstWord.globalMatch(firstPage)) {
        const QString word = match.captured(2);
        if (!starts.emplace(word, match.captured(1).toDouble()).second)
            repeated.insert(word);
    }
    for (const QString &word : repeated)
        starts.erase(word);
    return starts;
}

class RtfLayoutTest : public EveryWindowTest
{
protected:
    /// Converts the RTF files into PDF files of the same names in `folder`, as a word processor prints them.
    void printInWordProcessor(const QStringList &files, const QString &folder)
    {
        const QString profile = QUrl::fromLocalFile(account.path("word-processor")).toString();
        QProcess writer;
        writer.start("soffice", QStringList{"-env:UserInstallation=" + profile, "--headless", "--convert-to",
                                            "pdf", "--outdir", folder}
                                    + files);
        constexpr int allowedMilliseconds = 120'000;
        ASSERT_TRUE(writer.waitForFinished(allowedMilliseconds) && writer.exitCode() == 0)
            << writer.readAllStandardError().toStdString();
    }
};

// A word processor that opens a report's RTF file breaks its lines and pages where the program's PDF does:
// every cell has the PDF's room for its text and the height of its font, also when it is empty, and the table
// lies where the PDF has it, on the title's margin.
TEST_F(RtfLayoutTest, EveryReportBreaksItsLinesAndPagesInAWordProcessorAsInItsPdf)
{
    fillShop();
    ASSERT_TRUE(start());
    useEveryWindow();

    std::map<Form, std::pair<QString, QString>> saved;
    for (const auto &[form, path] : savedReports)
        (path.endsWith(".pdf") ? saved[form].first : saved[form].second) = path;
    QStringList rtfs;
    for (const auto &[form, paths] : saved)
        if (!paths.second.isEmpty())
            rtfs += paths.second;
    EXPECT_GE(rtfs.size(), 18);

    const QString printed = account.path("printed");
    ASSERT_TRUE(QDir().mkpath(printed));
    printInWordProcessor(rtfs, printed);

    for (const auto &[form, paths] : saved) {
        const auto &[pdf, rtf] = paths;
        if (pdf.isEmpty() || rtf.isEmpty())
            continue;
        SCOPED_TRACE(formName(form).toStdString());
        const QString opened = printed + '/' + QFileInfo(rtf).completeBaseName() + ".pdf";
        const std::vector<QStringList> expected = bodiesOf(linesOfPages(pdf), true);
        const std::vector<QStringList> read = bodiesOf(linesOfPages(opened), false);
        EXPECT_EQ(read.size(), expected.size());
        for (std::size_t page = 0; page < std::min(read.size(), expected.size()); ++page)
            EXPECT_EQ(read[page], expected[page]) << "page " << page + 1;

        // The title and the text of every cell begin where they do in the PDF, to a point.
        const std::map<QString, double> printedStarts = lineStarts(pdf);
        int compared = 0;
        for (const auto &[word, x] : lineStarts(opened)) {
            if (const auto found = printedStarts.find(word); found != printedStarts.end()) {
                EXPECT_NEAR(x, found->second, 1.0) << word.toStdString();
                ++compared;
            }
        }
        EXPECT_GT(compared, 0);
    }
}

} // namespace
} // namespace ombrivel
