#include "printing/CalendarPage.h"
#include "printing/ReportPages.h"
#include "printing/ui/PageLayout.h"
#include "printing/ui/TableMeasure.h"
#include "printing/ui/Typesetter.h"
#include "support/DataTest.h"

#include <QBuffer>

#include <climits>

namespace ombrivel {

namespace {

/// "w1 w2 w3", or with another letter or separator.
QString words(int count, const QString &letter = "w", QChar separator = u' ')
{
    QStringList all;
    for (int number = 1; number <= count; ++number)
        all.append(letter + QString::number(number));
    return all.join(separator);
}

QStringList textsOf(const Page &page)
{
    QStringList texts;
    for (const Page::Text &text : page.texts)
        texts.append(text.text);
    return texts;
}

class LayoutTest : public DataTest
{
protected:
    /// Under the title "Title", without a footer.
    PagedDocument pagesOf(std::vector<Block> blocks)
    {
        Document document{.page = PageSetup::of(options)};
        PrintHeaderFooter(document, {}, "Title").blocks = std::move(blocks);
        return layOut(document);
    }

    Typesetter typesetter;
};

} // namespace

TEST_F(LayoutTest, ColumnsWidenToTheirTextsAndGiveUpSpareRoomBeforeAnythingWraps)
{
    // A digit of this font is 89 twips wide at 8 points, and 100 at the headings' 9.
    Table table{.columns = {{"", 500}, {"", 4000}, {"0000000000", 500}}, .fit = Table::Fit::BodyAndHeading};
    table.addRow({"0000000000", "0", "0"});
    EXPECT_THAT(columnWidths(typesetter, table, 10800), ElementsAre(1190, 4000, 1301));

    const MeasuredTable squeezed = measure(typesetter, table, 2500);
    EXPECT_EQ(squeezed.rows[0].cells[0].lines.size(), 1);
    EXPECT_EQ(squeezed.heading->cells[2].lines.size(), 1);

    table.fit = Table::Fit::Body;
    EXPECT_THAT(columnWidths(typesetter, table, 10800), ElementsAre(1190, 4000, 500));
    table.fit = Table::Fit::None;
    EXPECT_THAT(columnWidths(typesetter, table, 3000), ElementsAre(500, 2000, 500));
}

TEST_F(LayoutTest, ATableTooWideForThePageWrapsItsWidestColumnsAndLosesNothing)
{
    const QStringList cells = {"Lee, Ann", words(80), QString(255, u'W')};
    Table table{.columns = {{}, {}, {}}, .fit = Table::Fit::Body, .hasHeading = false};
    table.addRow(cells);

    const Page page = pagesOf({table}).pages.at(0);
    for (const Page::Text &text : page.texts)
        EXPECT_LE(text.baseline.x() + text.width, 12240 - 720) << text.text.toStdString();
    EXPECT_TRUE(textsOf(page).contains("Lee, Ann"));
    EXPECT_EQ(textsOf(page).mid(1).join("").remove(' '), cells.join("").remove(' '));
}

TEST_F(LayoutTest, ARowIsSplitOnlyWhenItIsTallerThanAPage)
{
    // A page takes about 70 lines.
    Table table{.columns = {{"Head"}}};
    table.addRow({words(50, "a", u'\n')});
    table.addRow({words(40, "b", u'\n')});
    table.addRow({words(120, "c", u'\n')});

    const PagedDocument paged = pagesOf({table});
    QStringList bodies;
    for (const Page &page : paged.pages) {
        EXPECT_THAT(textsOf(page).mid(0, 2), ElementsAre("Title", "Head"));
        EXPECT_LT(page.boxes.back().rect.bottom(), 15840 - 720);
        bodies.append(textsOf(page).mid(2).join(' '));
    }
    ASSERT_EQ(bodies.size(), 4);
    EXPECT_EQ(bodies[0], words(50, "a"));
    EXPECT_EQ(bodies.mid(1).join(' '), words(40, "b") + ' ' + words(120, "c"));
}

TEST_F(LayoutTest, AHeadingMovesToTheNextPageWithATableThatIsKeptTogether)
{
    Table card{.columns = {{}}, .hasHeading = false, .keptTogether = true};
    for (int row = 0; row < 20; ++row)
        card.addRow({"x"});

    const PagedDocument paged = pagesOf({Paragraph{words(60, "a", u'\n')}, Paragraph{"Lee, Ann"}, card});
    ASSERT_EQ(paged.pages.size(), 2);
    EXPECT_EQ(textsOf(paged.pages[1]).value(1), "Lee, Ann");
    EXPECT_EQ(paged.pages[1].boxes.size(), 20);
}

TEST_F(LayoutTest, TheWeeksOfACalendarFillOnePageUntilTheirTextsNeedMore)
{
    const auto monthWith = [&](int lines) {
        const auto textOf = [&](QDate day) { return day.dayOfWeek() == 1 ? words(lines, "w", u'\n') : ""; };
        return pagesOf({calendarTable(PageSetup::of(options), {}, march(9), textOf)});
    };
    const PagedDocument quiet = monthWith(1);
    ASSERT_EQ(quiet.pages.size(), 1);
    EXPECT_NEAR(quiet.pages[0].boxes.back().rect.bottom(), 15840 - 720, 10);
    EXPECT_EQ(monthWith(20).pages.size(), 2);
}

TEST_F(LayoutTest, APictureKeepsItsShapeInTheMiddleOfItsBox)
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer file;
    image.save(&file, "PNG");

    const QRect box(1440, 1440, 7200, 7200);
    const Page page = pagesOf({Picture{file.data(), box}, Picture{"no picture", box}}).pages.at(0);
    ASSERT_EQ(page.images.size(), 1);
    EXPECT_EQ(page.images[0].rect, QRect(1440, 3240, 7200, 3600));
}

TEST_F(LayoutTest, NonsenseInTheOptionsStillGivesPagesWithEveryText)
{
    options.gs_PaperSize = -7;
    options.gs_MarginTop = options.gs_MarginLeft = options.gs_MarginRight = "2000000000";
    options.gs_MarginBottom = "-5";
    for (const int extreme : {INT_MAX, INT_MIN}) {
        Table table{.columns = {{"h", extreme}, {"h", extreme}}, .font = {"", extreme}, .padding = extreme};
        table.addRow({"xxx", "xxx"});
        QString all;
        for (const Page &page : layOut(tableReport(context, "The title", table)).pages)
            all += textsOf(page).join("");
        EXPECT_EQ(all.count('x'), 6);
    }
}

} // namespace ombrivel
