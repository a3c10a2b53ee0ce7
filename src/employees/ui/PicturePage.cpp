#include "employees/ui/PicturePage.h"

#include "employees/EditEmployee.h"
#include "employees/EmployeeRights.h"
#include "employees/PictureFile.h"
#include "employees/ui/PictureView.h"
#include "employees/ui/PictureWindow.h"
#include "platform/ui/Desktop.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

namespace ombrivel {

namespace {

constexpr auto pictureFilter = "Pictures (*.bmp *.jpg *.jpeg *.gif *.png *.BMP *.JPG *.JPEG *.GIF *.PNG)";

/// What the wizard shows for a cleared picture, if the current folder has such a file.
constexpr auto blankPicture = "blankpic.bmp";

} // namespace

PicturePage::PicturePage(Frame &frame, Host host)
    : FrameClient(frame)
    , m_host(host)
    , m_view(named<PictureView>("vp"))
{
    using namespace layouts;
    setLayout(row({
        grow(m_view),
        column({
            button("Command6", "Select Picture...", [this] { selectPicture(); }),
            button("picturebutton", "Expand Picture...", [this] { expandPicture(); }),
            button(host == Host::Editor ? "clearbutton" : "Command3", "Clear Picture",
                   [this] { clearPicture(); }),
            stretch,
        }),
    }));
}

void PicturePage::showRecord(const EmployeeRecord &record)
{
    m_employee = {record.personid, listedEmployeeName(record.lname, record.fname)};
    showpicture(record.picfile);
}

void PicturePage::showpicture(const QString &picfile)
{
    m_picfile = picfile;
    m_view->setFile(locatePicture(picfile));
}

void PicturePage::selectPicture()
{
    if (!requireChangeEmployees(context()))
        return;
    const QString path = desktop().chooseFileToOpen("Select Picture", pictureFilter, {});
    if (path.isEmpty())
        return;
    if (const QString fault = pictureFault(path); !fault.isEmpty())
        prompter().warn("An error occurred selecting a picture file." + fault + '.');
    else
        keep(path);
}

void PicturePage::expandPicture()
{
    PictureWindow(frame(), m_view->file()).run();
}

void PicturePage::clearPicture()
{
    keep({});
    if (m_host == Host::Wizard)
        m_view->setFile(blankPicture);
}

void PicturePage::keep(const QString &picfile)
{
    if (m_host == Host::Wizard || storePicturePath(context(), m_employee, picfile))
        showpicture(picfile);
}

} // namespace ombrivel
