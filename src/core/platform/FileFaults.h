#pragma once
// A seam in the file-system edge for tests. Every write, flush, rename and remove the edge
// makes is a numbered step; a test may arm the seam so that one step meets a full disk or a
// failing device, or stops the process there as a crash would. A test may also tally the bytes
// read from each file, to see how often an operation reads it. Unarmed, a step or a read costs
// the test of one flag.
#include <cstdint>
#include <filesystem>
#include <string>

namespace kestrane::fsys {

enum class FileStep { Write, Flush, Rename, Remove };
enum class Fault { None, DiskFull, IoError, Crash };

namespace faults {

// The exit status of a process stopped at a step.
constexpr int CrashStatus = 86;

// From now on every step is counted, and step `at` (from 1) meets `fault`; `at` = 0 only
// counts. A full disk at a write lets half of its bytes reach the file first.
void arm(int at, Fault fault);
void disarm();
// The steps counted since the seam was armed.
int steps();
// What the seam did at the step it was armed for: its kind, when that step has come.
bool struck();

namespace detail {
extern bool armed;
Fault hit(FileStep step);
}  // namespace detail

// Called by the edge at each step: the fault this step meets, Fault::None when none. A crash
// ends the process here and never returns.
inline Fault at(FileStep step) { return detail::armed ? detail::hit(step) : Fault::None; }

}  // namespace faults

namespace reads {

// From now on the bytes read from each file are tallied, from 0; stop() ends the tally.
void tally();
void stop();
// The bytes read from files of that name (letter case counts) since tally().
std::uintmax_t bytesFrom(const std::string& fileName);

namespace detail {
extern bool tallying;
void add(const std::filesystem::path& file, std::size_t bytes);
}  // namespace detail

// Called by the edge after each read.
inline void read(const std::filesystem::path& file, std::size_t bytes) {
    if (detail::tallying) detail::add(file, bytes);
}

}  // namespace reads
}  // namespace kestrane::fsys
