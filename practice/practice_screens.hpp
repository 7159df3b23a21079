// The practice screens: the practice menu, writing, recognising and
// completing forms, what to practise and the student's progress.
#pragma once

namespace vorsa {

struct Program;
struct PracticeSession;

// The practice menu, until the student goes back to the main menu. The
// current noun and verb join the words typed before.
void show_practice_menu(Program& program, PracticeSession& session);

}  // namespace vorsa
