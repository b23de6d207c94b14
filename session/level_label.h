#pragma once
// A level's label and id come from the digits of its file name: "Level12.xml" is labelled "12" and
// has the id 12.

#include <string>
#include <string_view>

/// Every decimal digit of `levelName`, in order; empty when it has none.
std::string LevelLabel(std::string_view levelName);

/// `label` read as a decimal 32-bit integer; 1 when it is empty or too large to read.
int LevelIdFromLabel(std::string_view label);
