#pragma once
// A test-only switch that makes the next write fail the way a full disk or a killed process would.
// Every write of the game goes through Files::WriteAllBytes (both save back ends and the preference
// file) or, to keep an unreadable file aside, Files::Move, so tests can cut any of them and check
// what survives.
//
// A fault is armed for the next write, by any caller. A Move is atomic, so any cut makes it fail
// before it starts. The cuts of WriteAllBytes:
//   FailBeforeStart:  nothing is written; the write answers false.
//   FailAfterBytes:   the temporary file receives the first `bytes` bytes (all of them when there
//                     are fewer), then the write fails as on a full disk: the temporary file is
//                     removed and the write answers false.
//   StopBeforeRename: the temporary file is written whole and left behind, never renamed over the
//                     target, as a process killed at that moment leaves it; the write answers false.
//                     A killed process writes nothing more: every later write fails before it
//                     starts until the fault is cleared, so the code may run on and the disk still
//                     shows what a restart would find.
// The first two are spent by their write; the next write is healthy again.
#include <cstddef>

namespace engine::Files {

enum class WriteCut { FailBeforeStart, FailAfterBytes, StopBeforeRename };

struct WriteFault {
    WriteCut cut = WriteCut::FailBeforeStart;
    size_t bytes = 0;  // for FailAfterBytes
};

// Arms the fault for the next write (replacing one not used yet).
void FailNextWrite(WriteFault fault);
// Disarms a fault not used yet and ends a kill: writes are healthy again.
void ClearWriteFault();
// Whether the next write will fail: a fault is armed, or a kill is still in force.
bool WriteFaultArmed();

// Arms a fault for the next write and clears it when it goes out of scope, so a test cannot leave
// one behind for the next; a kill lasts for the scope.
class ScopedWriteFault {
public:
    explicit ScopedWriteFault(WriteFault fault) { FailNextWrite(fault); }
    ~ScopedWriteFault() { ClearWriteFault(); }
    ScopedWriteFault(const ScopedWriteFault&) = delete;
    ScopedWriteFault& operator=(const ScopedWriteFault&) = delete;
};

}  // namespace engine::Files
