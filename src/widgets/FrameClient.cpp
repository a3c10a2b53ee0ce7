#include "widgets/FrameClient.h"

#include "widgets/Controls.h"

namespace ombrivel {

QPushButton *FrameClient::button(const QString &name, const QString &caption, std::function<void()> command)
{
    auto *made = named<QPushButton>(name, caption);
    // Enter presses only the button that its window has made the default.
    made->setAutoDefault(false);
    on(made, &QPushButton::clicked, std::move(command));
    return made;
}

} // namespace ombrivel
