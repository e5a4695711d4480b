#pragma once

#include "engine/fwd.h"

#include <string>
#include <string_view>

/// Values by key that outlast the run, in the data folder (in memory when the run has none). A value is stored by the
/// time its setter returns, and survives a kill. A key that is missing or holds another kind gives the fallback.
/// A damaged store is set aside and logged, and a write that fails is logged: nothing here throws.
namespace Velkaro::Engine::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

/// For what must never be lost, such as who the player is: the value also has a second copy in a file of its own,
/// written with the safe replace, which stands in for it when the store is damaged or gone.
void SetVitalString(std::string_view key, std::string_view value);
/// Also writes the second copy again when it has been lost.
std::string GetVitalString(std::string_view key);
/// The store was damaged and set aside, and no second copy could stand in for it: whatever was vital is gone, and the
/// player is to be told. It holds across runs until `ForgetLoss`.
bool WasLost();
void ForgetLoss();

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Waits for the disk, so that what has been set also survives a loss of power.
void Save();

} // namespace Velkaro::Engine::Preferences
