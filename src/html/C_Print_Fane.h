#pragma once

namespace turnova {

class Application;

// The Print tab's schedule printing: the print modes of RadioGroup_PrintOut
// and the one-time question about preliminary matches in "Hold turnering".
class C_Print_Fane {
 public:
  explicit C_Print_Fane(Application& app) : app_(app) {}

  // Prints in `mode` (the item index of RadioGroup_PrintOut).
  void print(int mode);
  // Clearing the tournament lets the question come again.
  void reset() { indlKampeAsked_ = false; }
  bool indlKampeAsked() const { return indlKampeAsked_; }

 private:
  // True when the question was asked now: the click then does not print.
  bool askIndledendeKampe();

  Application& app_;
  bool indlKampeAsked_ = false;
};

}  // namespace turnova
