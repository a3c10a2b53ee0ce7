#include "durability/EveryWindow.h"
#include "printing/ui/Output.h"
#include "support/Documents.h"
#include "support/FixtureRows.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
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

/// The top of each row of a month's calendar on the first page, by the day numbers in its first column.
std::vector<double> weekTops(const QString &path)
{
    const QString firstPage = textOf(path, "-bbox-layout").section("</page>", 0, 0);
    static const QRegularExpression firstWord(
        R"re(<line[^>]*>\s*<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>([0-9]{1,2})</word>)re");
    std::vector<std::pair<double, double>> numbers;
    for (const QRegularExpressionMatch &match : firstWord.globalMatch(firstPage))
        numbers.emplace_back(match.captured(1).toDouble(), match.captured(2).toDouble());
    std::vector<double> tops;
    if (numbers.empty())
        return tops;
    const double left = std::ranges::min(numbers).first;
    for (const auto &[x, y] : numbers)
        if (x < left + 1)
            tops.push_back(y);
    std::ranges::sort(tops);
    return tops;
}

/// Expects the rows of a calendar that fills its page in the PDF to be as high in the file that a reader
/// printed from the RTF file.
void expectWeeksAsHighAsInPdf(const QString &opened, const QString &pdf)
{
    const std::vector<double> expected = weekTops(pdf);
    const std::vector<double> read = weekTops(opened);
    ASSERT_EQ(read.size(), expected.size());
    ASSERT_GE(expected.size(), 5U);
    for (std::size_t row = 1; row < read.size(); ++row)
        EXPECT_NEAR(read[row] - read[row - 1], expected[row] - expected[row - 1], 1.0) << "row " << row;
}

/// Expects the pages and lines of the PDF file that a word processor printed from an RTF file to be those of
/// the program's PDF file, less its footers, and its title and cells to begin where they do there.
void expectPrintedAsPdf(const QString &opened, const QString &pdf)
{
    const std::vector<QStringList> expected = bodiesOf(linesOfPages(pdf), true);
    const std::vector<QStringList> read = bodiesOf(linesOfPages(opened), false);
    EXPECT_EQ(read.size(), expected.size());
    for (std::size_t page = 0; page < std::min(read.size(), expected.size()); ++page)
        EXPECT_EQ(read[page], expected[page]) << "page " << page + 1;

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

/// The letters of a text, sorted: its spaces and the marks of direction that the reader adds are dropped,
/// and a letter that a reader gives in its joined form stands as itself.
QString sortedLetters(const QString &text)
{
    static const QRegularExpression direction(R"re([ \x{200e}\x{200f}\x{202a}-\x{202e}])re");
    QString letters = text.normalized(QString::NormalizationForm_KC);
    letters.remove(direction);
    std::ranges::sort(letters);
    return letters;
}

/// The characters of a PDF file's text, less its footers when `footed` and its spaces, sorted.
QString sortedCharactersOf(const QString &path, bool footed)
{
    QString text;
    for (QStringList page : linesOfPages(path)) {
        if (footed && !page.isEmpty())
            page.removeLast();
        text += page.join("");
    }
    return sortedLetters(text);
}

/// A line of a page as it stands there: all the words whose lower edges are level, from left to right. Each
/// word is given by its letters, sorted, and the cells of a table's row make one line.
struct LevelLine
{
    double bottom = 0;
    QString words;
};

/// The lines of each page from top to bottom, less the footer when `footed`. A PDF reader gives right-to-left
/// text that the program printed as a word for each letter, in no order that could be read, so the lines are
/// found by where the words stand, and letters that touch make one word.
std::vector<std::vector<LevelLine>> levelLinesOfPages(const QString &path, bool footed)
{
    static const QRegularExpression word(R"re(<word xMin="([0-9.]+)" yMin="[0-9.]+" xMax="([0-9.]+)" )re"
                                         R"re(yMax="([0-9.]+)">([^<]*)</word>)re");
    constexpr double level = 1.5;
    constexpr double touching = 0.5;
    struct Word
    {
        double left;
        double right;
        QString letters;
    };
    QStringList pages = textOf(path, "-bbox").split("</page>");
    pages.removeLast();
    std::vector<std::vector<LevelLine>> lines;
    for (const QString &page : pages) {
        std::map<double, std::vector<Word>> byBottom;
        for (const QRegularExpressionMatch &match : word.globalMatch(page)) {
            const double bottom = match.captured(3).toDouble();
            auto near = byBottom.lower_bound(bottom - level);
            if (near == byBottom.end() || near->first > bottom + level)
                near = byBottom.emplace(bottom, std::vector<Word>()).first;
            near->second.push_back(
                {match.captured(1).toDouble(), match.captured(2).toDouble(), match.captured(4)});
        }
        std::vector<LevelLine> &pageLines = lines.emplace_back();
        for (auto &[bottom, words] : byBottom) {
            std::ranges::sort(words, {}, &Word::left);
            QStringList joined;
            double lastRight = -1;
            for (const Word &each : words) {
                if (joined.isEmpty() || each.left - lastRight > touching)
                    joined.append(QString());
                joined.last() += each.letters;
                lastRight = each.right;
            }
            for (QString &letters : joined)
                letters = sortedLetters(letters);
            pageLines.push_back({bottom, joined.join(' ')});
        }
        if (footed && !pageLines.empty())
            pageLines.pop_back();
    }
    return lines;
}

/// Expects the pages that a word processor printed from an RTF file to have the lines of the program's PDF
/// file, less its footers, with the same words in the same order and as far apart as there, so that each text
/// had the size, the room and the direction that it has in the PDF. The lines with which the first page
/// begins are passed over where another page begins with them too, in either file, as in `bodiesOf`.
void expectLinesAsInPdf(const QString &opened, const QString &pdf)
{
    const auto bodies = [](std::vector<std::vector<LevelLine>> pages) {
        for (std::size_t number = 1; number < pages.size(); ++number) {
            std::size_t repeated = 0;
            while (repeated < pages[number].size() && repeated < pages.front().size()
                   && pages[number][repeated].words == pages.front()[repeated].words)
                ++repeated;
            pages[number].erase(pages[number].begin(), pages[number].begin() + std::ptrdiff_t(repeated));
        }
        return pages;
    };
    const std::vector<std::vector<LevelLine>> expected = bodies(levelLinesOfPages(pdf, true));
    const std::vector<std::vector<LevelLine>> read = bodies(levelLinesOfPages(opened, false));
    ASSERT_EQ(read.size(), expected.size());
    constexpr double allowedPoints = 1.5;
    for (std::size_t page = 0; page < read.size(); ++page) {
        SCOPED_TRACE("page " + std::to_string(page + 1));
        ASSERT_EQ(read[page].size(), expected[page].size());
        for (std::size_t line = 0; line < read[page].size(); ++line) {
            EXPECT_EQ(read[page][line].words, expected[page][line].words) << "line " << line + 1;
            if (line > 0) {
                EXPECT_NEAR(read[page][line].bottom - read[page][line - 1].bottom,
                            expected[page][line].bottom - expected[page][line - 1].bottom, allowedPoints)
                    << "line " << line + 1;
            }
        }
    }
}

/// Expects the PDF file that a word processor printed from an RTF file to show all of the program's PDF
/// file's text but its footers, and nothing else. A reader that breaks lines within words, and rows where
/// the printed pages do not, shows it in another order.
void expectTextOfPdf(const QString &opened, const QString &pdf)
{
    EXPECT_EQ(sortedCharactersOf(opened, false), sortedCharactersOf(pdf, true));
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

    /// Expects another word processor, which reads RTF its own way, to convert each RTF file into PDF, and to
    /// show the text of the program's PDF file of the same report. Skips where that one is not installed.
    void expectEachShownByAbiWord(const std::vector<std::pair<QString, QString>> &rtfsAndPdfs)
    {
        if (QStandardPaths::findExecutable("abiword").isEmpty())
            GTEST_SKIP() << "AbiWord, which scripts/install-packages installs on Debian, is not installed";
        const QString folder = account.path("printed-by-abiword");
        ASSERT_TRUE(QDir().mkpath(folder));
        for (const auto &[rtf, pdf] : rtfsAndPdfs) {
            SCOPED_TRACE(rtf.toStdString() + " in AbiWord");
            const QString printed = folder + '/' + QFileInfo(rtf).completeBaseName() + ".pdf";
            QProcess writer;
            writer.setProcessChannelMode(QProcess::MergedChannels);
            writer.setWorkingDirectory(folder); // Where it leaves what it saves when it fails.
            writer.start("abiword", {"--to=pdf", "-o", printed, rtf});
            constexpr int allowedMilliseconds = 60'000;
            const bool finished = writer.waitForFinished(allowedMilliseconds);
            if (!finished || writer.exitStatus() != QProcess::NormalExit || writer.exitCode() != 0) {
                ADD_FAILURE() << "AbiWord failed: " << writer.readAll().toStdString();
                continue;
            }
            expectTextOfPdf(printed, pdf);
        }
    }

    /// How the lines of a report are compared with those of its PDF.
    enum class Lines {
        Read,   ///< as a PDF reader reads them, with where the title and cells begin
        Placed, ///< by where they stand, for text that the reader cannot read from the program's PDF
    };

    /// Saves every report as PDF and RTF, and expects each RTF file to have its PDF's pages and lines in the
    /// word processor, and its title and cells to begin where they do in the PDF; the rows of a month that
    /// fills its page as high as there; and another word processor to open it and show all the text of the
    /// PDF.
    void expectEveryReportPrintedAsItsPdf(Lines lines = Lines::Read)
    {
        ASSERT_TRUE(start());
        useEveryWindow();

        // Each window saves its PDF file first, then its RTF file.
        struct Saved
        {
            Form form;
            QString pdf;
            QString rtf;
        };
        std::vector<Saved> saved;
        QStringList rtfs;
        std::vector<std::pair<QString, QString>> rtfsAndPdfs;
        for (std::size_t index = 1; index < savedReports.size(); ++index) {
            const auto &[form, path] = savedReports[index];
            const auto &[formBefore, pathBefore] = savedReports[index - 1];
            if (path.endsWith(".rtf") && pathBefore.endsWith(".pdf") && form == formBefore) {
                saved.push_back({form, pathBefore, path});
                rtfs += path;
                rtfsAndPdfs.emplace_back(path, pathBefore);
            }
        }
        EXPECT_GE(rtfs.size(), 18);

        const QString printed = account.path("printed");
        ASSERT_TRUE(QDir().mkpath(printed));
        printInWordProcessor(rtfs, printed);
        for (const Saved &report : saved) {
            SCOPED_TRACE((formName(report.form) + ' ' + report.rtf).toStdString());
            const QString opened = printed + '/' + QFileInfo(report.rtf).completeBaseName() + ".pdf";
            if (lines == Lines::Read)
                expectPrintedAsPdf(opened, report.pdf);
            else
                expectLinesAsInPdf(opened, report.pdf);
            if (report.form == Form::leavemonth)
                expectWeeksAsHighAsInPdf(opened, report.pdf);
        }
        expectEachShownByAbiWord(rtfsAndPdfs);
    }
};

// A word processor that opens a report's RTF file breaks its lines and pages where the program's PDF does:
// every cell has the PDF's room for its text and the height of its font, also when it is empty, and the table
// lies where the PDF has it, on the title's margin.
TEST_F(RtfLayoutTest, EveryReportBreaksItsLinesAndPagesInAWordProcessorAsInItsPdf)
{
    fillShop();
    expectEveryReportPrintedAsItsPdf();
}

// With a month of a staff of seventy-two, tables run over several pages, each of which the PDF begins with
// the title and the table's heading again: the word processor has the same rows on each page.
TEST_F(RtfLayoutTest, ReportsOfManyPagesBreakTheirPagesInAWordProcessorAsInTheirPdf)
{
    constexpr int days = 31;
    constexpr int staff = 72;
    fillShop(days, staff);
    expectEveryReportPrintedAsItsPdf();
}

// Names in Hebrew and Arabic script, among Latin ones, in the locales that write them: the word processor
// gives the right-to-left text the size and the room that the PDF gives it, so that lines and pages break as
// there, and a month of leave stays on one page.
class RightToLeftRtfTest : public RtfLayoutTest, public testing::WithParamInterface<const char *>
{
};

TEST_P(RightToLeftRtfTest, RightToLeftNamesTakeTheirPdfSizesInAWordProcessor)
{
    QLocale::setDefault(QLocale(GetParam()));
    fillShop();
    const std::pair<const char *, const char *> names[] = {
        {"כהן", "נועה"}, {"حداد", "فرح"}, {"לוי", "דוד"}, {"منصور", "ليلى"}, {"אברהם", "Ben"}};
    const FixtureRows rows(db);
    for (qint64 personid = 1; const auto &[lname, fname] : names) {
        const SqlValues name{QString::fromUtf8(lname), QString::fromUtf8(fname), personid};
        rows.UdateRecs("UPDATE person SET lname = ?, fname = ? WHERE personid = ?", name);
        rows.UdateRecs("UPDATE sched SET lname = ?, fname = ? WHERE personid = ?", name);
        rows.UdateRecs("UPDATE employeeleave SET fullname = ? WHERE personid = ?",
                       {QString::fromUtf8(fname) + ' ' + QString::fromUtf8(lname), personid});
        personid += 3;
    }
    expectEveryReportPrintedAsItsPdf(Lines::Placed);
}

INSTANTIATE_TEST_SUITE_P(HebrewAndArabic, RightToLeftRtfTest, testing::Values("he_IL", "ar_EG"));

// The cases that the reports seldom meet, in one document: a table that goes on after a paragraph at the top
// of a page, a row divided over pages with the head of a cell repeated, a table without a heading, a title in
// the margin and a chapter without one.
TEST_F(RtfLayoutTest, PagesThatBeginWithinARowOrAfterATableBreakInAWordProcessorAsInThePdf)
{
    const ReportFont font;
    const auto table = [&](const QString &name, int rows, bool hasHeading) {
        Table made{.columns = {{"Item", 2 * twipsPerInch}, {"Count", twipsPerInch, Align::Right}},
                   .font = font,
                   .hasHeading = hasHeading};
        for (int row = 1; row <= rows; ++row)
            made.addRow({name + QString(" %1").arg(row), QString::number(row * 7)});
        return made;
    };
    Table divided = table("Shelf", 60, true);
    QStringList lines;
    for (int line = 1; line <= 90; ++line)
        lines += QString("Bin %1").arg(line);
    divided.rows[40].cells[0] = {.text = lines.join('\n'), .repeated = "Shelf 41 continued"};

    Document document{.footer = Footer{"Stock count", font}};
    document.chapters.push_back({"Stock count by shelf",
                                 enlarged(font, 4),
                                 TitleStyle::Ruled,
                                 {Paragraph{"Counted on the morning of March 9.", font, 0, 100}, divided,
                                  Paragraph{"Cold room", emboldened(font), 200, 100},
                                  table("Crate", 30, true), table("Pallet", 70, false)}});
    document.chapters.push_back(
        {"Returns", enlarged(font, 2), TitleStyle::InMargin, {table("Return", 90, true)}});
    document.chapters.push_back({"", font, TitleStyle::Plain, {table("Loose", 80, true)}});

    const QString pdf = account.path("stock.pdf");
    const QString rtf = account.path("stock.rtf");
    savePdf(document, pdf, {});
    saveRtf(document, rtf, {});
    const QString printed = account.path("printed");
    ASSERT_TRUE(QDir().mkpath(printed));
    printInWordProcessor({rtf}, printed);
    EXPECT_GE(linesOfPages(pdf).size(), 8U);
    expectPrintedAsPdf(printed + "/stock.pdf", pdf);
    expectEachShownByAbiWord({{rtf, pdf}});
}

} // namespace
} // namespace ombrivel
