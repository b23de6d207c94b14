#pragma once
// The one way the session orchestrator reaches the other device. Outside a two-player match there is no
// link, or the orchestrator is not connected, and nothing is sent, so the same level-element code runs
// unchanged in single-player mode. The online client implements it with the wire encoding.

#include <cstdint>
#include <string>

#include "gameplay/object_messages.h"

/// Action codes of switch, gate and diamond announcements.
enum class PeerAction : std::uint8_t {
  SwitchActivated = 1,
  SwitchDeactivated = 2,
  GateOpened = 3,
  GateClosed = 4,
  DiamondCollected = 5,
};

/// Codes of the session protocol's level messages; each carries one value byte.
enum class LevelMessageCode : std::uint8_t {
  DetermineCharacter = 2,  ///< the sender's character type
  PlayerReady = 3,
  PlayerDead = 4,
  LevelFinished = 5,
  Vote = 6,  ///< 1 yes, 0 no
  Disconnected = 7,
};

class PeerLink {
 public:
  virtual ~PeerLink() = default;
  /// One action announcement naming the full world-object name; always reliable.
  virtual void SendAction(PeerAction action, const std::string& objectName) = 0;
  virtual void SendObjectMoved(const MovingObjectMessage& message, bool reliable) = 0;
  virtual void SendObjectRotated(const RotatingObjectMessage& message, bool reliable) = 0;
  /// One session-protocol message; always reliable.
  virtual void SendLevelMessage(LevelMessageCode code, std::uint8_t value) = 0;
};
