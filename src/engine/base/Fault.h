#pragma once

#include <exception>

#include "platform/StartupError.h"

namespace engine {

/// Logs an exception that escaped from the game's code.
void ReportFault(const std::exception& fault);

/// How many faults this process has reported. Players play on after one; the driver and the tests fail.
int FaultCount();

/// Runs one callback of the game, so that its failure costs that callback and not the player's evening.
/// What the game cannot run without, such as a broken asset, is let through and ends the app with its message.
template <class Function>
void Contain(Function&& function) {
    try {
        function();
    } catch (const platform::StartupError&) {
        throw;
    } catch (const std::exception& fault) {
        ReportFault(fault);
    }
}

}  // namespace engine
