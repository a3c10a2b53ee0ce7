#include "platform/DateFormat.h"

#include "platform/Locale.h"

#include <QRegularExpression>

#include <optional>

namespace ombrivel {

namespace {

bool isNamed(QStringView pattern, QStringView name)
{
    return pattern.compare(name, Qt::CaseInsensitive) == 0;
}

/// The length of the 12-hour marker with which `pattern` begins, or 0.
qsizetype markerLength(QStringView pattern)
{
    for (const QStringView marker : {QStringView(u"am/pm"), QStringView(u"ampm"), QStringView(u"a/p")}) {
        if (pattern.startsWith(marker, Qt::CaseInsensitive))
            return marker.size();
    }
    return 0;
}

bool hasMarker(QStringView pattern)
{
    while (!pattern.isEmpty() && markerLength(pattern) == 0)
        pattern = pattern.mid(1);
    return !pattern.isEmpty();
}

QString markerText(QStringView marker, bool afternoon)
{
    const qsizetype slash = marker.indexOf(u'/');
    if (slash < 0)
        return afternoon ? userLocale().pmText() : userLocale().amText();
    return (afternoon ? marker.mid(slash + 1) : marker.left(slash)).toString();
}

QString padded(int number, qsizetype letters)
{
    return QString::number(number).rightJustified(letters > 1 ? 2 : 1, '0');
}

QLocale::FormatType nameLength(qsizetype letters)
{
    return letters == 3 ? QLocale::ShortFormat : QLocale::LongFormat;
}

/// The text for a run of one pattern letter, or nothing when the letter stands for itself.
std::optional<QString> field(WallTime moment, char16_t letter, qsizetype count, bool twelveHours)
{
    const QDate day = moment.date();
    const QTime time = moment.time();
    switch (letter) {
    case u'd':
        return count < 3 ? padded(day.day(), count)
                         : userLocale().dayName(day.dayOfWeek(), nameLength(count));
    case u'm':
        return count < 3 ? padded(day.month(), count)
                         : userLocale().monthName(day.month(), nameLength(count));
    case u'y':
        return count < 3 ? padded(day.year() % 100, 2) : QString::number(day.year());
    case u'h':
        return padded(twelveHours ? (time.hour() + 11) % 12 + 1 : time.hour(), count);
    case u'n':
        return padded(time.minute(), count);
    case u's':
        return padded(time.second(), count);
    default:
        return std::nullopt;
    }
}

/// The month that a word names or abbreviates, in the user's language or in English; else 0.
int monthNamed(const QString &word)
{
    for (const QLocale &locale : {userLocale(), QLocale::c()}) {
        for (int month = 1; month <= 12; ++month) {
            if (isNamed(word, locale.monthName(month))
                || isNamed(word, locale.monthName(month, QLocale::ShortFormat).remove('.')))
                return month;
        }
    }
    return 0;
}

QDate dateFrom(const QString &year, int month, const QString &day)
{
    const int number = year.toInt();
    if (year.size() <= 2)
        return {number + (number < 50 ? 2000 : 1900), month, day.toInt()};
    return year.size() == 4 && number >= 100 ? QDate(number, month, day.toInt()) : QDate();
}

} // namespace

QString formatDateTime(WallTime moment, QStringView pattern)
{
    if (!moment.isValid())
        return {};
    if (isNamed(pattern, u"short date"))
        return userLocale().toString(moment.date(), shortDatePickerFormat());
    if (isNamed(pattern, u"long date"))
        return userLocale().toString(moment.date(), longDatePickerFormat());
    if (isNamed(pattern, u"short time"))
        pattern = u"hh:mm";
    if (isNamed(pattern, u"medium time"))
        pattern = u"hh:mm AM/PM";

    const bool twelveHours = hasMarker(pattern);
    bool afterHour = false;
    QString text;
    while (!pattern.isEmpty()) {
        qsizetype count = markerLength(pattern);
        if (count > 0) {
            text += markerText(pattern.left(count), moment.time().hour() >= 12);
        } else {
            const QChar letter = pattern.front().toLower();
            while (count < pattern.size() && pattern[count].toLower() == letter)
                ++count;
            const bool minutes = letter == u'm' && afterHour && count < 3;
            if (const auto value = field(moment, minutes ? u'n' : letter.unicode(), count, twelveHours)) {
                text += *value;
                afterHour = letter == u'h';
            } else {
                text += pattern.left(count);
            }
        }
        pattern = pattern.mid(count);
    }
    return text;
}

QString formatDate(QDate day, QStringView pattern)
{
    return formatDateTime({day, QTime(0, 0)}, pattern);
}

QString formatTime(QTime time, QStringView pattern)
{
    return formatDateTime({QDate(2000, 1, 1), time}, pattern);
}

QString shortDatePickerFormat()
{
    return withFourDigitYear(userLocale().dateFormat(QLocale::ShortFormat));
}

QString longDatePickerFormat()
{
    return withFourDigitYear(userLocale().dateFormat(QLocale::LongFormat));
}

QString withFourDigitYear(QString pickerFormat)
{
    if (!pickerFormat.contains(u"yyyy"))
        pickerFormat.replace("yy", "yyyy");
    return pickerFormat;
}

QDate parseDate(QStringView text)
{
    static const QRegularExpression separators(R"([\s,./-]+)");
    static const QRegularExpression digits("^[0-9]{1,4}$");

    QStringList numbers;
    int namedMonth = 0;
    for (const QString &word : text.toString().split(separators, Qt::SkipEmptyParts)) {
        if (digits.match(word).hasMatch())
            numbers += word;
        else if (const int month = monthNamed(word); month > 0 && namedMonth == 0)
            namedMonth = month;
        else
            return {};
    }
    if (numbers.size() != (namedMonth > 0 ? 2 : 3))
        return {};

    const QString order = shortDatePickerFormat();
    const bool yearFirst = numbers.first().size() == 4 || (namedMonth == 0 && order.startsWith('y'));
    const QString year = yearFirst ? numbers.takeFirst() : numbers.takeLast();
    if (namedMonth > 0)
        return dateFrom(year, namedMonth, numbers[0]);
    if (yearFirst || order.indexOf('M') < order.indexOf('d'))
        return dateFrom(year, numbers[0].toInt(), numbers[1]);
    return dateFrom(year, numbers[1].toInt(), numbers[0]);
}

} // namespace ombrivel
