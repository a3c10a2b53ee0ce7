#include "mainwindow/ui/ArtworkDialogs.h"

#include "core/DataFile.h"
#include "core/Version.h"
#include "widgets/Controls.h"
#include "widgets/Look.h"

#include <QCoreApplication>
#include <QScreen>
#include <QTimer>

#include <chrono>

namespace ombrivel {

namespace {

using namespace std::chrono_literals;

constexpr auto splashTime = 2s;

// The artwork has one size, so its lettering is placed and sized in pixels.
constexpr QSize artworkSize(432, 252);
constexpr int textLeft = int(0.395 * artworkSize.width());
constexpr int textWidth = artworkSize.width() - textLeft - fromTwips(200, 0).width();
constexpr QRect nameArea(textLeft - 2, 44, textWidth, 54);
constexpr QRect mottoArea(textLeft, 96, textWidth, 24);
constexpr QRect lineArea(textLeft, artworkSize.height() / 2, textWidth, 40);

QLabel *letter(QWidget *picture, QLabel *text, const QRect &area, int pixelSize, const QColor &color)
{
    QFont font = text->font();
    font.setPixelSize(pixelSize);
    QPalette palette;
    palette.setColor(QPalette::WindowText, color);
    text->setParent(picture);
    text->setFont(font);
    text->setPalette(palette);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setGeometry(area);
    return text;
}

} // namespace

QString versionLine(const QVersionNumber &version)
{
    return QString::asprintf("Version: %d.%02d.%02d", version.majorVersion(), version.minorVersion(),
                             version.microVersion());
}

ArtworkDialog::ArtworkDialog(Frame &frame, const QString &name)
    : Dialog(frame, name, gs_AppTitle)
    , m_line(paragraph("Label1"))
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint); // A tool window stays out of the task bar.
    setFixedSize(artworkSize);

    QLabel *picture = label("Picture1");
    picture->setParent(this);
    picture->setPixmap(artwork("splash").pixmap(artworkSize));
    picture->resize(artworkSize);
    letter(picture, heading({}, gs_AppTitle), nameArea, 42, Qt::white);
    letter(picture, label({}, "Employee scheduling"), mottoArea, 16, QColor(0xffc857));
    letter(picture, m_line, lineArea, 12, QColor(0xdcebfb));

    // Slightly above the middle, where the eye takes the middle to be.
    const QRect desk = frame.widget()->screen()->geometry();
    move(desk.topLeft() + QPoint(desk.width() / 2 - width() / 2, int(desk.height() / 2.1) - height() / 2));
}

void ArtworkDialog::setLine(const QString &text)
{
    m_line->setText(text);
}

void ArtworkDialog::mousePressEvent(QMouseEvent *)
{
    accept();
}

Splash::Splash(Frame &frame)
    : ArtworkDialog(frame, "testsplash")
{
    setLine(versionLine(programVersion()));
    m_timer = named<QTimer>("Timer1", this);
    connect(m_timer, &QTimer::timeout, this, &Splash::accept);
    connect(this, &Splash::finished, m_timer, &QTimer::stop);
    m_timer->start(splashTime);
}

void Splash::showWhileWaiting()
{
    m_timer->stop();
    show();
    raise();
    // The start is in the middle of a statement: let the window appear and paint, but take no input.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();
}

AboutBox::AboutBox(Frame &frame)
    : ArtworkDialog(frame, "testabout")
{}

bool AboutBox::load()
{
    const int users = GetDbUserCount(session().gs_DBPath);
    setLine(versionLine(programVersion()) + "    Run: " + QString::number(options().gi_RunNumber)
            + "    Cnt: " + (users < 0 ? "iv" : QString::number(users)));
    return true;
}

} // namespace ombrivel
