// Preloaded into `bramble` by kill_safety.sh: the process is killed at its first rename,
// that is after a save's temporary file was written and synced and before it replaces the
// save. Every other rename goes through unchanged.
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>

extern "C" int rename(const char* from, const char* to) {
  ::raise(SIGKILL);
  return ::renameat(AT_FDCWD, from, AT_FDCWD, to);
}
