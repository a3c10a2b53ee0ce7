#pragma once

namespace ombrivel {

class MainWindow;
class SeatFile;

/// Everything from counting the run to opening the last schedule, in its fixed order. Taking all of
/// `soleCopy` marks this copy as the running one. Throws, after a message, when the program cannot start.
void startUp(MainWindow &window, SeatFile &soleCopy);

} // namespace ombrivel
