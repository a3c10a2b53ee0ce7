#pragma once

#include "platform/ui/Desktop.h"

#include <functional>

namespace ombrivel {

/// A desktop whose dialogs answer with what the test has put here, and are cancelled otherwise.
class ScriptedDesktop : public Desktop
{
public:
    /// The answers of the next file and folder dialogs, first to last.
    QStringList paths;
    std::optional<QColor> color;
    std::optional<QFont> font;
    bool printerInstalled = false;
    /// Plays the user in the print dialog and the page set-up dialog.
    std::function<bool(QPrinter &)> printerDialog;
    /// Installs a printer whose dialog sends every print into the PDF file at `path`.
    void printInto(const QString &path);

    QList<QUrl> opened;
    QStringList played;

    QString chooseFileToOpen(const QString &title, const QString &filter, const QString &folder) override;
    QString chooseFileToSave(const QString &title, const QString &filter, const QString &folder) override;
    QString BrowseForFolder(const QString &title) override;
    std::optional<QColor> chooseColor(const QColor &) override { return color; }
    std::optional<QFont> chooseFont(const QFont &) override { return font; }
    bool hasPrinter() const override { return printerInstalled; }
    bool choosePrinter(QPrinter &printer, int) override { return choosePageSetup(printer); }
    bool choosePageSetup(QPrinter &printer) override { return printerDialog && printerDialog(printer); }
    void open(const QUrl &document) override { opened.append(document); }
    void PlaySoundFile(const QString &fileName) override { played.append(fileName); }

private:
    QString nextPath();
};

} // namespace ombrivel
