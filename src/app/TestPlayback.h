#pragma once

#include <QString>

#include "ui/QtDesktop.h"

namespace turnova {
class Application;
}

// Test-only hooks for the end-to-end crash test; nothing here runs unless its
// environment variable is set.
//
// TURNOVA_TEST_PLAY=FILE: lines "pool entry against points" (all from 1) are
// typed into the pool schedule one at a time, TURNOVA_TEST_PLAY_MS apart
// (default 100), and "typed N" is printed on stdout after each; a line
// "0 0 0 MS" pauses the typing for MS milliseconds.
// TURNOVA_TEST_REPORT=FILE: the same lines are read back from the open
// tournament as "have N points", then the program leaves without a question.
// TURNOVA_TEST_ANSWER_YES: every question is answered "Ja"/OK and printed on stderr.
namespace turnova::testhooks {

class AnsweringDesktop : public ui::QtDesktop {
 public:
  Answer messageBox(const std::string& text, const std::string& caption, Buttons buttons) override;
};

bool answersQuestions();
// Starts what the environment asks for, once the window is up.
void start(Application& app);

}  // namespace turnova::testhooks
