#pragma once

namespace engine {

/// The sources of one group share a gain in the `Mixer`.
enum class AudioGroup { Music, Sound };

}  // namespace engine
