/*
 * Holds the pending reminders in memory and rewrites the whole list after each change, so that
 * they outlast the program. The game's calls and the watcher thread share pending_ under mutex_;
 * Load() takes no lock, as it runs in the constructor before that thread exists. Store() and
 * ShowDue() expect the caller to hold the lock.
 */
#include "services/reminders/stored_reminders.h"

#include <condition_variable>
#include <utility>

#include "base/files.h"
#include "base/json.h"
#include "base/log.h"

namespace Crownspire::Services {

StoredReminders::StoredReminders(std::string path, Presenter presenter, std::chrono::milliseconds checkEvery)
    : path_(std::move(path)), presenter_(std::move(presenter)), checkEvery_(checkEvery) {
  try {
    Load();
  } catch (const std::exception& error) {
    Log::Warning("The stored reminders can't be read: {}", error.what());
  }
}

void StoredReminders::Initialize() {
  // The flag is set even without a presenter, and a second call starts no second thread.
  if (std::exchange(initialized_, true) || !presenter_) return;
  watcher_ = std::jthread([this](const std::stop_token& stop) { Watch(stop); });
}

void StoredReminders::Schedule(DateTime localTime, NotificationContent content) {
  const std::scoped_lock lock(mutex_);
  pending_.push_back({localTime, std::move(content)});
  Store();
}

void StoredReminders::CancelAllPending() {
  const std::scoped_lock lock(mutex_);
  pending_.clear();
  Store();
}

std::vector<StoredReminders::Reminder> StoredReminders::Pending() const {
  const std::scoped_lock lock(mutex_);
  return pending_;
}

void StoredReminders::Load() {
  for (const Json& item : Json::Parse(Files::Read(path_).value_or("[]"), path_).Items()) {
    Reminder reminder{{item["LocalTicks"].AsInt64()}, {item["Title"].AsString(), item["Body"].AsString()}};
    for (const auto& [key, value] : item["UserInfo"].Members()) reminder.Content.UserInfo[key] = value.AsString();
    pending_.push_back(std::move(reminder));
  }
}

void StoredReminders::Store() const {
  Json list = Json::Array();
  for (const auto& [localTime, content] : pending_) {
    Json userInfo = Json::Object();
    for (const auto& [key, value] : content.UserInfo) userInfo.Set(key, value);
    list.Push(Json::Object(
        {{"LocalTicks", localTime.Ticks}, {"Title", content.Title}, {"Body", content.Body}, {"UserInfo", userInfo}}));
  }
  try {
    if (pending_.empty()) {
      Files::Remove(path_);
    } else {
      Files::Write(path_, list.Dump(2));
    }
  } catch (const std::exception& error) {
    Log::Warning("The reminders can't be stored: {}", error.what());
  }
}

void StoredReminders::Watch(const std::stop_token& stop) {
  std::condition_variable_any sleeper;
  // The wait releases the mutex while it sleeps and has it again when ShowDue() runs. A stop
  // request ends the sleep early.
  std::unique_lock lock(mutex_);
  while (!sleeper.wait_for(lock, stop, checkEvery_, [&stop] { return stop.stop_requested(); })) ShowDue();
}

void StoredReminders::ShowDue() {
  const DateTime now = DateTime::SystemNow();
  // Reminders hold wall-clock time: at 10:00 with an offset of two hours, one set for 12:00 is
  // due.
  const auto isDue = [localNow = now + now.LocalOffset()](const Reminder& one) { return one.LocalTime <= localNow; };
  for (const Reminder& reminder : pending_) {
    // The mutex is held here, so a presenter must not call back into this object.
    if (isDue(reminder)) Log::Guarded("a reminder", [&] { presenter_(reminder.Content); });
  }
  // The same moment decides both passes, so a reminder that falls due in between waits for the
  // next check.
  if (std::erase_if(pending_, isDue) > 0) Store();
}

}  // namespace Crownspire::Services
