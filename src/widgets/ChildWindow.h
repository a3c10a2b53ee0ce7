#pragma once

#include "widgets/FrameClient.h"

#include <QWidget>

namespace ombrivel {

/// Where a window's document is to go. By default that is a printer, which the user then chooses.
struct PrintTarget
{
    bool gb_PrintToPdf = false;
    QString gs_PdfFile;
    bool gb_ExportRtf = false;
    QString gs_RtfFile;

    static PrintTarget pdf(const QString &path) { return {.gb_PrintToPdf = true, .gs_PdfFile = path}; }
    static PrintTarget rtf(const QString &path) { return {.gb_ExportRtf = true, .gs_RtfFile = path}; }
};

/// The base of every window that lives inside the frame. The constructor builds the controls; `load` fills
/// them. The frame calls all the virtual functions from a command's edge, so each of them may throw.
class ChildWindow : public QWidget, protected FrameClient
{
    Q_OBJECT

public:
    /// The report commands that the frame offers while the window is active.
    enum Ability {
        Print = 0x01, ///< Print and Save to PDF.
        Preview = 0x02,
        Rtf = 0x04,
        Font = 0x08,
        Configure = 0x10,
    };
    Q_DECLARE_FLAGS(Abilities, Ability)

    Form form() const { return m_form; }
    Abilities abilities() const { return m_abilities; }

    /// Runs once, before the window is shown. After false or a failure the window is not opened.
    virtual bool load() { return true; }
    /// The window has become the active child, or has ceased to be. A dialog over it changes neither.
    virtual void activated() {}
    virtual void deactivated() {}
    /// Runs as the window closes, also at exit.
    virtual void unload() {}
    virtual void react(Change /*change*/) {}

    /// View > Refresh.
    virtual void refresh() {}
    virtual void print(const PrintTarget & /*target*/) {}
    virtual void preview() {}
    virtual void configure() {}
    virtual ReportFont reportFont() const { return {}; }
    /// The frame calls `refresh` afterwards.
    virtual void setReportFont(const ReportFont & /*font*/) {}

    /// What the window's Close button does.
    void closeWindow();

protected:
    ChildWindow(Frame &frame, Form form, const QString &caption, Abilities abilities = {});

    void setClosesOnEscape() { m_closesOnEscape = true; }
    QPushButton *closeButton(const QString &name, const QString &caption = "Close");

    void keyPressEvent(QKeyEvent *event) override;

private:
    Form m_form;
    Abilities m_abilities;
    bool m_closesOnEscape = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ChildWindow::Abilities)

} // namespace ombrivel
