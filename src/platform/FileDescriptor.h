#pragma once

namespace platform {

/// Owns an open file or socket. It may hold the -1 of a call that failed.
class FileDescriptor {
public:
    explicit FileDescriptor(int number) : number(number) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    bool IsOpen() const { return number >= 0; }
    int Get() const { return number; }

private:
    int number;
};

}  // namespace platform
