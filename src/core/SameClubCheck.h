#pragma once

namespace turnova {

class C_Deltager;
class Desktop;

// "Check: 2 spillere fra samme klub": looks in every pool of 3 or more for
// two entries of one club that meet later than in their first match (places
// 1 and 2, 3 and 4, ... meet first) and asks per pair whether to go on; "Nej"
// ends the run. Refused for "Hold turnering" and "2 klubber". The quiet form,
// run after pool building, neither explains a refusal nor says that nothing
// was found. Returns whether a pair was found.
bool checkSameClub(C_Deltager& deltager, Desktop& desktop, bool quiet);

}  // namespace turnova
