#include "setup/ui/ItemLists.h"

#include "platform/DateFormat.h"
#include "setup/ShiftTimes.h"
#include "setup/ui/PositionDialog.h"
#include "setup/ui/SectionDialog.h"
#include "setup/ui/ShiftDialog.h"

namespace ombrivel {

namespace {

std::vector<TableRow> uppositiongrid(Database &db)
{
    std::vector<TableRow> rows;
    for (const Position &position : readPositions(db)) {
        const QString baserate = position.baserate ? formatCurrency(position.baserate->exact()) : QString();
        rows.push_back({{position.title, baserate, position.description}, position.key});
    }
    return rows;
}

std::vector<TableRow> upshiftgrid(Database &db)
{
    std::vector<TableRow> rows;
    for (const Shift &shift : readShifts(db)) {
        rows.push_back({{shift.name, formatTime(shift.strttime, u"medium time"),
                         formatTime(shift.endtime, u"medium time"),
                         shiftLengthText(shift.strttime, shift.endtime), shift.description.simplified()},
                        shift.key});
    }
    return rows;
}

std::vector<TableRow> upgroupgrid(Database &db)
{
    std::vector<TableRow> rows;
    for (const Section &section : readSections(db))
        rows.push_back({{TableCell(section.name), TableCell(section.description)}, section.key});
    return rows;
}

template <typename KindDialog>
void show(Frame &frame, const OldName &oldName)
{
    KindDialog(frame, oldName).run();
}

} // namespace

const std::vector<ItemList> &itemLists()
{
    static const std::vector<ItemList> lists = {
        {ItemKind::Position,
         "Positio&n",
         "Positions",
         "You do not have permissions to edit positions. To edit positions, restart Ombrivel and enter the "
         "owner password.",
         "There are no positions to be edited.",
         "There are no positions to be deleted.",
         {"positiongrid", "positionaddbutton", "positioneditbutton", "positiondeletebutton",
          "positionprintbutton", "PositionPreviewButton", "Command3"},
         {{"Title", 100}, {"Baserate", 80, Qt::AlignRight}, {"Comment", 240}},
         uppositiongrid,
         show<PositionDialog>},
        {ItemKind::Shift,
         "&Shift",
         "Shifts",
         "You do not have permissions to edit shifts. To edit shifts, restart Ombrivel and enter the owner "
         "password.",
         "There are no shifts to be edited.",
         "There are no shifts to be deleted.",
         {"shiftgrid", "shiftaddbutton", "shifteditbutton", "shiftdeletebutton", "shiftprintbutton",
          "ShiftPreviewButton", "Command2"},
         {{"Shift", 113},
          {"Start Time", 67},
          {"End time", 67},
          {"Length", 53, Qt::AlignRight},
          {"Description", 120}},
         upshiftgrid,
         show<ShiftDialog>},
        {ItemKind::Section,
         "Se&ction",
         "Sections",
         "You do not have permissions to edit sections. To edit section data, restart Ombrivel and enter the "
         "owner password.",
         "There are no sections to be edited.",
         "There are no sections to be deleted.",
         {"groupgrid", "groupaddbutton", "groupeditbutton", "groupdeletebutton", "sectionprintbutton",
          "SectionPreviewButton", "Command5"},
         {{"Section Name", 140}, {"Description", 280}},
         upgroupgrid,
         show<SectionDialog>},
    };
    return lists;
}

} // namespace ombrivel
