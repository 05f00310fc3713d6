#include "program/program.h"

#include <array>
#include <cstdint>
#include <memory>

#include "career/new_game.h"
#include "game/game.h"
#include "pc/host.h"
#include "program/links.h"
#include "shell/startup.h"

namespace program {

namespace {

// The tables a saved game holds, as they were when last saved or loaded (or when a new
// game began): any difference is work a close would lose.
struct KeptGame {
  std::array<uint8_t, data::kClubBlockSize> club_block{};
  std::array<uint8_t, data::kPlayerDatabaseSize> players{};
  bool taken = false;

  void take(const data::World& world) {
    club_block = world.club_block;
    players = world.players;
    taken = true;
  }
  bool differs(const data::World& world) const {
    return taken && (world.club_block != club_block || world.players != players);
  }
};

// Answers the machine's question while the game runs, and stops answering after.
class UnsavedChangesQuery {
 public:
  UnsavedChangesQuery(pc::Machine& machine, game::Game& g) : machine_(machine) {
    g.game_kept = [this, &g] { kept_.take(g.world); };
    machine_.set_unsaved_changes_query([this, &g] { return kept_.differs(g.world); });
  }
  ~UnsavedChangesQuery() { machine_.set_unsaved_changes_query(nullptr); }
  UnsavedChangesQuery(const UnsavedChangesQuery&) = delete;
  UnsavedChangesQuery& operator=(const UnsavedChangesQuery&) = delete;

 private:
  pc::Machine& machine_;
  KeptGame kept_;
};

// A new game starts from nothing worth keeping: at the club choice a close loses
// nothing; once a club is chosen, the new game counts as changed until it is saved.
void new_game(game::Game& g) {
  if (g.game_kept) g.game_kept();
  career::new_game(g);
}

}  // namespace

int run_program(pc::Machine& machine) {
  const auto g = std::make_unique<game::Game>(machine);
  connect(*g);
  g->links.new_game = new_game;
  const UnsavedChangesQuery unsaved(machine, *g);
  shell::start_up(*g);
  shell::run_game(*g);
  shell::shut_down(*g);
  return 0;
}

int run_to_exit(pc::Machine& machine) {
  try {
    return run_program(machine);
  } catch (const pc::Terminated& t) {
    return t.status;
  } catch (const pc::HostExit& e) {
    return e.status;
  }
}

}  // namespace program
