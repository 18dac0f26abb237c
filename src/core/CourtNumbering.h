#pragma once

namespace turnova {

class C_Deltager;

// Hands every pool a run of courts, counting up from court 1 or down to it
// over the whole tournament (RadioButton_CountUp). A return-match copy plays
// on the courts of the nearest pool above it that is no copy; a pool without
// automatic courts keeps the text it was given. A pool whose court text
// changes is marked changed. Updates the court and match counters.
void numberCourts(C_Deltager& deltager);

// The court direction or lock was clicked, or an edit changed the pools:
// with CheckBox_BaneInfoLocked the court texts stand and only the counters
// are recounted; otherwise the courts are numbered again.
void courtSettingsChanged(C_Deltager& deltager);

}  // namespace turnova
