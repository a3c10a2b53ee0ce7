#include "printing/ui/Output.h"

#include "printing/DailyPrintout.h"
#include "printing/ui/ListPrinting.h"
#include "support/Documents.h"
#include "support/WindowTest.h"

#include <QDir>
#include <QPrinter>

#include <sys/resource.h>

#include <csignal>

namespace ombrivel {

namespace {

const QString awkwardTitle = "A|B %d {x}";

PrintedList awkwardList(int rowCount)
{
    const QStringList names = {"Lee|Ann 100%d", "{Bo} \\par <b>&amp;", "Zoë Müller-Øst", "Łukasz Żółć",
                               "Ирина Office"};
    PrintedList list{awkwardTitle, {{"Name|%d", "No."}}, {2000, 900}, {Align::Left, Align::Right}};
    for (int row = 0; row < rowCount; ++row)
        list.ga_PrintCells.push_back({names[row % names.size()], QString::number(1000 + row)});
    return list;
}

QString bodyOf(const PrintedList &list)
{
    QStringList cells;
    for (std::size_t row = 1; row < list.ga_PrintCells.size(); ++row)
        cells.append(list.ga_PrintCells[row]);
    return cells.join(' ');
}

/// While this lives no file can grow beyond a few bytes, as on a full disk.
class FullDisk
{
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &m_earlier);
        const rlimit small{100, m_earlier.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_earlier);
        std::signal(SIGXFSZ, m_handler);
    }
    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    rlimit m_earlier{};
    void (*m_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class OutputTest : public WindowTest
{
protected:
    void SetUp() override { ASSERT_TRUE(start()); }

    const QString pdf = account.path("list.pdf");
    const QString rtf = account.path("list.rtf");
};

} // namespace

TEST_F(OutputTest, PdfHoldsEveryCellInOrderUnderTheTitleAndHeadingsOfEachPage)
{
    const PrintedList list = awkwardList(100);
    printList(frame(), list, PrintTarget::pdf(pdf));

    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 3);
    const QString head = awkwardTitle + " Name|%d No. ";
    QStringList bodies;
    for (int number = 1; const QString &page : pages) {
        const QString foot = " 3/9/2026 Page " + QString::number(number++);
        ASSERT_EQ(page.left(head.size()), head);
        ASSERT_EQ(page.right(foot.size()), foot);
        bodies.append(page.mid(head.size()).chopped(foot.size()));
    }
    EXPECT_EQ(bodies.join(' '), bodyOf(list));
}

// A word processor breaks the pages where the printed ones break, and shows the title and the headings there.
TEST_F(OutputTest, RtfHoldsEveryCellInOrderUnderTheTitleAndHeadingsOfEachPrintedPage)
{
    const PrintedList list = awkwardList(100);
    printList(frame(), list, PrintTarget::pdf(pdf));
    printList(frame(), list, PrintTarget::rtf(rtf));

    const QString head = awkwardTitle + " Name|%d No. ";
    QStringList pages;
    for (int number = 1; const QString &page : pdfPages(pdf))
        pages.append(page.chopped(QString(" 3/9/2026 Page %1").arg(number++).size()));
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages.back().startsWith(head));
    EXPECT_EQ(rtfText(rtf), pages.join(' '));
}

TEST_F(OutputTest, AFileThatCannotBeWrittenIsReportedAndLeavesTheEarlierOne)
{
    for (const PrintTarget &target : {PrintTarget::pdf(pdf), PrintTarget::rtf(pdf)}) {
        writeFile(pdf, "earlier");
        const QStringList files = QDir(account.path()).entryList();
        prompter.expect("File too large");
        {
            const FullDisk full;
            printList(frame(), awkwardList(5), target);
        }
        EXPECT_EQ(prompter.last().icon, Icon::Critical);
        EXPECT_EQ(fileContents(pdf), "earlier");
        EXPECT_EQ(QDir(account.path()).entryList(), files);
    }

    prompter.expect("No such file or directory");
    printList(frame(), awkwardList(5), PrintTarget::pdf(account.path("missing/list.pdf")));
}

TEST_F(OutputTest, PrintNeedsAPrinterAndSendsOnlyTheChosenPages)
{
    prompter.expect(
        "Can't get printer information.\n\nMake sure that you have a printer installed and selected.");
    printList(frame(), awkwardList(100));
    EXPECT_EQ(prompter.last().title, "Error");

    desktop.printerInstalled = true;
    printList(frame(), awkwardList(100)); // Cancelled, without a word.

    desktop.printerDialog = [&](QPrinter &printer) {
        printer.setOutputFileName(pdf);
        printer.setFromTo(2, 3);
        return true;
    };
    printList(frame(), awkwardList(100));
    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].endsWith("Page 2") && pages[1].endsWith("Page 3"));

    desktop.printerDialog = [](QPrinter &printer) {
        printer.setPrinterName("A printer that has gone");
        printer.setOutputFormat(QPrinter::PdfFormat);
        return true;
    };
    prompter.expect("The document could not be sent to the printer.");
    printList(frame(), awkwardList(1));
}

TEST_F(OutputTest, NothingIsPrintedIntoTheDataFiles)
{
    const QString safetyCopy = QDir(session.gs_DataLocation).filePath("Ombrivel.bak");
    for (const QString &file : {session.gs_DBPath, safetyCopy}) {
        const QByteArray before = fileContents(file);
        desktop.printInto(file);
        prompter.expect(
            "You cannot save over the Ombrivel data files. Please choose another file name or folder.");
        printList(frame(), awkwardList(1));
        EXPECT_TRUE(fileContents(file) == before);
    }
}

TEST_F(OutputTest, TheDailyPrintoutCarriesOnlyItsOwnTitle)
{
    addEntry(addPerson({.lname = "Lee", .fname = "Ann"}), march(9), "22:00", "06:00",
             {.position = "Cook", .shift = "Night", .section = "Grill", .comment = "Keys"});
    printList(frame(), awkwardList(1), PrintTarget::pdf(pdf));

    PrintOrPdf(frame(), PrintDailySchedule(context), PrintTarget::pdf(pdf));
    EXPECT_THAT(pdfLines(pdf),
                ElementsAre("Main - Daily Schedule 3/9/2026",
                            "Name Position Shift Start Time End Time Section Note",
                            "Lee, Ann Cook Night 10:00pm 6:00am Grill Keys", "3/9/2026 Page 1"));
}

// Arabic letters join as the script writes them, so that a name is as wide as a word processor makes it: a
// reader finds the first, middle and last forms of the letters of "منصور".
TEST_F(OutputTest, ArabicLettersArePrintedJoined)
{
    PrintedList list{"Staff", {{"Name", "No."}}, {2000, 900}, {Align::Left, Align::Right}};
    list.ga_PrintCells.push_back({"منصور، ليلى", "1001"});
    printList(frame(), list, PrintTarget::pdf(pdf));

    const QStringList lines = pdfLines(pdf);
    EXPECT_TRUE(std::ranges::any_of(lines, [](const QString &line) {
        return line.contains(QStringView(u"\ufee3\ufee8\ufebc\ufeee\u0631"));
    })) << lines.join('\n').toStdString();
}

} // namespace ombrivel
