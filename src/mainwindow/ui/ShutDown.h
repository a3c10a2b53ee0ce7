#pragma once

namespace ombrivel {

class MainWindow;

/// Asks what is left to ask and saves what may be saved; a step that fails is skipped.
/// False when the user chose to go on working.
bool shutDown(MainWindow &window);

} // namespace ombrivel
