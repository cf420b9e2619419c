#pragma once

#include "core/Prelude.h"

namespace game {

struct DailyLoginDatabase;

/// Opens the gift calendar while today's gift waits. No scene holds one since the daily login took over.
class DailyLoginController : public Component {
public:
    void Bind(Fields& fields) override;

    /// Opens it past the first levels, and at most once in `timeDelayShow` minutes.
    void Init();
    static void ShowDailyLogin();

private:
    const DailyLoginDatabase* database = nullptr;
    float timeDelayShow = 8;
};

}  // namespace game
