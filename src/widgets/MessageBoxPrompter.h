#pragma once

#include "core/Prompter.h"

namespace ombrivel {

/// Shows each message in a message box over the topmost window.
class MessageBoxPrompter : public Prompter
{
public:
    Answer show(const Message &message) override;
};

} // namespace ombrivel
