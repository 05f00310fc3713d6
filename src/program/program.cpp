/*
 * Runs one game on the machine and turns a normal return, a DOS terminate or a host exit into one
 * status. The last two arrive as exceptions, which unwind the game before they are caught. The
 * session can query the game through callbacks while it runs, and gets the status once it is gone.
 */
#include "program/program.h"

#include <memory>

#include "game/game.h"
#include "match/waiting.h"
#include "pc/host.h"
#include "program/links.h"
#include "program/main_menu.h"
#include "program/start_up.h"
#include "shell/startup.h"

namespace program {

namespace {

session::Wait session_wait(match::Waiting waiting) {
  switch (waiting) {
    case match::Waiting::GoalKick: return session::Wait::GoalKick;
    case match::Waiting::KickOff: return session::Wait::KickOff;
    case match::Waiting::LooseBall: return session::Wait::LooseBall;
    case match::Waiting::Nothing: break;
  }
  return session::Wait::Nothing;
}

// What the session hears of a game while it runs: nothing of it outlives the game.
class GameInSession {
 public:
  GameInSession(session::Session& session, const game::Game& g) : session_(session) {
    session_.set_unsaved_changes_query([&g] { return g.kept.differs(g.world); });
    session_.set_wait_query([&g] { return session_wait(match::waiting_for_manager(g)); });
    session_.set_menu_wait_query([&g] { return g.input.waiting_for_click; });
  }
  ~GameInSession() {
    session_.set_unsaved_changes_query(nullptr);
    session_.set_wait_query(nullptr);
    session_.set_menu_wait_query(nullptr);
    session_.publish_font({}, {});
  }
  // A copy's destructor would clear the callbacks while the game still runs.
  GameInSession(const GameInSession&) = delete;
  GameInSession& operator=(const GameInSession&) = delete;

 private:
  session::Session& session_;
};

// Other exceptions pass through, and run_to_exit then never reaches session.end.
int run_until_ended(pc::Machine& machine, session::Session& session) {
  try {
    return run_program(machine, session);
  } catch (const pc::Terminated& t) {
    return t.status;
  } catch (const pc::HostExit& e) {
    return e.status;
  }
}

}  // namespace

int run_program(pc::Machine& machine, session::Session& session) {
  const auto g = std::make_unique<game::Game>(machine, session);
  connect(*g);
  // Declared after the game so that it is destroyed first, on a return or a throw: the callbacks
  // hold references into the game.
  const GameInSession in_session(session, *g);
  start_up(*g, session);
  run_game(*g);
  shell::shut_down(*g);
  return 0;
}

int run_to_exit(pc::Machine& machine, session::Session& session) {
  const int status = run_until_ended(machine, session);
  session.end(status);
  return status;
}

}  // namespace program
