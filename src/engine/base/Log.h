#pragma once

#include "platform/Log.h"

namespace engine {

namespace Log = platform::Log;

}  // namespace engine
