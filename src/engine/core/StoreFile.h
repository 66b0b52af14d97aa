// Opens the engine's store on "prefs.sqlite" in the data folder and keeps it written at the
// end of every frame that changed it.
//
// A second game on the same folder is refused: the folder is locked ("dragonguard.lock")
// while a game runs. Only a file that is not a store of this game (or is damaged) is moved
// aside to "prefs.sqlite.corrupt-<UTC time>", and the game starts from defaults. A disk or
// folder that fails (full, read-only, no lock) never costs the file: its values are read
// where they can be, and changes are kept in memory.
#pragma once

#include <filesystem>

namespace dg {

class Engine;

namespace StoreFile {

inline constexpr const char* kFileName = "prefs.sqlite";
inline constexpr const char* kLockName = "dragonguard.lock";

enum class OpenResult {
  Opened,      // the existing store, or a new one on first use
  MovedAside,  // the old file was unusable and kept aside; a fresh store is open
  ReadOnly,    // the store's values are read, but this run cannot write them (error logged)
  MemoryOnly,  // no file could be used; this run starts from defaults in memory (error logged)
  InUse,       // another running game holds the folder (error logged); nothing was opened
};

// Opens `dataDir`/prefs.sqlite as the store of `engine` and adds the end-of-frame flush.
// Changes kept in the recovery file by an earlier run are applied first, before anything
// reads the store, and written at once (the file goes once they are in the store).
OpenResult Open(Engine& engine, const std::filesystem::path& dataDir);

enum class CloseResult {
  Written,    // nothing is left unwritten (or the store was never meant to be written)
  Recovered,  // the store could not be written in time; the changes wait in the recovery file
  Lost,       // neither the store nor the recovery file could be written (error logged)
};

// At quit: writes what is left, waiting for the store at most as long as a patient write
// does (once for the whole quit); what still cannot be written goes to the recovery file
// beside the store, and the error says so.
CloseResult Close(Engine& engine);

}  // namespace StoreFile
}  // namespace dg
