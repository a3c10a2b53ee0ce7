#include "core/Placement.h"

#include "core/Database.h"
#include "core/OptionTable.h"
#include "core/Prompter.h"

namespace ombrivel {

Placement Placement::of(QRect outlineInPixels, WindowState state)
{
    if (state == WindowState::Minimized)
        return {};
    if (state == WindowState::Maximized)
        return {.state = state};
    return {outlineInPixels.x() * twipsPerPixel, outlineInPixels.y() * twipsPerPixel,
            outlineInPixels.width() * twipsPerPixel, outlineInPixels.height() * twipsPerPixel, state};
}

std::optional<Placement> readPlacement(Database &db, const QString &window)
{
    const OptionRows rows(db, window);
    // A preference of the daily window begins with its name too, and is no sign that it was ever closed.
    if (rows.isEmpty() || (rows.contains("dailyflexgridshowposition") && !rows.contains(window + 'x')))
        return std::nullopt;

    const auto stored = [&](const char *suffix) {
        const std::optional<int> number = rows.number(window + suffix);
        return number == -1 ? std::nullopt : number;
    };
    Placement placement{stored("x"), stored("y"), stored("width"), stored("height")};
    if (const std::optional<int> state = stored("state"))
        placement.state =
            *state == int(WindowState::Maximized) ? WindowState::Maximized : WindowState::Normal;
    return placement;
}

void CreateFormPositionRows(Database &db, Prompter &prompter, const QString &window)
{
    QStringList names;
    for (const char *suffix : {"x", "y", "width", "height", "state"})
        names += window + suffix;
    QStringList existing;
    try {
        existing = db.readTexts("SELECT optionname FROM options WHERE optionname IN (?, ?, ?, ?, ?) "
                                "ORDER BY optionname, rowid",
                                {names[0], names[1], names[2], names[3], names[4]});
    } catch (const ReadFailure &) {
        prompter.inform("Error creating form location data.");
        throw;
    }
    for (const QString &name : names) {
        if (!existing.contains(name, Qt::CaseInsensitive))
            db.InsertRecs("INSERT INTO options (optionname) VALUES (?)", {name});
    }
}

void writePlacement(Database &db, Prompter &prompter, const QString &window, const Placement &placement)
{
    const auto store = [&](const char *suffix, auto value) {
        if (value)
            UpdateOption(db, window + suffix, QString::number(int(*value)));
    };
    Transaction transaction(db);
    CreateFormPositionRows(db, prompter, window);
    store("x", placement.x);
    store("y", placement.y);
    store("height", placement.height);
    store("width", placement.width);
    store("state", placement.state);
    transaction.commit();
}

Placement fitted(Placement stored, const Surroundings &surroundings)
{
    const int mainWidth = surroundings.mainWindow.width();
    const int mainHeight = surroundings.mainWindow.height();
    const int tallest = surroundings.screenHeight - 2100;

    if (stored.x && (*stored.x < 0 || *stored.x > mainWidth - 500))
        stored.x = 0;
    if (stored.y && (*stored.y < 0 || *stored.y > mainHeight - 1000))
        stored.y = 0;

    if (!stored.width)
        stored.width = mainWidth - 200;
    else if (*stored.width > mainWidth && !surroundings.startedMaximized)
        stored.width = mainWidth - 100;

    if (!stored.height)
        stored.height = mainHeight - 1800;
    else if (*stored.height > mainHeight && !surroundings.startedMaximized)
        stored.height = mainHeight - 900;
    else if (*stored.height > tallest && surroundings.startedMaximized)
        stored.height = tallest;

    stored.state = stored.state.value_or(WindowState::Normal);
    return stored;
}

} // namespace ombrivel
