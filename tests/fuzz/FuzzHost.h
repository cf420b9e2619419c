#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "drive/ScratchFolder.h"
#include "drive/Simulation.h"

/// The game without a window, made at the first input and shared by all that follow.
inline drive::Simulation& FuzzHost() {
    static const drive::ScratchFolder data;
    static drive::Simulation simulation({.dataDir = data.path, .seed = 1, .logLevel = platform::Log::Level::Off},
                                        engine::AssetFolders::BesideProgram());
    return simulation;
}

inline std::string_view TextOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}
