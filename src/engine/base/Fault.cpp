/*
 * Logs each reported exception and keeps a count that `Static::ResetAll` leaves alone.
 */
#include "engine/base/Fault.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

int faults = 0;

}  // namespace

void ReportFault(const std::exception& fault) {
    ++faults;
    Log::Error("{}", fault.what());
}

int FaultCount() { return faults; }

}  // namespace engine
