#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/DateTime.h"
#include "engine/scene/MonoSingleton.h"

namespace qb {

class Json;

// Keeps the whole saved state on a server, under the player's account. Every request gets its own
// answer, once, and within kTimeoutSeconds; wrap the callback in WhileAlive, or leave it empty to
// hear nothing. Without an account, a network or the setting "cloud.endpoint" a request fails at
// once.
class CloudSave : public MonoSingleton<CloudSave> {
 public:
  static constexpr int kTimeoutSeconds = 14;

  enum class Result { Failed, Success };

  struct SendSaveData {
    std::string userid;
    std::string date;
    std::string gamedata;
  };

  struct Result_SaveLoadData {
    // The save in a load's response; nothing when the player has none.
    std::optional<SendSaveData> Items() const;

    Result result = Result::Failed;
    // The text of the response.
    std::string data;
    // The date that a save was sent with.
    std::string dateTime;
  };

  using Callback = std::function<void(const Result_SaveLoadData&)>;

  // Made on first use, on the node "SaveDataManager".
  static CloudSave* Instance();

  // An empty text is not sent, and gets no answer.
  void Send_SaveData(const std::string& saveData, const Callback& cb);
  void Send_LoadData(Callback cb);
  void GetCloudTable(const std::string& tableName, const std::function<void(bool)>& cb);

  // Replaces the progress with a fetched save; the caller then reloads the stage. False, with
  // nothing changed, for a save that is damaged.
  static bool Restore(const SendSaveData& save);

  // Dates travel as "03/02/2026 10:00:00", the month first.
  static std::string FormatDate(DateTime time);
  static std::optional<DateTime> ParseDate(std::string_view text);

 private:
  void Call(std::string_view function, const Json& request, Callback cb);
  Routine PostJson(std::string jsonSendData, std::string serverURL, Callback cb);
};

}  // namespace qb
