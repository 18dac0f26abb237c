#pragma once

namespace turnova {

class C_Deltager;
class Desktop;

// "Check Kamp resultater": walks every match of every pool and shows each
// result that cannot be right in an OK/Cancel box; Cancel ends the run.
// Refused for "4 mands mix". The quiet form does not say when nothing was
// found. Returns whether anything was found.
bool checkResults(const C_Deltager& deltager, Desktop& desktop, bool quiet);

}  // namespace turnova
