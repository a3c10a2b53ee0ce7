#include "platform/DateFormat.h"

#include "platform/Locale.h"
#include "platform/NumberFormat.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <array>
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

enum class Part { Day, Month, Year };

bool isAsciiDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

/// A letter, or a mark that goes with one, as the vowel signs and the virama in "मार्च".
bool isInWord(QChar character)
{
    return character.isLetter() || character.isMark();
}

/// A text that a typed date may hold between its numbers: a month's name (`month` is its number), a
/// weekday's, or a word of the system's dates. It may span several words, as "segunda-feira" and "יום ראשון".
struct Word
{
    QString text;
    int month = 0;
};

/// The form in which a name or a typed text is compared: each space a plain one, the digits in ASCII.
QString comparable(QStringView text)
{
    QString plain = withAsciiDigits(text);
    for (QChar &character : plain) {
        if (character.isSpace())
            character = u' ';
    }
    return plain;
}

/// What the system's dates say of a typed one: the order of the parts in its short date, the marks that
/// follow a part in its dates (the "年" after a Japanese year), and the words that may stand in it.
struct DateForms
{
    QList<Part> order;
    QHash<QChar, Part> marks;
    QList<Word> words;
};

std::optional<Part> partOf(QChar letter)
{
    switch (letter.unicode()) {
    case u'd':
        return Part::Day;
    case u'M':
        return Part::Month;
    case u'y':
        return Part::Year;
    default:
        return std::nullopt;
    }
}

void addWord(QList<Word> &words, const QString &name, int month = 0)
{
    // An abbreviation may be typed with its dot or without, as "févr." or "févr".
    for (const QString &form : {name, QString(name).remove('.')}) {
        const QString text = comparable(form.trimmed());
        if (!text.isEmpty())
            words += Word{text, month};
    }
}

/// The names of the months and weekdays in every form in which the locale writes them: a month's name may
/// differ in a date ("marca") from where it stands alone ("marzec").
void addNames(QList<Word> &words, const QLocale &locale)
{
    for (const QLocale::FormatType length : {QLocale::LongFormat, QLocale::ShortFormat}) {
        for (int month = 1; month <= 12; ++month) {
            addWord(words, locale.monthName(month, length), month);
            addWord(words, locale.standaloneMonthName(month, length), month);
        }
    }
    for (const QLocale::FormatType length : {QLocale::LongFormat, QLocale::ShortFormat}) {
        for (int weekday = 1; weekday <= 7; ++weekday) {
            addWord(words, locale.dayName(weekday, length));
            addWord(words, locale.standaloneDayName(weekday, length));
        }
    }
}

/// Adds each run of letters of a format's literal text as a word: "de" in "d 'de' MMMM", the "ב" before a
/// Hebrew month's name.
void addLiteralWords(QList<Word> &words, QStringView literal)
{
    for (qsizetype at = 0; at < literal.size();) {
        const qsizetype from = at;
        while (at < literal.size() && isInWord(literal[at]))
            ++at;
        if (at > from)
            addWord(words, literal.mid(from, at - from).toString());
        else
            ++at;
    }
}

/// `order` is a date format whose fields give the order of the parts; the system's short date gives those
/// that it lacks.
DateForms dateForms(const QString &order)
{
    static const QRegularExpression pieces("'([^']*)'|([dMy])\\2*|(.)");
    // Three or four letters "d" name the weekday, which is no part of the date.
    const auto partIn = [](const QRegularExpressionMatch &piece) -> std::optional<Part> {
        const QString field = piece.captured(2).isEmpty() ? QString() : piece.captured(0);
        if (field.isEmpty() || (field.front() == u'd' && field.size() > 2))
            return std::nullopt;
        return partOf(field.front());
    };
    DateForms forms;
    for (const QRegularExpressionMatch &piece : pieces.globalMatch(order + shortDatePickerFormat())) {
        const std::optional<Part> part = partIn(piece);
        if (part && !forms.order.contains(*part))
            forms.order += *part;
    }
    // The user's names come first, so that where a word names two things it names the user's.
    addNames(forms.words, userLocale());
    for (const QLocale::FormatType form : {QLocale::ShortFormat, QLocale::LongFormat}) {
        std::optional<Part> last;
        QString literal;
        for (const QRegularExpressionMatch &piece : pieces.globalMatch(userLocale().dateFormat(form))) {
            const QString character = piece.captured(3);
            if (!piece.captured(1).isEmpty() || !character.isEmpty()) {
                literal += piece.captured(1) + character;
            } else {
                addLiteralWords(forms.words, std::exchange(literal, {}));
            }
            if (last && !character.isEmpty() && character.front().isLetter())
                forms.marks.insert(character.front(), *last);
            last = partIn(piece);
        }
        addLiteralWords(forms.words, literal);
    }
    addNames(forms.words, QLocale::c());
    return forms;
}

/// The longest word of `words` with which the text begins, ignoring case, or null.
const Word *wordAt(QStringView text, const QList<Word> &words)
{
    const Word *found = nullptr;
    for (const Word &word : words) {
        if ((!found || word.text.size() > found->text.size())
            && text.startsWith(word.text, Qt::CaseInsensitive))
            found = &word;
    }
    return found;
}

/// A date as typed: its numbers, each with the part that a mark gives it, and the month that a word names.
struct TypedDate
{
    struct Number
    {
        QString digits;
        std::optional<Part> part;
    };
    QList<Number> numbers;
    int namedMonth = 0;
};

/// Splits the text into numbers, in the digits of any script, and words; anything else separates them.
/// Nothing when a word is neither a month's nor a weekday's name, in the user's language or in English, nor a
/// word of the system's dates.
std::optional<TypedDate> readTyped(QStringView typed, const DateForms &forms)
{
    const QString text = comparable(typed);
    TypedDate date;
    for (qsizetype at = 0; at < text.size();) {
        if (isAsciiDigit(text[at])) {
            const qsizetype from = at;
            while (at < text.size() && isAsciiDigit(text[at]))
                ++at;
            TypedDate::Number number{text.mid(from, at - from), std::nullopt};
            if (at < text.size() && forms.marks.contains(text[at]))
                number.part = forms.marks.value(text[at++]);
            date.numbers += number;
        } else if (isInWord(text[at])) {
            const Word *word = wordAt(QStringView(text).mid(at), forms.words);
            if (!word)
                return std::nullopt;
            at += word->text.size();
            if (word->month > 0 && std::exchange(date.namedMonth, word->month) > 0)
                return std::nullopt;
        } else {
            ++at;
        }
    }
    return date;
}

/// Where the two-digit years lie: in 1950 to 2049, or in the hundred years up to a day.
struct Century
{
    QDate latest; ///< When invalid, 1950 to 2049.

    int yearOf(int twoDigits, int month, int day) const
    {
        if (!latest.isValid())
            return twoDigits + (twoDigits < 50 ? 2000 : 1900);
        const int year = latest.year() - (latest.year() - twoDigits) % 100;
        return QDate(year, month, day) > latest ? year - 100 : year;
    }
};

/// The year that digits give: two of them lie in the century, four from 100 on; else 0.
int yearOf(const QString &digits, int month, int day, Century century)
{
    if (digits.isEmpty())
        return 0;
    const int number = digits.toInt();
    if (digits.size() <= 2)
        return century.yearOf(number, month, day);
    return digits.size() == 4 && number >= 100 ? number : 0;
}

/// Gives each part that `parts` names its number. A year of four digits may stand first, followed by the
/// month and the day, or last, after the others in the order of `forms`; else all are in that order.
QDate assemble(TypedDate typed, const QList<Part> &parts, const DateForms &forms, Century century)
{
    std::array<QString, 3> given; // By part; a part not given has no digits.
    const auto has = [&given](Part part) { return !given[size_t(part)].isEmpty(); };
    if (typed.namedMonth > 0)
        given[size_t(Part::Month)] = QString::number(typed.namedMonth);
    QList<TypedDate::Number> rest;
    for (const TypedDate::Number &number : typed.numbers) {
        if (!number.part)
            rest += number;
        else if (has(*number.part) || !parts.contains(*number.part))
            return {};
        else
            given[size_t(*number.part)] = number.digits;
    }
    QList<Part> open;
    for (const Part part : forms.order) {
        if (parts.contains(part) && !has(part))
            open += part;
    }
    if (rest.size() != open.size())
        return {};
    if (open.contains(Part::Year) && rest.size() > 1) {
        if (rest.first().digits.size() == 4) {
            given[size_t(Part::Year)] = rest.takeFirst().digits;
            open.removeOne(Part::Year);
            if (open.size() == 2)
                open = {Part::Month, Part::Day};
        } else if (rest.last().digits.size() == 4) {
            given[size_t(Part::Year)] = rest.takeLast().digits;
            open.removeOne(Part::Year);
        }
    }
    for (qsizetype index = 0; index < open.size(); ++index)
        given[size_t(open[index])] = rest[index].digits;

    const QString day = has(Part::Day) ? given[size_t(Part::Day)] : QString("1");
    const QString month = given[size_t(Part::Month)];
    if (day.size() > 2 || month.size() > 2)
        return {};
    const int year = yearOf(given[size_t(Part::Year)], month.toInt(), day.toInt(), century);
    if (year == 0)
        return {};
    return {year, month.toInt(), day.toInt()};
}

QDate readDate(QStringView text, const QList<Part> &parts, const QString &order, Century century = {})
{
    const DateForms forms = dateForms(order);
    const std::optional<TypedDate> typed = readTyped(text, forms);
    return typed ? assemble(*typed, parts, forms, century) : QDate();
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

QDate parseDate(QStringView text, const QString &order)
{
    return readDate(text, {Part::Day, Part::Month, Part::Year}, order);
}

QDate parseBirthDate(QStringView text, QDate today)
{
    return readDate(text, {Part::Day, Part::Month, Part::Year}, {}, Century{today});
}

QDate parseMonth(QStringView text, const QString &order)
{
    const QDate day = parseDate(text, order);
    return day.isValid() ? QDate(day.year(), day.month(), 1)
                         : readDate(text, {Part::Month, Part::Year}, order);
}

} // namespace ombrivel
