#pragma once

#include "core/KnownItem.h"
#include "employees/EmployeeRecord.h"
#include "employees/ui/Host.h"
#include "widgets/FrameClient.h"

#include <QWidget>

namespace ombrivel {

class PictureView;

/// The tab with an employee's picture. In the editor a choice is stored at once; in the wizard it waits for
/// the save.
class PicturePage : public QWidget, private FrameClient
{
public:
    PicturePage(Frame &frame, Host host);

    void showRecord(const EmployeeRecord &record);
    QString picfile() const { return m_picfile; }

private:
    void showpicture(const QString &picfile);
    void selectPicture();
    void expandPicture();
    void clearPicture();
    void keep(const QString &picfile);

    Host m_host;
    PictureView *m_view;
    KnownEmployee m_employee{0, {}};
    QString m_picfile;
};

} // namespace ombrivel
