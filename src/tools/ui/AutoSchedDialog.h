#pragma once

#include "tools/AutoSchedule.h"
#include "widgets/Dialog.h"

#include <QElapsedTimer>

class QGroupBox;
class QLabel;
class QProgressBar;
class QRadioButton;

namespace ombrivel {

/// `AutoSched` and `AutoRebuildSched`: runs the automatic scheduler on the current day or its week.
class AutoSchedDialog : public Dialog
{
public:
    AutoSchedDialog(Frame &frame, AutoRun::Kind kind);

protected:
    bool load() override;
    bool mayReject() override { return !m_running; }

private:
    void chooseRange();
    void runScheduler();
    void setRunning(bool running);
    void showProgress(qint64 index, qint64 count);
    void refreshWindows(AutoResult result);

    AutoRun m_run;
    QRadioButton *m_dayOption;
    QLabel *m_dayLabel;
    QRadioButton *m_weekOption;
    QLabel *m_weekLabel;
    QGroupBox *m_rangeBox = nullptr;
    QProgressBar *m_progress;
    QPushButton *m_runButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QElapsedTimer m_sinceProgressShown;
    bool m_running = false;
};

} // namespace ombrivel
