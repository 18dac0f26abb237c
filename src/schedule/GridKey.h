#pragma once

namespace turnova {

// The keys the schedule grid acts on. A view maps its own key events to
// these and hands typed characters over as text with GridKey::Text.
enum class GridKey {
  Enter,      // on to the next result cell
  Text,       // one or more typed characters (digits, "X", ...)
  Backspace,  // removes the last character of the cell
  Delete,     // empties the cell
  Left,
  Right,
  Up,
  Down,
};

}  // namespace turnova
