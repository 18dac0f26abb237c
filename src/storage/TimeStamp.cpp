/*
 * Formats a LocalTime as TRM time-stamp text: a zero-padded clock part, returned alone or after
 * the unpadded day, month and year.
 */
#include "storage/TimeStamp.h"

#include <cstdio>

namespace turnova {

std::string timeStampText(const LocalTime& time, bool timeOnly) {
  char clock[16];
  std::snprintf(clock, sizeof clock, " %02d:%02d", time.hour, time.minute);
  if (timeOnly) return clock;
  return std::to_string(time.day) + "/" + std::to_string(time.month) + " " + std::to_string(time.year) +
         " Kl:" + clock;
}

}  // namespace turnova
