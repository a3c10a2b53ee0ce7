#include "admin/ScheduleExport.h"
#include "durability/EveryWindow.h"
#include "durability/SampleShop.h"
#include "mainwindow/ui/MainWindow.h"
#include "schedulefiles/ScheduleFiles.h"
#include "support/Documents.h"
#include "widgets/RowGrid.h"

#include <QAbstractItemModel>

namespace ombrivel {
namespace {

/// What a quote, a separator, markup, a format directive, letters beyond Latin-1 and the longest field
/// that is kept could each break, and what a document format must escape. The long one has blanks, so that
/// a cell may wrap it.
const QStringList trickyNames = {
    "O'Hara",      "a|b",    "<b>&",
    "%d",          "Zoë 李", QString("Long ").repeated(51).left(longestStoredText).trimmed(),
    R"({\b} "x")", "%1",
};

/// Each name as a reader of the documents gives it back: one blank for every run of blanks.
QString asRead(const QString &name)
{
    return name.simplified();
}

/// A part of a name that shows that the name was printed, whole or not. A lone "%" is a report's own.
QString partOf(const QString &name)
{
    return name.left(3);
}

/// The windows whose reports show every employee, position, shift and section of the sample shop.
const QSet<Form> showsEveryName = {
    Form::dailyflexgrid,
    Form::week,
    Form::settings,
    Form::ReportAvailable,
    Form::ReportDaily,
    Form::ReportWeek,
    Form::ReportWeekShift,
    Form::ReportWeekPosition,
    Form::ReportMonth,
    Form::ReportEmpList,
    Form::ReportEmployee,
    Form::hoursshifts,
    Form::payrollestimator,
    Form::PayrollwithOvertime,
    Form::ReportWeeklyPayroll,
};

class TrickyNamesTest : public EveryWindowTest
{
protected:
    void SetUp() override
    {
        fillShop();
        // Enough of each kind of item to give every name to one of them.
        for (int index = 0; index < 5; ++index) {
            db.InsertRecs("INSERT INTO position VALUES (?, '', 9.5, 16777215)",
                          {QString("Spare %1").arg(index)});
            db.InsertRecs("INSERT INTO shift VALUES (?, '10:00:00', '12:00:00', '')",
                          {QString("Spare %1").arg(index)});
            db.InsertRecs("INSERT INTO section VALUES (?, '')", {QString("Spare %1").arg(index)});
        }
        ASSERT_TRUE(start());
    }

    /// Renames the first six items of a settings list through its edit dialog, as the user would.
    void renameThroughForm(const QString &command, const QString &grid, const QString &dialogName,
                           const QString &box)
    {
        ChildWindow *settings = open(command);
        auto *view = find<QAbstractItemView>(settings, grid);
        QStringList oldNames;
        for (int row = 0; row < trickyNames.size(); ++row)
            oldNames += view->model()->index(row, 0).data().toString();
        for (qsizetype index = 0; index < trickyNames.size(); ++index) {
            const auto row = [&] {
                for (int row = 0; row < view->model()->rowCount(); ++row)
                    if (view->model()->index(row, 0).data().toString() == oldNames.at(index))
                        return row;
                throw std::logic_error("The item has gone: " + oldNames.at(index).toStdString());
            }();
            dialogs.expect(dialogName, [&](QDialog *dialog) {
                type(dialog, box, trickyNames.at(index));
                click(dialog, "Command1");
            });
            doubleClickRow(view, row);
        }
        settings->closeWindow();
    }

    /// Gives each of the first entries of the day one of the names as its note, in the entry dialog.
    void writeNotesThroughForm()
    {
        const QString entriesOfTheDay = "SELECT schedid, personid, lname, fname, position, shift, section, "
                                        "strttime, endtime FROM sched WHERE sname = 'Main' AND sday = ? "
                                        "ORDER BY schedid";
        const QStringList before = rows(entriesOfTheDay, {sampleToday()});
        auto *grid = find<RowGrid>(child(Form::dailyflexgrid), "Grid1");
        for (qsizetype index = 0; index < trickyNames.size(); ++index) {
            clickRow(grid, int(index));
            dialogs.expect("dailyadd", [&](QDialog *dialog) {
                type(dialog, "note", trickyNames.at(index));
                click(dialog, "Command1");
            });
            trigger("mnuScheduleEdit");
        }
        EXPECT_EQ(rows(entriesOfTheDay, {sampleToday()}), before);
        QStringList notes = db.readTexts("SELECT comment FROM sched WHERE sname = 'Main' AND sday = ? AND "
                                         "comment <> '' ORDER BY comment",
                                         {sampleToday()});
        notes.removeAll("Deliveries at 7 | sign for them");
        QStringList expected = trickyNames;
        expected.sort();
        notes.sort();
        EXPECT_EQ(notes, expected);
    }

    void renameEmployees()
    {
        for (qsizetype index = 0; index < trickyNames.size(); ++index) {
            session.gi_CurrentPersonId = index + 1;
            dialogs.expect("EditStaff", [&](QDialog *editor) {
                type(editor, "LName", trickyNames.at(index));
                click(editor, "Command1");
                click(editor, "Command2");
            });
            frame().showModal(Form::EditStaff);
        }
    }
};

TEST_F(TrickyNamesTest, NamesComeBackWholeFromEveryFormReportAndTheExport)
{
    agreeing = true;
    renameEmployees();
    renameThroughForm("mnupositions", "positiongrid", "positionedit", "title");
    renameThroughForm("mnushifts", "shiftgrid", "EditShift", "shiftname");
    renameThroughForm("mnusections", "groupgrid", "groupedit", "groupname");
    writeNotesThroughForm();
    for (const QString &name : trickyNames) {
        dialogs.expect("SaveAs", [&](QDialog *dialog) {
            type(dialog, "schedname", name);
            type(dialog, "description", name);
            click(dialog, "OKButton");
        });
        trigger("mnusaveas");
    }
    ASSERT_TRUE(openSchedule(context, db.readNumber("SELECT id FROM schedname WHERE schedname = 'Main'")));
    agreeing = false;
    EXPECT_EQ(criticalMessages(), "");
    shown.clear();

    QStringList sortedNames = trickyNames;
    sortedNames.sort();
    const QStringList queries = {
        QString("SELECT lname FROM person WHERE personid <= %1 ORDER BY lname").arg(trickyNames.size()),
        "SELECT title FROM position WHERE title NOT LIKE 'Spare%' ORDER BY title",
        "SELECT name FROM shift WHERE name NOT LIKE 'Spare%' ORDER BY name",
        "SELECT name FROM section WHERE name NOT LIKE 'Spare%' ORDER BY name",
    };
    for (const QString &sql : queries) {
        QStringList stored = db.readTexts(sql);
        stored.sort();
        EXPECT_EQ(stored, sortedNames) << sql.toStdString();
    }

    const QString exportFile = account.path("export.txt");
    exportScheduleData(context, {context.weekOf(sampleToday())}, [&] { return exportFile; });
    const QString exported = QString::fromUtf8(fileContents(exportFile));

    useEveryWindow();
    EXPECT_EQ(criticalMessages(), "");

    dialogs.expect("Openfrm", [&](QDialog *dialog) {
        const QStringList listed = rowsOf(dialog, "List1");
        for (const QString &name : trickyNames)
            EXPECT_TRUE(listed.contains(name + '|' + name)) << name.toStdString();
        dialog->reject();
    });
    trigger("mnuOpen");

    for (const auto &[form, path] : savedReports) {
        const QString text = path.endsWith(".pdf") ? pdfText(path) : rtfText(path);
        for (const QString &name : trickyNames) {
            if (showsEveryName.contains(form) || text.contains(partOf(name))) {
                EXPECT_TRUE(text.contains(asRead(name)))
                    << formName(form).toStdString() << ' ' << path.toStdString() << " lacks "
                    << name.toStdString();
            }
        }
    }
    for (const QString &name : trickyNames)
        EXPECT_TRUE(exported.contains(',' + name + ',')) << name.toStdString();
}

} // namespace
} // namespace ombrivel
