#include "printing/DailyPrintout.h"
#include "printing/ui/DocumentView.h"
#include "printing/ui/ListPrinting.h"
#include "printing/ui/ReportWindow.h"
#include "support/Documents.h"
#include "support/WindowTest.h"
#include "widgets/ListView.h"

#include <QDir>
#include <QFile>
#include <QPrinter>

namespace ombrivel {

namespace {

const QString overwriteQuestion = "File already exists. Overwrite?";

PrintedList listOf(const QString &title, int rowCount)
{
    PrintedList list{title, {{"Name"}}};
    for (int row = 1; row <= rowCount; ++row)
        list.ga_PrintCells.push_back({title + QString::number(row)});
    return list;
}

class DayReport : public ReportWindow
{
public:
    explicit DayReport(Frame &frame)
        : ReportWindow(frame, Form::ReportDaily, "Day", FontFamily::RepMonth)
    {
        arrange();
    }

protected:
    std::optional<Document> build() override { return PrintDailySchedule(context()); }
};

class PreviewTest : public WindowTest
{
protected:
    void SetUp() override { ASSERT_TRUE(start()); }

    ChildWindow *preview(const PrintedList &list)
    {
        previewList(frame(), list);
        QCoreApplication::processEvents();
        return child(Form::printlist);
    }
    const Document &shown() { return *static_cast<ReportWindow *>(child(Form::printlist))->document(); }

    const QString pdf = account.path("list.pdf");
    const QString rtf = account.path("list.rtf");
};

} // namespace

TEST_F(PreviewTest, AListIsPrintedAsItIsShownWithItsTotalLast)
{
    ListView view({{"Name"}, {"Key"}, {"Hours", 0, Qt::AlignRight}});
    view.setRows({{{"Ann", "1", "8.00"}}, {{"Bo", "2", "7.50"}}}, TableRow{{"Total", "", "15.50"}});
    view.sortBy(-1);
    view.hideColumn(1);
    view.setColumnWidth(0, 120);

    previewList(frame(), view, "Hours & Pay");
    EXPECT_EQ(child(Form::printlist)->windowTitle(), "Hours & Pay");
    EXPECT_THAT(tableRows(shown()), ElementsAre("Name|Hours", "Bo|7.50", "Ann|8.00", "Total|15.50"));
    const PrintedList copy = GridToPrintBuffer(view, {});
    EXPECT_EQ(copy.ga_PrintColWidths[0], 1800);
    EXPECT_THAT(copy.ga_PrintColAlign, ElementsAre(Align::Left, Align::Right));
    const Table &table = std::get<Table>(shown().chapters.front().blocks.back());
    EXPECT_EQ(table.columns[1].headingAlign, Align::Right);

    prompter.expect("Error creating daily report.");
    previewList(frame(), PrintedList{});
}

TEST_F(PreviewTest, ThePreviewKeepsItsOwnListWhateverIsPrintedMeanwhile)
{
    preview(listOf("Mine", 2));
    printList(frame(), listOf("Other", 1), PrintTarget::pdf(account.path("other.pdf")));
    EXPECT_FALSE(isEnabled("mnuPrintPreview") || isEnabled("mnuReportConfig"));

    trigger("mnurefresh");
    desktop.paths = {rtf, pdf};
    trigger("mnuExportReportRtf");
    trigger("mnuSaveToPDF");
    EXPECT_EQ(rtfText(rtf), "Mine Name Mine1 Mine2");
    EXPECT_EQ(pdfText(pdf), "Mine Name Mine1 Mine2 3/9/2026 Page 1");

    preview(listOf("Next", 1));
    EXPECT_THAT(tableRows(shown()), ElementsAre("Name", "Next1"));
}

TEST_F(PreviewTest, AnExistingFileIsReplacedOnlyWhenItCanBeAndTheUserAgrees)
{
    preview(listOf("Mine", 1));
    const auto saveTo = [&](const QString &path) {
        desktop.paths = {path};
        trigger("mnuSaveToPDF");
    };
    writeFile(pdf, "earlier");

    prompter.expect(overwriteQuestion, Answer::No);
    saveTo(pdf);
    EXPECT_EQ(prompter.last().title, "Save PDF File");
    {
        const Unprivileged user(account);
        QFile::setPermissions(pdf, QFile::ReadOwner);
        prompter.expect("Permission denied Sharing violation. The file may be open in another application. "
                        "Please close the file and try again.");
        saveTo(pdf);
        QFile::setPermissions(pdf, QFile::ReadOwner | QFile::WriteOwner);
    }
    EXPECT_EQ(fileContents(pdf), "earlier");

    prompter.expect("Is a directory");
    saveTo(account.dataFolder());
    EXPECT_EQ(prompter.last().icon, Icon::Critical);

    prompter.expect(overwriteQuestion, Answer::Yes);
    saveTo(pdf);
    EXPECT_EQ(pdfPages(pdf).size(), 1);
}

TEST_F(PreviewTest, NoReportIsSavedOverTheDataFiles)
{
    preview(listOf("Mine", 1));
    const QDir data(session.gs_DataLocation);
    const QString link = account.path("report.pdf");
    QFile::link(session.gs_DBPath, link);
    const QStringList files = data.entryList(QDir::Files);
    ASSERT_TRUE(files.contains("Ombrivel.bak"));
    const QByteArray dataFile = fileContents(session.gs_DBPath);
    const QByteArray safetyCopy = fileContents(data.filePath("Ombrivel.bak"));

    for (const char *command : {"mnuSaveToPDF", "mnuExportReportRtf"}) {
        for (const QString &target :
             {session.gs_DBPath, data.filePath("Ombrivel.bak"), link, data.filePath("Ombrivel.db-journal")}) {
            desktop.paths = {target};
            prompter.expect(
                "You cannot save over the Ombrivel data files. Please choose another file name or folder.");
            trigger(command);
            EXPECT_EQ(prompter.last().icon, Icon::Exclamation);
        }
    }
    EXPECT_TRUE(fileContents(session.gs_DBPath) == dataFile);
    EXPECT_TRUE(fileContents(data.filePath("Ombrivel.bak")) == safetyCopy);
    EXPECT_EQ(data.entryList(QDir::Files), files);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

TEST_F(PreviewTest, AChosenFontRebuildsThePreviewAndServesAllLists)
{
    preview(listOf("Mine", 1));
    trigger("MnuSelectReportFont");
    EXPECT_EQ(options.font(FontFamily::PrintGrid), ReportFont());

    desktop.font = QFont("Liberation Serif", 1, QFont::Bold);
    desktop.font->setPointSizeF(10.5);
    trigger("MnuSelectReportFont");
    EXPECT_EQ(shown().chapters.at(0).titleFont, (ReportFont{"Liberation Serif", 13, true, false}));
    EXPECT_EQ(options.font(FontFamily::PrintGrid), (ReportFont{"Liberation Serif", 10, true, false}));
}

TEST_F(PreviewTest, PageSetupAppliesAtOnceAndItsMarginsAreStored)
{
    preview(listOf("Mine", 1));
    prompter.expect("Make sure a printer is installed.");
    trigger("mnupagesetup");
    desktop.printerInstalled = true;
    trigger("mnupagesetup");

    desktop.printerDialog = [](QPrinter &printer) {
        EXPECT_EQ(printer.pageLayout().margins(QPageLayout::Inch), QMarginsF(0.5, 0.75, 0.5, 0.5));
        return printer.setPageLayout(
            {QPageSize(QPageSize::A4), QPageLayout::Landscape, {1, 0.25, 2, 0.5}, QPageLayout::Inch});
    };
    refuseWrites("UPDATE", "options");
    refuseWrites("INSERT", "options");
    prompter.expectStart(writeFailed);
    trigger("mnupagesetup");
    EXPECT_EQ(options.gi_Orientation, portraitCode);

    allowWrites();
    trigger("mnupagesetup");
    EXPECT_EQ(shown().page.size(), QSize(16838, 11906));
    EXPECT_EQ(shown().page.margins, QMargins(1440, 360, 2880, 720));
    restart();
    EXPECT_EQ(PageSetup::of(options).margins, QMargins(1440, 360, 2880, 720));
    EXPECT_EQ(options.gi_Orientation, landscapeCode);
}

TEST_F(PreviewTest, EveryPageCanBeReachedAtEveryZoom)
{
    ChildWindow *window = preview(listOf("Row", 170));
    const auto pageAfter = [&](const QString &button) {
        click(window, button);
        return textOf(window, "pageLabel");
    };
    for (const char *zoom : {"Whole Page", "Page Width"}) {
        choose(window, "zoomCombo", zoom);
        EXPECT_EQ(pageAfter("nextPageButton"), "Page 2 of 5");
        EXPECT_EQ(pageAfter("lastPageButton"), "Page 5 of 5");
        EXPECT_EQ(pageAfter("previousPageButton"), "Page 4 of 5");
        EXPECT_EQ(pageAfter("firstPageButton"), "Page 1 of 5");
    }
    choose(window, "zoomCombo", "Two Pages");
    EXPECT_EQ(pageAfter("nextPageButton"), "Page 3 of 5");

    auto *view = find<DocumentView>(window, "vp");
    view->setZoomPercent(110);
    EXPECT_EQ(pageAfter("zoomOutButton"), "Page 3 of 5");
    EXPECT_EQ(view->zoomPercent(), 100);

    press(view, Qt::Key_Escape);
    EXPECT_FALSE(frame().IsFormLoaded(Form::printlist));
}

TEST_F(PreviewTest, AReportPrintsUnshownAndKeepsItsDocumentWhenABuildFails)
{
    addEntry(addPerson({.lname = "Lee", .fname = "Ann"}), march(9), "09:00", "17:00");
    options.gi_RepMonthFontSize = 12;
    DayReport report(frame());
    EXPECT_EQ(report.reportFont().li_ReportFontSize, 12);
    report.load();

    breakTable("sched");
    prompter.expectStart(readFailed);
    EXPECT_THROW(report.print(PrintTarget::rtf(rtf)), ReadFailure);
    EXPECT_FALSE(QFile::exists(rtf));
    report.print(PrintTarget::pdf(pdf));
    EXPECT_TRUE(pdfText(pdf).contains("Lee, Ann 9:00am 5:00pm"));

    report.setReportFont({"Arial", 14});
    report.unload();
    EXPECT_EQ(options.gi_RepMonthFontSize, 14);
}

} // namespace ombrivel
