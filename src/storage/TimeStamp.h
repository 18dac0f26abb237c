#pragma once

#include <string>

#include "platform/Desktop.h"

namespace turnova {

// The time-stamp text of the TRM file, the match numbering and the result
// registration: "6/5 2024 Kl: 14:03", day and month without leading zeros.
// With `timeOnly`, just the time part with its leading blank: " 14:03".
std::string timeStampText(const LocalTime& time, bool timeOnly = false);

}  // namespace turnova
