/*
 * Test hooks switched on by environment variables. TURNOVA_TEST_PLAY names a file of results that
 * are typed into the schedule grid one by one on Qt timers. TURNOVA_TEST_REPORT names a file of
 * the same form; for each of its lines, the hook prints what the matching cell holds and then
 * exits. The answering desktop logs every question and answers yes or OK. start schedules both
 * hooks on zero-delay timers, so they run once the event loop is running.
 */
#include "app/TestPlayback.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/Application.h"
#include "text/Cp1252.h"

namespace turnova::testhooks {

namespace {

struct Line {
  int pool = 0, entry = 0, against = 0;
  std::string points;
};

std::vector<Line> readLines(const char* file) {
  std::vector<Line> lines;
  std::ifstream in(file);
  Line line;
  while (in >> line.pool >> line.entry >> line.against >> line.points) lines.push_back(line);
  return lines;
}

// Shows the line's pool and selects its cell; false when that failed.
bool selectCell(Application& app, const Line& line, int& col, int& row) {
  // Pool numbers in the file start at 1, while loadPool takes them from 0. Pool 2, entry 1,
  // opponent 3 loads pool 1 and gives row 2 and column firstOpponentColumn() + 2.
  if (!app.skema.loadPool(line.pool - 1)) return false;
  col = app.skema.firstOpponentColumn() + line.against - 1;
  row = line.entry + 1;
  return true;
}

// The shared_ptr keeps the list alive across timer callbacks. Each step schedules the next, so one
// line is typed per interval. app is captured by reference and must outlive every pending timer.
void play(Application& app, std::shared_ptr<std::vector<Line>> lines, std::size_t next, int interval) {
  if (next >= lines->size()) return;
  const Line& line = (*lines)[next];
  if (line.pool == 0) {
    // "0 0 0 MS": a pause in the typing.
    QTimer::singleShot(std::atoi(line.points.c_str()),
                       [&app, lines, next, interval] { play(app, lines, next + 1, interval); });
    return;
  }
  int col = 0, row = 0;
  if (selectCell(app, line, col, row) && app.schedule.StringGrid_SkemaSelectCell(col, row)) {
    app.schedule.StringGrid_SkemaSetEditText(line.points);
    app.schedule.TabSheet_SkemaHide();
  }
  // The line is printed as typed even when selecting its cell failed.
  std::printf("typed %zu\n", next);
  std::fflush(stdout);
  QTimer::singleShot(interval, [&app, lines, next, interval] { play(app, lines, next + 1, interval); });
}

void report(Application& app, const std::vector<Line>& lines) {
  app.skema.buildTabs();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    int col = 0, row = 0;
    std::string have = "-";
    // Pause lines and cells that cannot be selected are reported as "-", and so is an empty cell.
    if (lines[i].pool != 0 && selectCell(app, lines[i], col, row))
      have = app.skema.StringGrid_Skema.cell(row, col);
    std::printf("have %zu %s\n", i, have.empty() ? "-" : have.c_str());
  }
  // Reports whether the participant table still has unsaved changes after the playback.
  std::printf("unsaved %d\n", app.deltager.unsavedChanges ? 1 : 0);
  std::fflush(stdout);
  // Leaves without the closing question, as a crash test has nothing to save.
  std::_Exit(0);
}

}  // namespace

Answer AnsweringDesktop::messageBox(const std::string& text, const std::string& caption, Buttons buttons) {
  // The caption and text are converted from CP-1252 so the log reads as UTF-8.
  std::fprintf(stderr, "question: %s | %s\n", text::cp1252ToUtf8(caption).c_str(),
               text::cp1252ToUtf8(text).c_str());
  return buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
}

bool answersQuestions() {
  // Only the variable's presence counts; any value, even an empty one, turns answering on.
  return std::getenv("TURNOVA_TEST_ANSWER_YES") != nullptr;
}

void start(Application& app) {
  if (const char* file = std::getenv("TURNOVA_TEST_PLAY")) {
    const char* ms = std::getenv("TURNOVA_TEST_PLAY_MS");
    // The interval defaults to 100 ms, and a value that is not a number gives 0 through atoi.
    const int interval = ms != nullptr ? std::atoi(ms) : 100;
    auto lines = std::make_shared<std::vector<Line>>(readLines(file));
    QTimer::singleShot(0, [&app, lines, interval] {
      // The tabs are built before the first line is typed, inside the same zero-delay callback.
      app.skema.buildTabs();
      play(app, lines, 0, interval);
    });
  }
  if (const char* file = std::getenv("TURNOVA_TEST_REPORT")) {
    auto lines = readLines(file);
    QTimer::singleShot(0, [&app, lines] { report(app, lines); });
  }
}

}  // namespace turnova::testhooks
