#pragma once

namespace meta {

// The quest popup's claim-all: every bound list item claims its quest.
struct ClaimAllQuestSignal {};

} // namespace meta
