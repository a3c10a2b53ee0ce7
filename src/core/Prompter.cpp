#include "core/Prompter.h"

namespace ombrivel {

void Prompter::inform(const QString &text, const QString &title)
{
    show({text, title, Icon::Information});
}

void Prompter::warn(const QString &text, const QString &title)
{
    show({text, title, Icon::Exclamation});
}

void Prompter::critical(const QString &text, const QString &title)
{
    show({text, title, Icon::Critical});
}

Answer Prompter::ask(const QString &text, Buttons buttons, Icon icon, const QString &title)
{
    return show({text, title, icon, buttons});
}

bool Prompter::confirm(const QString &text, Icon icon, const QString &title)
{
    return ask(text, Buttons::YesNo, icon, title) == Answer::Yes;
}

} // namespace ombrivel
