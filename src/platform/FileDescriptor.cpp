/*
 * Closes the owned descriptor on destruction, passing over a negative number.
 */
#include "platform/FileDescriptor.h"

#include <unistd.h>

namespace platform {

FileDescriptor::~FileDescriptor() {
    if (IsOpen()) close(number);
}

}  // namespace platform
