#pragma once

namespace turnova {

class C_Deltager;
class Desktop;

// Before anything unsaved is thrown away (clearing, loading, leaving): the
// organiser's OK, or true when nothing is unsaved.
bool confirmDiscardChanges(const C_Deltager& deltager, Desktop& desktop);

}  // namespace turnova
