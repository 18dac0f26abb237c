#pragma once

namespace turnova {

class C_Config;
class C_Deltager;
class C_Print_Skema;
class Desktop;
struct Settings;

// The Print tab's schedule printing: the print modes of RadioGroup_PrintOut
// and the one-time question about preliminary matches in "Hold turnering".
class C_Print_Fane {
 public:
  C_Print_Fane(const Settings& settings, C_Deltager& deltager, C_Print_Skema& printSkema, C_Config& config,
               Desktop& desktop)
      : settings_(settings),
        deltager_(deltager),
        printSkema_(printSkema),
        config_(config),
        desktop_(desktop) {}

  // Prints in `mode` (the item index of RadioGroup_PrintOut); `activePool`
  // is the pool the Skema page shows, counted from 0.
  void print(int mode, int activePool);
  // Clearing the tournament lets the question come again.
  void reset() { indlKampeAsked_ = false; }
  bool indlKampeAsked() const { return indlKampeAsked_; }

 private:
  // True when the question was asked now: the click then does not print.
  bool askIndledendeKampe();

  const Settings& settings_;
  C_Deltager& deltager_;
  C_Print_Skema& printSkema_;
  C_Config& config_;
  Desktop& desktop_;
  bool indlKampeAsked_ = false;
};

}  // namespace turnova
