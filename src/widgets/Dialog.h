#pragma once

#include "widgets/FrameClient.h"

#include <QDialog>

namespace ombrivel {

/// The base of every modal dialog. The constructor builds the controls; `load` fills them.
class Dialog : public QDialog, protected FrameClient
{
    Q_OBJECT

public:
    /// Loads the dialog and shows it, centred on the main window, until it is closed; true when it was
    /// accepted. A failure to load passes to the caller, and nothing is shown.
    bool run();

    void done(int result) override;

protected:
    Dialog(Frame &frame, const QString &name, const QString &caption);

    /// Reads what the dialog shows. False means that it is not to be shown after all.
    virtual bool load() { return true; }
    /// Asked on Esc, the close box and `reject`. It may ask the user, and may throw.
    virtual bool mayReject() { return true; }
    /// Runs once the dialog has closed, however that came about.
    virtual void unload() {}

    /// The dialog opens where it was last closed. Its size is not kept.
    void keepPosition() { m_keepsPlacement = true; }

    /// A button whose command is an edge as a menu item is: it finds the open schedule's name of now first.
    /// When that or another schedule that the command works on has been deleted, the user is told and
    /// `scheduleVanished` runs.
    QPushButton *button(const QString &name, const QString &caption, std::function<void()> command);
    /// The same as the default button, which Enter presses.
    QPushButton *defaultButton(const QString &name, const QString &caption, std::function<void()> command);
    /// Whether the buttons look the open schedule up, as they do in a dialog that reads its rows. The lists
    /// of schedules work by their keys and need not.
    virtual bool readsOpenSchedule() const { return true; }
    /// After a button's command found a schedule deleted. The dialog closes, and the program goes on as with
    /// no schedule open, unless it is one that offers the schedules themselves.
    virtual void scheduleVanished() { QDialog::done(Rejected); }
    /// A button that does what Esc does.
    QPushButton *cancelButton(const QString &name, const QString &caption = "Cancel");

private:
    void place();
    /// A dialog that cannot be made small enough for the room shows its controls in a pane that scrolls.
    void scrollWithin(QSize room);

    bool m_keepsPlacement = false;
};

} // namespace ombrivel
