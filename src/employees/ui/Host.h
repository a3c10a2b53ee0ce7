#pragma once

namespace ombrivel {

/// The window in which an employee page lies. The two differ in some names, captions and messages.
enum class Host { Editor, Wizard };

} // namespace ombrivel
