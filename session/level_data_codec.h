#pragma once
// The byte form of the progress list: CBOR of a list of self-describing records,
// {"class": "LevelData", "members": {"levelName", "isCompleted", "score", "completionTime"}}, so a
// reader can tell a progress file from any other CBOR and a later version can add members.

#include <optional>
#include <string>
#include <string_view>

#include "session/level_data.h"

std::string EncodeUserGameData(const UserGameDataList& records);

/// The records in `bytes`, or nothing with `error` set to the first reason found ("record 3: member
/// \"score\" is not a 32-bit integer"). Input is hostile: any byte string gives one of the two.
std::optional<UserGameDataList> DecodeUserGameData(std::string_view bytes, std::string& error);
