#pragma once

#include "platform/Settings.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

/// A real time server on a free loopback port. It serves the machine's time and never sets it.
class ChronyServer {
public:
    /// Returns once the server answers.
    ChronyServer();

    const platform::Endpoint& Address() const { return address; }

private:
    TempFolder folder;
    platform::Endpoint address;
    ChildProcess process;
};
