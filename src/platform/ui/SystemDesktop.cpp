#include "platform/ui/SystemDesktop.h"

#include "platform/Folders.h"

#include <QApplication>
#include <QAudioDevice>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QMainWindow>
#include <QMediaDevices>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QSoundEffect>

namespace ombrivel {

QWidget *topmostWindow()
{
    if (QWidget *dialog = QApplication::activeModalWidget())
        return dialog;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && qobject_cast<QMainWindow *>(window))
            return window;
    }
    return nullptr;
}

SystemDesktop::SystemDesktop() = default;
SystemDesktop::~SystemDesktop() = default;

QString SystemDesktop::chooseFileToOpen(const QString &title, const QString &filter, const QString &folder)
{
    return QFileDialog::getOpenFileName(topmostWindow(), title, folder, filter);
}

QString SystemDesktop::chooseFileToSave(const QString &title, const QString &filter, const QString &folder)
{
    static const QRegularExpression extension(R"(\*\.(\w+))");
    // A folder that does not exist, such as a new account's documents folder, would leave the dialog in the
    // program's working folder.
    QFileDialog dialog(topmostWindow(), title, QFileInfo(folder).isDir() ? folder : QDir::homePath(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(extension.match(filter).captured(1));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString SystemDesktop::BrowseForFolder(const QString &title)
{
    return QFileDialog::getExistingDirectory(topmostWindow(), title);
}

std::optional<QColor> SystemDesktop::chooseColor(const QColor &initial)
{
    const QColor color = QColorDialog::getColor(initial, topmostWindow());
    return color.isValid() ? std::optional(color) : std::nullopt;
}

std::optional<QFont> SystemDesktop::chooseFont(const QFont &initial)
{
    bool accepted = false;
    const QFont font =
        QFontDialog::getFont(&accepted, initial, topmostWindow(), {}, QFontDialog::ScalableFonts);
    return accepted ? std::optional(font) : std::nullopt;
}

bool SystemDesktop::hasPrinter() const
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

bool SystemDesktop::choosePrinter(QPrinter &printer, int pageCount)
{
    QPrintDialog dialog(&printer, topmostWindow());
    dialog.setMinMax(1, pageCount);
    return dialog.exec() == QDialog::Accepted;
}

bool SystemDesktop::choosePageSetup(QPrinter &printer)
{
    return QPageSetupDialog(&printer, topmostWindow()).exec() == QDialog::Accepted;
}

void SystemDesktop::open(const QUrl &document)
{
    QDesktopServices::openUrl(document);
}

void SystemDesktop::PlaySoundFile(const QString &fileName)
{
    const QString path = GetSpecialFolder(SpecialFolder::Program) + fileName;
    if (!QFileInfo::exists(path) || QMediaDevices::defaultAudioOutput().isNull())
        return;
    if (!m_sound)
        m_sound = std::make_unique<QSoundEffect>();
    m_sound->setSource(QUrl::fromLocalFile(path));
    m_sound->play();
}

} // namespace ombrivel
