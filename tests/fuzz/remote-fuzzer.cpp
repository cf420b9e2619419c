// A fetched remote configuration, and every way that the game reads its values: as numbers, switches, texts, lists
// of numbers joined by dots, and the two records that are JSON.
#include "FuzzHost.h"
#include "gameplay/display/DataRewardEnless.h"
#include "platform/Platform.h"
#include "services/remote/Remote.h"

using namespace game;

namespace {

void ReadRecords(std::string_view key) {
    if (const auto table = RemoteConfigController::GetJsonConfig<DataLevelConfig>(key)) {
        for (const DataLevelConfigModel& row : table->dataLevelConfig) table->GetDataConfig(row.level);
    }
    if (const auto tiers = RemoteConfigController::GetJsonConfig<DataRewardEnless>(key)) {
        for (int pass = 0; pass <= tiers->TotalRequire() && pass < 100; ++pass) tiers->TierAt(pass);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzHost();
    const auto values = platform::RemoteConfigClient::ParseValues(TextOf(data, size));
    if (!values) return 0;
    Host().remoteConfig.SetDefaults(*values);
    for (const auto& [key, text] : *values) {
        Remote<bool>{key, false}();
        Remote<int>{key, 0}();
        Remote<float>{key, 0}();
        Remote<std::string_view>{key, ""}();
        RemoteDivisor<int>{key, 1}();
        const RemoteList list{key, "1.2.3"};
        list();
        list.Leading();
        ReadRecords(key);
    }
    ReadRecords("data_level_config_2");
    DataRewardEnless::Read().TotalRequire();
    Host().remoteConfig.SetDefaults({});
    return 0;
}
