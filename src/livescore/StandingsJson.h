#pragma once

#include <string>

#include "livescore/C_Print_LiveScore.h"

namespace turnova {

class C_Deltager;

// "/standings.json": the title and every pool's standings, line by line as
// the screen pages show them, for the phone page. UTF-8; the numbers are
// the screen pages' own (poolStanding).
//
//   {"title":"…","pools":[{"name":"M1 Pulje 1","lines":[{"place":1,
//    "name":"Vejle","players":"Jens Hansen / Ole Olsen","club":"Vejle",
//    "played":2,"matches":3,"points":"15","twenties":"2","winner":true}]}]}
//
// points and twenties are texts, empty until the pool has a result.
std::string standingsJson(const C_Deltager& deltager, const std::string& title, const ScreenLook& look);

// `text` (UTF-8) as a JSON string with its quotes. "<" is written as \u003c,
// so the text can never close a script element either.
std::string jsonString(std::string_view text);

}  // namespace turnova
