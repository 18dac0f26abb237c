#pragma once

#include <string>

namespace turnova {

class C_Deltager;
class Desktop;
struct Settings;

// The participant list: one line per player (a pair gives two, a team four)
// with club, pool and courts, sorted by name and club; only name and club
// with `onlyNames`. Return-match copies and pools without automatic courts
// hold players listed elsewhere and give no lines. Windows-1252, CR LF.
std::string participantCsv(const C_Deltager& deltager, bool onlyNames);

// The seeding list: a line with title, place and type, then every player of
// every pool that is no finals pool with place and pool size. UTF-8, CR LF.
std::string seedingCsv(const C_Deltager& deltager);

// The weekday list: both players of every entry placed first, with a short
// pool code ("M1 Pulje 2" gives "M1p2"). Windows-1252, CR LF.
std::string weekdayCsv(const C_Deltager& deltager);
// "Pulje" in any case, with the blanks around it, becomes "p"; blanks go.
std::string weekdayPoolCode(const std::string& poolName);

// The buttons: ask for the file and write it. True when a file was written.
bool writeParticipantCsv(const C_Deltager& deltager, Desktop& desktop, bool onlyNames);
bool writeSeedingCsv(const C_Deltager& deltager, Desktop& desktop);
bool writeWeekdayCsv(const C_Deltager& deltager, Desktop& desktop);

}  // namespace turnova
