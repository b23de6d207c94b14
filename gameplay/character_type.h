#pragma once
// The two playable characters. Exit gates, diamonds, fluids and the character marker compare against it.

enum class CharacterType : int { Pyrok = 0, Vodrin = 1 };
