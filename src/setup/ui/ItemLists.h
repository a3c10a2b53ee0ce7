#pragma once

#include "setup/WorkplaceItems.h"
#include "widgets/TableModel.h"

namespace ombrivel {

class Frame;

/// All in which the settings window's three lists differ.
struct ItemList
{
    struct ControlNames
    {
        QString grid;
        QString add;
        QString edit;
        QString remove;
        QString print;
        QString preview;
        QString ok;
    };

    ItemKind kind;
    QString tabCaption;
    QString title; ///< Of the window and of the printout.
    QString editRefusal;
    QString nothingToEdit;
    QString nothingToDelete;
    ControlNames names;
    std::vector<TableColumn> columns;
    /// The first cell of each row is the item's name.
    std::vector<TableRow> (*readRows)(Database &db);
    void (*showDialog)(Frame &frame, const OldName &oldName);
};

/// In the order of `ItemKind`.
const std::vector<ItemList> &itemLists();

} // namespace ombrivel
