#pragma once

#include <string>

#include "platform/ConsoleDesktop.h"

namespace turnova::cli {

// The console desktop that also notes what the user would have been stopped
// by: a notice (the operations show one only to refuse) or a question
// answered with Cancel or No. A command that was refused exits with 1.
class RefusalDesktop : public ConsoleDesktop {
 public:
  using ConsoleDesktop::ConsoleDesktop;

  Answer messageBox(const std::string& text, const std::string& caption, Buttons buttons) override {
    const Answer answer = ConsoleDesktop::messageBox(text, caption, buttons);
    if (buttons == Buttons::Ok || answer == Answer::Cancel || answer == Answer::No) ++refusals_;
    return answer;
  }

  void forgetRefusals() { refusals_ = 0; }
  bool refused() const { return refusals_ > 0; }

 private:
  int refusals_ = 0;
};

}  // namespace turnova::cli
