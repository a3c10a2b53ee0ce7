#pragma once

#include "schedulefiles/ScheduleFiles.h"
#include "widgets/Dialog.h"

class QLineEdit;

namespace ombrivel {

/// The base of the dialogs that ask for a schedule's name and description. Each is accepted exactly when its
/// command was carried out, and stays open after a refusal or a failure.
class ScheduleNameDialog : public Dialog
{
protected:
    struct Wording
    {
        const char *window;
        const char *caption;
        const char *prompt;
        const char *okButton;
    };

    ScheduleNameDialog(Frame &frame, const Wording &wording);

    void showTitle(const ScheduleTitle &title);
    /// Returns whether the command was carried out.
    virtual bool store(const ScheduleTitle &title) = 0;

private:
    void submit();

    QLineEdit *m_name;
    QLineEdit *m_description;
};

/// The window `opennew`, for a new schedule.
class NewScheduleDialog : public ScheduleNameDialog
{
public:
    explicit NewScheduleDialog(Frame &frame);

private:
    bool store(const ScheduleTitle &title) override;
};

/// The window `opennew`, for the schedule with the given key.
class RenameScheduleDialog : public ScheduleNameDialog
{
public:
    RenameScheduleDialog(Frame &frame, qint64 id);

private:
    bool load() override;
    bool store(const ScheduleTitle &title) override;

    qint64 m_id;
    QString m_shownName; ///< For the message, should another computer delete it meanwhile.
};

/// The window `SaveAs`.
class SaveAsDialog : public ScheduleNameDialog
{
public:
    explicit SaveAsDialog(Frame &frame);

private:
    bool store(const ScheduleTitle &title) override;
};

} // namespace ombrivel
