#pragma once

#include "tools/ScheduleCopy.h"
#include "widgets/Dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

namespace ombrivel {

class RangeCalendar;

/// Copies a day, a week or a run of days from the left side to the right. It stays open for further copies.
class CopyNew : public Dialog
{
public:
    explicit CopyNew(Frame &frame);

protected:
    bool load() override;

private:
    /// The controls of the source or of the destination.
    struct Side
    {
        QComboBox *schedule;
        RangeCalendar *calendar;
        QLabel *count;

        QLayout *layOut(QLabel *title) const;
        void showCount() const;
        CopySide chosen() const;
    };

    CopyRequest::Mode mode() const;
    void reshapeSelections();
    void copy();

    Side m_from;
    Side m_to;
    QRadioButton *m_dayOption;
    QRadioButton *m_weekOption;
    QCheckBox *m_checkConflicts;
};

} // namespace ombrivel
