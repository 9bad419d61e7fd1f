/*
 * Holds the state behind the test seam: the armed and tallying flags read by the inline header
 * checks, the step counter with its target and planned fault, and per-name byte totals. arm resets
 * the counter and the struck flag each time, so step numbers start again from 1.
 */
#include "core/platform/FileFaults.h"

#include <cstdlib>
#include <map>

namespace kestrane::fsys::faults {

namespace detail {
bool armed = false;
}  // namespace detail

namespace {
int count = 0;
int target = 0;
Fault planned = Fault::None;
bool hitTarget = false;
}  // namespace

void arm(int at, Fault fault) {
    count = 0;
    target = at;
    planned = fault;
    hitTarget = false;
    detail::armed = true;
}

void disarm() { detail::armed = false; }

int steps() { return count; }

bool struck() { return hitTarget; }

Fault detail::hit(FileStep) {
    // The counter moves on every armed step, even after the target has passed. A target of 0 never
    // equals an incremented count, so with 0 the seam only counts.
    if (++count != target || planned == Fault::None) return Fault::None;
    hitTarget = true;
    // Nothing is flushed or unwound: the process stops as a killed one does.
    if (planned == Fault::Crash) std::_Exit(CrashStatus);
    return planned;
}

}  // namespace kestrane::fsys::faults

namespace kestrane::fsys::reads {

namespace detail {
bool tallying = false;
}  // namespace detail

namespace {
std::map<std::string, std::uintmax_t> tallied;
}  // namespace

void tally() {
    tallied.clear();
    detail::tallying = true;
}

void stop() { detail::tallying = false; }

std::uintmax_t bytesFrom(const std::string& fileName) {
    const auto it = tallied.find(fileName);
    return it == tallied.end() ? 0 : it->second;
}

// Totals are keyed by file name alone, so reads of same-named files in different folders add to
// one total.
void detail::add(const std::filesystem::path& file, std::size_t bytes) { tallied[file.filename().string()] += bytes; }

}  // namespace kestrane::fsys::reads
