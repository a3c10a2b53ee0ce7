#pragma once

#include <QFrame>
#include <QTime>

#include <optional>

class QLineEdit;

namespace ombrivel {

class Prompter;

/// A clock time typed or stepped on the 12-hour clock: the boxes `TETxtHr`, `TeTxtMin` and `TEAmPm` and the
/// arrows of `SpinButton1`, drawn as one field. It holds texts; `checkTimes` reads a pair of them.
/// A time can be typed whole from the hour box: ":", "." or a blank moves on to the next box, and "a" or "p"
/// sets AM or PM.
class TimeEntry : public QFrame
{
    Q_OBJECT

public:
    /// The owners differ in what leaving a box does, in what the arrows step at first, and in their checks.
    enum class Variant {
        QuickBar,    ///< A box that is left shows two digits, "00" when it was empty.
        EntryDialog, ///< The same, but an empty box stays empty.
        ShiftDialog, ///< The arrows begin on AM/PM, which a double click toggles too. Hour 0 is no hour.
        Finder,      ///< The arrows begin on AM/PM.
    };

    struct Texts
    {
        QString hour;
        QString minutes;
        QString amPm;

        friend bool operator==(const Texts &, const Texts &) = default;
    };

    /// It opens on "00", "00", "AM".
    explicit TimeEntry(Variant variant, QWidget *parent = nullptr);

    Variant variant() const { return m_variant; }

    Texts texts() const;
    void setTexts(const Texts &texts);

    /// Invalid unless the texts make a time. Empty minutes are 0, hour 0 is 12, and only "PM" is afternoon.
    QTime time() const;
    /// An invalid time is shown as "0", "00", "AM".
    void setTime(QTime time);

    /// Writes "00" into an empty minutes box.
    void completeMinutes();

signals:
    /// The user has typed or stepped. The setters emit nothing.
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QLineEdit *addBox(const QString &name, const QString &spokenName);
    QWidget *makeArrows();
    void fitBoxes();
    /// True when the key is not to reach the box.
    bool filterKey(QLineEdit *box, const QKeyEvent &key);
    void tidy(QLineEdit *box);
    void step(int direction);

    Variant m_variant;
    QLineEdit *m_hour;
    QLineEdit *m_minutes;
    QLineEdit *m_amPm;
    QLineEdit *m_stepped = nullptr; ///< The box that had the focus last.
};

struct ClockTimes
{
    QTime start;
    QTime end;
};

/// Reads a pair of entries, or shows what is wrong with it first, in the words of its variant.
/// Empty minutes boxes are completed on the way.
std::optional<ClockTimes> checkTimes(TimeEntry &start, TimeEntry &end, Prompter &prompter);

} // namespace ombrivel
