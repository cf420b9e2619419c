#pragma once

#include "platform/storage/SaveFile.h"

namespace platform {

class DataFolder;

struct OpenedSave {
    SaveFile file;
    SavedValues values;
};

/// Opens save.db and keeps a copy of it. A damaged one is set aside, and the last such copy, or else a new save, takes
/// its place. Throws StartupError when the save is out of reach for another reason, and then leaves it where it is.
OpenedSave OpenOrRecoverSave(const DataFolder& folder);

}  // namespace platform
