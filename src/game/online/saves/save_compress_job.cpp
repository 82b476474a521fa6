#include "game/online/saves/save_compress_job.h"

#include <memory>

#include "base/log.h"
#include "game/online/saves/cloud_save_record.h"
#include "services/http/requests_under_way.h"

namespace Crownspire::Utils {

SaveCompressJob::SaveCompressJob(Saves::OnlineSaveData saveData) {
  // The upload counts as under way from here, so that a simulated clock waits for the thread as for the network.
  auto underWay = std::make_unique<Services::RequestUnderWay>();
  thread_ = std::jthread([this, saveData = std::move(saveData), underWay = std::move(underWay)]() mutable {
    Log::Guarded("the compression of the save", [&] { saveString_ = Cloud::CloudSaveRecord(saveData).ToJson(); });
    done_ = true;
    underWay.reset();
  });
}

}  // namespace Crownspire::Utils
