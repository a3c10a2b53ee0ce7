#pragma once

#include "widgets/FrameClient.h"

#include <QGroupBox>

class QCheckBox;
class QLineEdit;

namespace ombrivel {

/// The settings that all weekly reports share: how many days they show, and how wide. A valid number of
/// days, and the width that fits it, go into the options at once; the rest waits for `apply`.
class DayColumnsBox : public QGroupBox, private FrameClient
{
public:
    explicit DayColumnsBox(Frame &frame);

    /// False, after a message, when the number of days is refused.
    [[nodiscard]] bool apply();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void numdays_LostFocus();
    void FitToPageCheck_Click();

    bool takeDayCount();
    void fitWidthIfTicked();
    QString widthText() const;

    QLineEdit *m_days;
    QCheckBox *m_fit;
    QLineEdit *m_width;
};

} // namespace ombrivel
