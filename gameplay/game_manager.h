#pragma once
// The one game-wide state object: frame-rate target, pause, points, the local character, and the
// registry that turns a switch's report into the motion of the block with the same link key. Local switch
// and gate events are announced to the peer through the session orchestrator; the Peer operations replay
// the peer's events on the named objects without announcing them again.

#include <map>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/world_object.h"
#include "gameplay/kit/persistent_singleton.h"
#include "gameplay/kit/platformer_character.h"
#include "gameplay/object_messages.h"

class GameManager : public kit::PersistentSingleton<GameManager> {
 public:
  int TargetFrameRate = 300;
  bool CanMove = true;
  std::map<std::string, engine::Handle<engine::WorldObject>, std::less<>> LevelTriggerableBlocks;

  int Points() const { return _points; }
  float TimeScale() const { return _timeScale; }
  bool Paused() const { return _paused; }
  kit::PlatformerCharacter* Player() const { return _player.Get(); }
  void SetPlayer(kit::PlatformerCharacter* player) { _player = player; }

  virtual void Reset();
  virtual void AddPoints(int pointsToAdd);
  virtual void SetPoints(int points);
  virtual void SetTimeScale(float newTimeScale);
  virtual void ResetTimeScale();
  virtual void Pause();
  virtual void UnPause();
  virtual void FreezeCharacter();
  virtual void UnFreezeCharacter();
  virtual void ClearTriggerableObjects();
  virtual void RegisterDoorInstance(engine::WorldObject& go);
  virtual void LeverActivated(const std::string& name, bool SendData);
  virtual void SliderActivated(const std::string& name, bool SendData);
  virtual void LeverDeactivated(const std::string& name, bool SendData);
  virtual void GateOpened(const std::string& name, bool send);
  virtual void GateClosed(const std::string& name, bool send);
  virtual void PeerGateOpened(const std::string& name);
  virtual void PeerGateClosed(const std::string& name);
  virtual void PeerLeverActivated(const std::string& name);
  virtual void PeerLeverDeactivated(const std::string& name);
  virtual void PeerObjectMoved(const MovingObjectMessage& message);
  virtual void PeerCollectedDiamond(const std::string& name);

 protected:
  void OnStart() override;

 private:
  float _savedTimeScale = 1.0f;
  int _points = 0;
  float _timeScale = 0.0f;
  bool _paused = false;
  engine::Handle<kit::PlatformerCharacter> _player;
};
