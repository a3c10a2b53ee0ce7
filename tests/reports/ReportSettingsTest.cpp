#include "printing/ui/ReportWindow.h"
#include "support/Documents.h"
#include "support/WindowTest.h"

#include <QCheckBox>
#include <QSlider>
#include <QTest>

namespace ombrivel {
namespace {

class ReportSettingsTest : public WindowTest
{
protected:
    ReportSettingsTest()
    {
        addShift("Idle", "01:00", "02:00");
        addPerson({.lname = "Idle", .fname = "Ida"});
        const Entry details{.position = "Cook", .shift = "Day", .section = "Bar"};
        addEntry(addPerson({.lname = "Lee", .fname = "Ann"}), march(8), "09:00", "17:00", details);
        addEntry(unassignedId, march(9), "09:00", "17:00", details);
        EXPECT_TRUE(start());
    }

    void configure(const QString &command, const QString &dialog, const DialogScripts::Script &script)
    {
        open(command);
        dialogs.expect(dialog, script);
        trigger("mnuReportConfig");
    }
    void configureByPosition(const DialogScripts::Script &script)
    {
        configure("mnuweeklybyposition", "ReportWeekPositionConfig", script);
    }

    Table shown()
    {
        const Document *document = dynamic_cast<ReportWindow &>(*frame().activeChild()).document();
        return std::get<Table>(document->chapters.front().blocks.front());
    }
};

TEST_F(ReportSettingsTest, EverySwitchChangesItsReportAtOnceAndOutlastsARestart)
{
    const std::tuple<QString, QString, qsizetype> reports[] = {
        {"mnuweeklybyemployee", "ReportWeekConfig", 8},
        {"mnuweeklybyshift", "ReportWeekShiftConfig", 6},
        {"mnuweeklybyposition", "ReportWeekPositionConfig", 5},
        {"mnureportmonth", "ReportMonthConfig", 6},
    };
    for (const auto &[command, name, switches] : reports) {
        SCOPED_TRACE(name.toStdString());
        configure(command, name, [&, count = switches](QDialog *dialog) {
            const QList<QCheckBox *> boxes = find(dialog, "contentFrame")->findChildren<QCheckBox *>();
            EXPECT_EQ(boxes.size(), count);
            EXPECT_EQ(bool(dialog->findChild<QWidget *>("numdays")),
                      dialog->objectName() != "ReportMonthConfig");
            // Backwards, so that "Single Line" still has parts to join.
            for (auto box = boxes.rbegin(); box != boxes.rend(); ++box) {
                const QStringList before = tableRows(shown());
                (*box)->click();
                EXPECT_NE(tableRows(shown()), before) << (*box)->objectName();
            }
            click(dialog, "OKButton");
        });
        const QStringList configured = tableRows(shown());
        restart();
        open(command);
        EXPECT_EQ(tableRows(shown()), configured);
    }
}

TEST_F(ReportSettingsTest, CancelTakesBackAllButTheDays)
{
    options.gs_ReportTimeFormat = "hh.nn";
    desktop.font = QFont("Courier", 12);
    configureByPosition([&](QDialog *dialog) {
        EXPECT_EQ(itemsOf(dialog, "TimeFormatCombo").size(), 9);
        choose(dialog, "TimeFormatCombo", "17:30");
        choose(dialog, "NameFormatCombo", "Alex Rivera");
        click(dialog, "ShiftCheck");
        find<QSlider>(dialog, "Slider1")->setValue(0);
        click(dialog, "FontButton");
        EXPECT_EQ(shown().rows.at(0).cells.at(1).text, "Ann Lee\n09:00-17:00\nDay");
        EXPECT_EQ(shown().font.li_ReportFontSize, 12);

        type(dialog, "numdays", "1");
        click(dialog, "FitToPageCheck");
        press(dialog, Qt::Key_Escape);
    });
    EXPECT_THAT(tableRows(shown()).mid(1), ElementsAre("Cook|Lee, Ann\n09.00-17.00"));
    EXPECT_EQ(shown().font.li_ReportFontSize, 9);
    EXPECT_EQ(shown().padding, 100);
    EXPECT_TRUE(options.gb_ReportFitToPage);

    configureByPosition([](QDialog *dialog) { click(dialog, "OKButton"); });
    EXPECT_EQ(options.gs_ReportTimeFormat, "hh.nn");
}

TEST_F(ReportSettingsTest, ARefusedNumberOfDaysOrAnEmptyWidthKeepsTheLastValidOne)
{
    configureByPosition([&](QDialog *dialog) {
        activate(dialog);
        const auto enterDays = [&](const QString &text) {
            type(dialog, "numdays", text);
            press(find(dialog, "numdays"), Qt::Key_Tab);
        };
        enterDays("");
        EXPECT_EQ(textOf(dialog, "numdays"), "7");
        enterDays("3");
        EXPECT_EQ(textOf(dialog, "columnwidth"), "2.00\"");

        prompter.expect("Number of days must be between 1 and 45");
        enterDays("46");
        click(dialog, "FitToPageCheck");
        EXPECT_EQ(textOf(dialog, "columnwidth"), "2.00");
        prompter.expect("Number of days must be a number between 1 and 45");
        click(dialog, "OKButton");
        EXPECT_EQ(options.gi_ReportNumDays, 3);

        enterDays("2");
        type(dialog, "columnwidth", "");
        click(dialog, "OKButton");
    });
    EXPECT_EQ(shown().columns.size(), 3);
    EXPECT_EQ(shown().columns.back().width, 2880);

    configureByPosition([](QDialog *dialog) {
        type(dialog, "columnwidth", "1.25");
        click(dialog, "OKButton");
    });
    restart();
    open("mnuweeklybyposition");
    EXPECT_EQ(shown().columns.back().width, 1800);
}

TEST_F(ReportSettingsTest, ARunOfSliderMovesRebuildsOnce)
{
    configureByPosition([&](QDialog *dialog) {
        const qint64 reads = db.counters().reads;
        for (int step = 0; step < 5; ++step)
            press(find(dialog, "Slider1"), Qt::Key_Right);
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown().padding == 150; }));
        EXPECT_EQ(db.counters().reads, reads + 1);
        click(dialog, "OKButton");
    });
}

} // namespace
} // namespace ombrivel
