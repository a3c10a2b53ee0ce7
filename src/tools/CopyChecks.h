#pragma once

namespace ombrivel {

struct Context;
struct CopyRequest;

/// True when the request makes sense and the user confirms it. Otherwise the user has been told what is
/// wrong, or has cancelled.
[[nodiscard]] bool confirmCopy(Context &context, const CopyRequest &request);

} // namespace ombrivel
