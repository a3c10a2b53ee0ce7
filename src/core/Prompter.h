#pragma once

#include <QString>

namespace ombrivel {

/// The title of every message that has none of its own.
inline const QString gs_AppTitle = QStringLiteral("Ombrivel");

enum class Icon { None, Information, Question, Exclamation, Critical };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

struct Message
{
    QString text; ///< Always plain text.
    QString title = gs_AppTitle;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    bool secondButtonIsDefault = false;
};

/// The one way in which the program tells or asks the user something. Each call waits for the answer,
/// so none may be made while a transaction holds the shared file's lock.
class Prompter
{
public:
    virtual ~Prompter() = default;

    virtual Answer show(const Message &message) = 0;

    void inform(const QString &text, const QString &title = gs_AppTitle);
    /// With the exclamation icon.
    void warn(const QString &text, const QString &title = gs_AppTitle);
    void critical(const QString &text, const QString &title = gs_AppTitle);
    Answer ask(const QString &text, Buttons buttons, Icon icon, const QString &title = gs_AppTitle);
    /// A Yes/No question; true for Yes.
    [[nodiscard]] bool confirm(const QString &text, Icon icon, const QString &title = gs_AppTitle);
};

} // namespace ombrivel
