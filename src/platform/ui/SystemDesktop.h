#pragma once

#include "platform/ui/Desktop.h"

#include <memory>

class QSoundEffect;
class QWidget;

namespace ombrivel {

/// The window over which a new dialog or message belongs; null before the first window is shown.
QWidget *topmostWindow();

/// The real desktop.
class SystemDesktop : public Desktop
{
public:
    SystemDesktop();
    ~SystemDesktop() override;

    QString chooseFileToOpen(const QString &title, const QString &filter, const QString &folder) override;
    QString chooseFileToSave(const QString &title, const QString &filter, const QString &folder) override;
    QString BrowseForFolder(const QString &title) override;
    std::optional<QColor> chooseColor(const QColor &initial) override;
    std::optional<QFont> chooseFont(const QFont &initial) override;
    bool hasPrinter() const override;
    bool choosePrinter(QPrinter &printer, int pageCount) override;
    bool choosePageSetup(QPrinter &printer) override;
    void open(const QUrl &document) override;
    void PlaySoundFile(const QString &fileName) override;

private:
    std::unique_ptr<QSoundEffect> m_sound; ///< Made at first use: the sound system is slow to start.
};

} // namespace ombrivel
