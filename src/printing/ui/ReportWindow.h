#pragma once

#include "printing/Document.h"
#include "widgets/ChildWindow.h"
#include "widgets/Layouts.h"

namespace ombrivel {

class DocumentView;

/// The base of every window that previews a document. It brings the preview `vp` with zoom and paging, the
/// buttons, the report font, printing, PDF and RTF. A report makes its controls, calls `arrange`, and says in
/// `build` what its document is.
///
/// Esc closes the window. It also works unshown: make one, `load` it, and `print`.
class ReportWindow : public ChildWindow
{
public:
    /// Runs `loadControls` and builds the first document. The window opens even if a read fails.
    bool load() override;
    void unload() override;
    /// Builds the document again. The previous one stays when that fails or is refused.
    void refresh() override;
    /// Prints the document that is shown; for an RTF file it is built again first.
    void print(const PrintTarget &target) override;
    ReportFont reportFont() const override { return m_font; }
    void setReportFont(const ReportFont &font) override { m_font = font; }

    /// Null until a build has succeeded.
    const Document *document() const { return m_document ? &*m_document : nullptr; }

protected:
    /// Whether the font goes back into its options as the window closes.
    enum class FontOnClose { WrittenBack, Dropped };
    static constexpr Abilities usualAbilities = Print | Rtf | Font;

    ReportWindow(Frame &frame, Form form, const QString &caption, FontFamily family,
                 Abilities abilities = usualAbilities, FontOnClose onClose = FontOnClose::WrittenBack);

    /// Lays the window out: above the preview `controls`, then `printbutton`, `refreshbutton`, with the
    /// ability to configure `ConfigureButton`, and `closebutton`. The constructor of a report ends with this.
    void arrange(std::initializer_list<layouts::Item> controls = {});

    DocumentView &view() const { return *m_view; }
    QPushButton *refreshButton() const { return m_refreshButton; }

    /// Fills the report's own controls, before the first build.
    virtual void loadControls() {}
    /// The document for the controls' values, in `reportFont`. It may throw, or refuse with a message of its
    /// own and return nothing.
    virtual std::optional<Document> build() = 0;
    /// For a report that adds a message to that of a read which failed while it was opening.
    virtual void loadFailed(const ReadFailure & /*failure*/) {}

private:
    bool rebuild();

    FontFamily m_family;
    FontOnClose m_onClose;
    ReportFont m_font;
    std::optional<Document> m_document;
    DocumentView *m_view;
    QPushButton *m_refreshButton;
};

} // namespace ombrivel
