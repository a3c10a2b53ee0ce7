#pragma once

#include "widgets/Dialog.h"

#include <QVersionNumber>

class QTimer;

class QLabel;

namespace ombrivel {

/// "Version: 3.01.07"
QString versionLine(const QVersionNumber &version);

/// The program's artwork with a line of text, in a window without a border. A click closes it.
class ArtworkDialog : public Dialog
{
protected:
    ArtworkDialog(Frame &frame, const QString &name);

    void setLine(const QString &text);

    void mousePressEvent(QMouseEvent *event) override;

private:
    QLabel *m_line;
};

/// Shows the version for two seconds at the start.
class Splash : public ArtworkDialog
{
public:
    explicit Splash(Frame &frame);

    /// Shows it without a time limit, outside the event loop, while the start waits for another computer's
    /// write: it stays until it is destroyed, and takes no input.
    void showWhileWaiting();

private:
    QTimer *m_timer;
};

/// Shows the version, the number of this run, and how many users have the data file open.
class AboutBox : public ArtworkDialog
{
public:
    explicit AboutBox(Frame &frame);

protected:
    bool load() override;
};

} // namespace ombrivel
