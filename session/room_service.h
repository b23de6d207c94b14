#pragma once
// What the session orchestrator asks of the room service client and of the quick chat. The online
// client implements both; outside a match neither is set and the orchestrator never calls them, so the
// single-player game runs without any network code.

#include <string>

/// The room service client as the orchestrator uses it.
class RoomService {
 public:
  virtual ~RoomService() = default;
  /// Asks to join a random open room of the level; false when the request could not be sent.
  virtual bool JoinRandomRoom(int levelId) = 0;
  /// Creates a room for the level (after a random join found none).
  virtual void CreateRoom(int levelId) = 0;
  /// Leaves the room; with `disconnectFromServer` also closes the connection to the service.
  virtual void Disconnect(bool disconnectFromServer) = 0;
  /// True while this client is in a room.
  virtual bool InRoom() const = 0;
  /// The number of players in the room this client is in; 0 outside a room.
  virtual int RoomPlayerCount() const = 0;
  /// True when this client is the room's master client.
  virtual bool IsMasterClient() const = 0;
  /// The local player's name as the room shows it.
  virtual std::string LocalPlayerName() const = 0;
};

/// The quick-chat bar of a match.
class QuickChat {
 public:
  virtual ~QuickChat() = default;
  virtual void StartMessagingSystem() = 0;
  virtual void StopMessagingSystem() = 0;
};
