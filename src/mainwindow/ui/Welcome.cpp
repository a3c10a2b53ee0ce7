#include "mainwindow/ui/Welcome.h"

#include "widgets/Controls.h"
#include "widgets/Layouts.h"
#include "widgets/Look.h"

namespace ombrivel {

namespace {

constexpr QSize emblemSize(48, 48);
constexpr QSize illustrationSize(168, 112);
constexpr int gap = 18;

QLabel *picture(const QString &name, const QIcon &drawing, QSize size)
{
    QLabel *made = label(name);
    made->setPixmap(drawing.pixmap(size));
    made->setFixedSize(size);
    return made;
}

QLabel *enlarged(QLabel *text, double factor)
{
    QFont font = text->font();
    font.setPointSizeF(QFontInfo(font).pointSizeF() * factor);
    text->setFont(font);
    return text;
}

} // namespace

Welcome::Welcome(Frame &frame)
    : Dialog(frame, "firstrun", "Welcome to Ombrivel")
{
    using namespace layouts;
    QLabel *setUp = paragraph("setUp", "To get started, add your Positions, Shifts, and Employees.");
    QLabel *drag = paragraph("drag", "Once your employees are entered, just drag and drop them from the "
                                     "employee list to the schedule.");
    QLabel *sample = paragraph("sample", "Ombrivel comes with a single sample employee. Try 'dragging' the "
                                         "sample employee to the schedule to see how easy it is to schedule "
                                         "employees.");
    QLayout *contents = column({
        row({picture({}, icon("ombrivel"), emblemSize), enlarged(heading("greeting", windowTitle()), 2)}),
        row({picture("Picture1", artwork("welcome-setup"), illustrationSize), enlarged(setUp, 1.2)}),
        row({picture("Picture2", artwork("welcome-drag"), illustrationSize), enlarged(drag, 1.2)}),
        sample,
        row({stretch, defaultButton("Command1", "OK", [this] { accept(); })}),
    });
    contents->setContentsMargins(gap, gap, gap, gap);
    contents->setSpacing(gap);
    setLayout(contents);
    resize(520, 0);
}

} // namespace ombrivel
