#pragma once

#include <QColor>
#include <QFont>
#include <QUrl>

#include <optional>

class QPrinter;

namespace ombrivel {

/// What the program asks of the desktop: its standard dialogs, its shell and its loudspeaker.
/// A cancelled dialog answers with "", nothing or false.
class Desktop
{
public:
    virtual ~Desktop() = default;

    /// `filter` is in Qt's form: "PDF Files (*.pdf);;All Files (*)". An empty `folder` leaves the choice to
    /// Qt.
    virtual QString chooseFileToOpen(const QString &title, const QString &filter, const QString &folder) = 0;
    /// Adds the first filter's extension to a name without one. Asking before overwriting is the caller's
    /// task.
    virtual QString chooseFileToSave(const QString &title, const QString &filter, const QString &folder) = 0;
    virtual QString BrowseForFolder(const QString &title) = 0;

    virtual std::optional<QColor> chooseColor(const QColor &initial) = 0;
    virtual std::optional<QFont> chooseFont(const QFont &initial) = 0;

    virtual bool hasPrinter() const = 0;
    /// The print dialog and the page set-up dialog; both leave the user's choices in `printer`.
    virtual bool choosePrinter(QPrinter &printer, int pageCount) = 0;
    virtual bool choosePageSetup(QPrinter &printer) = 0;

    /// Opens a document or a web page in the user's program for it. Failures are ignored.
    virtual void open(const QUrl &document) = 0;
    /// Starts playing a wave file of the program's folder. Silent without the file or a sound device.
    virtual void PlaySoundFile(const QString &fileName) = 0;
};

} // namespace ombrivel
