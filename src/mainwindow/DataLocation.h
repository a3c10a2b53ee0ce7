#pragma once

#include <QString>

#include <functional>

namespace ombrivel {

struct Context;

/// The dialogs that finding the data may need.
struct DataFolderDialogs
{
    std::function<void()> chooseForThisRun; ///< Leaves its choice in `gs_DataLocation`.
    std::function<void()> chooseForNextRun;
};

/// The folder for a user's first start, created when it is missing and lies where a data folder may; "" when
/// the system names no place for it.
QString GetDefaultDataFolder();

/// Finds the data folder, finds or creates the data file in it, checks and opens that and makes the safety
/// copy. Where the program cannot start it says why and throws `ProgramEnd`.
void openData(Context &context, const DataFolderDialogs &dialogs);

} // namespace ombrivel
