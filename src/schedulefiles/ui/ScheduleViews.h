#pragma once

namespace ombrivel {

class Frame;

/// Brings the frame's caption, the daily window and the staffing views in line with the open schedule.
void showOpenSchedule(Frame &frame);

} // namespace ombrivel
