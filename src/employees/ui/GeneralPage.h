#pragma once

#include "employees/EmployeeRecord.h"
#include "widgets/FrameClient.h"

#include <QWidget>

#include <vector>

class QCheckBox;
class QLineEdit;

namespace ombrivel {

class NoteBox;
class StateBox;

/// The tab with an employee's name, address, numbers and dates.
class GeneralPage : public QWidget, private FrameClient
{
    Q_OBJECT

public:
    explicit GeneralPage(Frame &frame);

    void showRecord(const EmployeeRecord &record);
    /// Puts what this page shows into the record.
    void gather(EmployeeRecord &record) const;
    void focusOn(CheckedField field);

signals:
    /// By the user; the two below also report `showRecord`.
    void nameEdited();
    void dateChanged();
    void detailChanged();

private:
    using TextField = QString EmployeeRecord::*;

    QLayout *personalFields();
    QLayout *employmentFields();
    QLineEdit *fieldBox(const QString &name, TextField field);
    QLineEdit *nameBox(const QString &name, TextField field);
    QLineEdit *detailBox(const QString &name, TextField field);
    QLayout *dateLine(const QString &name, const QString &buttonName, TextField field);
    void pickDate(QLineEdit *box, TextField field);
    void expandComment();

    std::vector<std::pair<TextField, QLineEdit *>> m_boxes;
    StateBox *m_state;
    NoteBox *m_note;
    QCheckBox *m_inactive;
};

} // namespace ombrivel
