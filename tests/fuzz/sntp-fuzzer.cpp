// The answer of a time server, as it comes off the socket.
#include <cstddef>
#include <cstdint>

#include "platform/network/SntpClient.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::ParseSntpAnswer({data, size});
    return 0;
}
