#pragma once

#include "widgets/Dialog.h"

namespace ombrivel {

/// Tells the user of a new data file how to begin.
class Welcome : public Dialog
{
public:
    explicit Welcome(Frame &frame);
};

} // namespace ombrivel
