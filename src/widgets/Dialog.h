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

    /// The default button, which Enter presses.
    QPushButton *defaultButton(const QString &name, const QString &caption, std::function<void()> command);
    /// A button that does what Esc does.
    QPushButton *cancelButton(const QString &name, const QString &caption = "Cancel");

private:
    void place();

    bool m_keepsPlacement = false;
};

} // namespace ombrivel
