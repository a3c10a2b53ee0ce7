#include "core/OptionStore.h"

#include "core/Context.h"
#include "core/OpenSchedule.h"
#include "core/OptionKeys.h"
#include "core/OptionTable.h"
#include "core/Person.h"
#include "platform/TextOrder.h"

#include <cmath>

namespace ombrivel {

namespace {

const QString defaultCustomDateFormat = QStringLiteral("MM/dd/yyyy");

// Each of these leaves `value` alone and answers false when the text is not of its kind.

bool parse(const QString &text, QString &value)
{
    value = text;
    return true;
}

bool parse(const QString &text, double &value)
{
    const std::optional<double> number = parseDecimal(text);
    value = number.value_or(value);
    return number.has_value();
}

bool parse(const QString &text, int &value)
{
    constexpr double largest = 100'000'000;
    const std::optional<double> number = parseDecimal(text);
    if (!number || std::abs(*number) > largest)
        return false;
    value = int(roundHalfToEven(Fraction::fromDouble(*number)));
    return true;
}

bool parse(const QString &text, bool &value)
{
    if (const std::optional<double> number = parseDecimal(text))
        value = *number != 0;
    else if (sameText(text.trimmed(), u"True"))
        value = true;
    else if (sameText(text.trimmed(), u"False"))
        value = false;
    else
        return false;
    return true;
}

struct StoredText
{
    const Options &options;

    QString operator()(bool Options::*member) const { return yesNoText(options.*member); }
    QString operator()(int Options::*member) const { return QString::number(options.*member); }
    QString operator()(double Options::*member) const { return formatDecimal(options.*member); }
    QString operator()(QString Options::*member) const { return options.*member; }
};

/// False when a value could not be read; the others are loaded all the same.
bool loadKeys(Options &options, const OptionRows &rows, std::span<const OptionKey> keys)
{
    bool allReadable = true;
    for (const OptionKey &key : keys) {
        const QString text = rows.value(key.name).value_or(QString());
        if (key.use != OptionKey::Use::SavedOnly && !text.trimmed().isEmpty())
            allReadable &= std::visit([&](auto member) { return parse(text, options.*member); }, key.member);
    }
    return allReadable;
}

/// The trimmed value of a row that is created, as `initial`, when it has none.
QString valueOrCreate(Database &db, const OptionRows &rows, const QString &name, const QString &initial)
{
    if (const std::optional<QString> stored = rows.value(name))
        return stored->trimmed();
    SetOption(db, name, initial);
    return initial;
}

int countStart(Database &db, const OptionRows &rows, const QString &name)
{
    const int count = std::min(rows.number(name).value_or(0), std::numeric_limits<int>::max() - 1) + 1;
    SetOption(db, name, QString::number(count));
    return count;
}

void loadToolDateFormat(Database &db, const OptionRows &rows, Options &options)
{
    const QString format = valueOrCreate(db, rows, "tooldateformat", "dtplongdate");
    if (format == "dtpshortdate" || format == "1") {
        options.tooldateformat = ToolDateFormat::ShortDate;
    } else if (format == "3") {
        options.tooldateformat = ToolDateFormat::Custom;
        const QString custom = valueOrCreate(db, rows, "tooldatecustomformat", defaultCustomDateFormat);
        // Older files hold "mm/dd/yyyy", in which a date picker would read minutes.
        options.tooldatecustomformat =
            custom.isEmpty() || custom == "mm/dd/yyyy" ? defaultCustomDateFormat : custom;
    }
}

void loadMainPlacement(const OptionRows &rows, Options &options)
{
    options.gi_MainX = rows.number("mainx").value_or(-1);
    options.gi_MainY = rows.number("mainy").value_or(-1);
    options.gi_MainHeight = rows.number("mainheight").value_or(-1);
    options.gi_MainWidth = rows.number("mainwidth").value_or(-1);
    options.gi_MainState = rows.number("mainstate").value_or(-1);
}

} // namespace

void getoptions(Context &context)
{
    Database &db = context.db;
    Options &options = context.options;

    if (const QString sort = context.settings.GetSetting("dailyschedsort"); !sort.isEmpty())
        options.gs_DailySort = sort;

    Transaction transaction(db);
    const OptionRows rows(db);
    const bool allReadable = loadKeys(options, rows, generalOptionKeys());
    options.gb_ReportUnassigned = GetYesNoOption(db, rows, "reportunassigned", false);
    options.gb_DailyUseQuickBarPosition =
        !sameText(valueOrCreate(db, rows, "dailyflexgridshowposition", "No"), u"No");
    options.gs_WeekStartDay = valueOrCreate(db, rows, "firstdayofweek", weekdayName(1));
    options.gs_ReportDateFormat = valueOrCreate(db, rows, "reportdateformat", gs_ShortDateFormat);
    options.gi_RunNumber = countStart(db, rows, "nrun");
    options.gi_RunsSinceBackup = countStart(db, rows, "nrunsincebackup");
    loadToolDateFormat(db, rows, options);
    loadMainPlacement(rows, options);
    transaction.commit();

    if (!allReadable)
        context.prompter.warn("Unable to load Ombrivel options.");
}

void SetDefaultReportOptions(Options &options)
{
    constexpr double twipsPerInch = 1440;
    constexpr double nameColumnWidth = 2160;

    const QLocale::Territory territory = userLocale().territory();
    const bool letter =
        territory == QLocale::UnitedStates || territory == QLocale::Canada || territory == QLocale::Mexico;
    options.gs_PaperSize = letter ? letterPaperCode : a4PaperCode;
    options.gs_ReportNameFormat = nameFormatSample(NameFormat::LastCommaFirst);

    const double shortEdge = letter ? 12240 : 11906;
    const double longEdge = letter ? 15840 : 16838;
    const double printable = (options.gi_Orientation == landscapeCode ? longEdge : shortEdge)
                             - leadingNumber(options.gs_MarginLeft) - leadingNumber(options.gs_MarginRight);
    options.gi_ReportColumnWidth = (printable - nameColumnWidth) / daysPerWeek / twipsPerInch;
}

void LoadReportOptions(Context &context)
{
    if (!loadKeys(context.options, OptionRows(context.db), reportOptionKeys()))
        context.prompter.warn("Unable to load Ombrivel Report Options.");
}

void saveOptions(Context &context)
{
    Database &db = context.db;
    const Options &options = context.options;

    Transaction transaction(db);
    // Under the name that the open schedule has now: another computer may have renamed or deleted it.
    const std::optional<KnownSchedule> open = context.session.hasOpenSchedule()
                                                  ? findSchedule(db, context.session.openScheduleKey())
                                                  : std::nullopt;
    SetOption(db, "currentschedule", open ? open->name : QString());
    SetOption(db, "tooldateformat", QString::number(int(options.tooldateformat)));
    SetOption(db, "tooldatecustomformat", options.tooldatecustomformat);
    for (const std::span<const OptionKey> keys : {generalOptionKeys(), reportOptionKeys()}) {
        for (const OptionKey &key : keys) {
            if (key.use != OptionKey::Use::LoadedOnly)
                SetOption(db, key.name, std::visit(StoredText{options}, key.member));
        }
    }
    transaction.commit();
    context.settings.SaveSetting("dailyschedsort", options.gs_DailySort);
}

} // namespace ombrivel
