// The one seam between the screen model and the outside world. A backend
// shows the frame the screen model has drawn and delivers keys; the SDL
// window and the scripted headless run are the two backends.
#pragma once

#include <string>

namespace vorsa {

class Screen;

// Thrown to end a run and unwind to whoever started it, with the exit
// status of the run: a close request, the keys of a script running out, or
// the main menu's exit option.
struct ProgramExit {
  int status = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Called once, when the program sets its display mode.
  virtual void open_display() {}

  // Whether the screen keeps the list of the vector texts on it, which only
  // snapshots and tests read; asked once, when the screen is made.
  virtual bool keeps_vector_texts() const { return false; }

  // Called once at start-up: the pointer is never shown.
  virtual void hide_mouse_cursor() {}

  // Called each time the program waits for a key: shows the screen as it
  // stands, then blocks until a key arrives and returns its key text (one
  // byte, or 255 and a scan code). Throws ProgramExit to end the run.
  virtual std::string wait_key(const Screen& screen) = 0;

  // Called when the program looks for a key without waiting: the key text
  // of a key already typed, or an empty text.
  virtual std::string poll_key(const Screen& screen) {
    (void)screen;
    return {};
  }

  // Called now and then during long work between waits for keys: takes the
  // events that arrived (typed keys wait for the next read) and throws
  // ProgramExit on a close request, so the window closes within a frame.
  virtual void handle_pending_events(const Screen& screen) { (void)screen; }

  // Called when line entry's Delete finds nothing to delete, or a field
  // refuses a typed character.
  virtual void beep() {}
};

}  // namespace vorsa
