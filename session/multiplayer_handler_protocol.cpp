// The two-player session protocol: who plays which character, the ready handshake, the finish that both
// devices must see, death, the votes on the end-of-level questions and the peer leaving. The online
// client calls the receiving side; everything it sends goes through the PeerLink.

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "gameplay/meko_game_events.h"
#include "session/level_controller.h"
#include "session/multiplayer_handler.h"
#include "shell/global_popup.h"

std::string MultiplayerHandler::OwnName() const {
  return _rooms ? _rooms->LocalPlayerName() : std::string();
}

// Without a connection the message is silently dropped, so callers need no check of their own. The
// value is cut to one byte; the callers here pass 0 or 1.
void MultiplayerHandler::SendLevelMessage(LevelMessageCode code, int value) {
  if (PeerLink* link = Link()) link->SendLevelMessage(code, static_cast<std::uint8_t>(value));
}

// The master client takes type 0 and announces it. The other device sets 1, and on receiving the
// message takes the opposite type and reports ready; the master answers with its own ready, which
// completes the handshake.
void MultiplayerHandler::DetermineCharacter() {
  if (_rooms && _rooms->IsMasterClient()) {
    myCharacter = 0;
    SendLevelMessage(LevelMessageCode::DetermineCharacter, 0);
  } else {
    myCharacter = 1;
  }
}

void MultiplayerHandler::PeerDeterminedCharacter(int value) {
  // Takes the type the sender did not: 0 gives 1, and 1 gives 0. Only the lowest bit counts.
  myCharacter = (value & 1) == 0 ? 1 : 0;
  IAmReadyForLevel();
}

void MultiplayerHandler::IAmReadyForLevel() {
  // The characters are created again because myCharacter may have just changed.
  ResetPlayer();
  iAmReady = true;
  waitingForReady = true;
  if (LevelController* levels = LevelController::Instance(GetWorld()))
    ShowPanel(levels->WaitingForSyncIndicator, true);
  SendLevelMessage(LevelMessageCode::PlayerReady, 0);
}

void MultiplayerHandler::PeerReadyReceived() {
  peerReady = true;
  // The test ends the exchange: the first ready is answered with one of our own, and that answer
  // finds iAmReady already set on the other side.
  if (!iAmReady) IAmReadyForLevel();
}

void MultiplayerHandler::CheckReady() {
  if (searchingForPeer && _rooms) {
    ShowPanel(SearchingPeerScreen, true);
    if (_rooms->InRoom() && _rooms->RoomPlayerCount() == 2) {
      // Cleared so that the level is started once, not in every frame the room holds two players.
      searchingForPeer = false;
      peerFound = true;
      ShowPanel(SearchingPeerScreen, false);
      // Must be set before the level loads: LevelLoadComplete sends the character choice, and
      // Link() would drop it while unconnected.
      isConnected = true;
      StartLevelThingies();
    }
  }
  if (!waitingForReady || !iAmReady || !peerReady) return;
  // Clearing all three flags lets this start happen once per handshake.
  waitingForReady = iAmReady = peerReady = false;
  hasLevelStarted = true;
  countTime = true;
  SetLabel(PeerNameLabel, peerName);
  if (LevelController* levels = LevelController::Instance(GetWorld())) levels->ResetSplashes();
}

// Each device reaches this by itself, from its own exit and the other's message, in whichever
// order they come.
void MultiplayerHandler::CheckFinish() {
  if (!IAmFinished || !PeerFinished) return;
  IAmFinished = PeerFinished = false;
  LevelFinished();
}

void MultiplayerHandler::PeerFinishedReceived() {
  PeerFinished = true;
}

void MultiplayerHandler::PeerHasDead() {
  StartFailure(levelEndType::multiplayerLostGame);
}

void MultiplayerHandler::PeerVoteReceived(bool vote) {
  hasPeerVoted = true;
  peerVote = vote;
}

void MultiplayerHandler::ShowVoteMarks() {
  if (_isSinglePlayer) return;
  LevelController* levels = LevelController::Instance(GetWorld());
  if (!levels) return;
  auto marks = [this](const engine::Handle<engine::WorldObject>& playerOk,
                      const engine::Handle<engine::WorldObject>& playerNotOk,
                      const engine::Handle<engine::WorldObject>& peerOk,
                      const engine::Handle<engine::WorldObject>& peerNotOk) {
    // Each side that has voted shows exactly one of its two marks; the marks of a side that has
    // not voted are left untouched.
    if (hasPlayerVoted) {
      ShowPanel(playerOk, playerVote);
      ShowPanel(playerNotOk, !playerVote);
    }
    if (hasPeerVoted) {
      ShowPanel(peerOk, peerVote);
      ShowPanel(peerNotOk, !peerVote);
    }
  };
  if (waitingForNextLevel) marks(levels->PlayerOk, levels->PlayerNotOk, levels->PeerOk, levels->PeerNotOk);
  if (waitingForRestart)
    marks(levels->PlayerRestartOk, levels->PlayerRestartNotOk, levels->PeerRestartOk,
          levels->PeerRestartNotOk);
}

void MultiplayerHandler::PeerDisconnected() {
  GlobalPopup::SimplePopupInstance(GetWorld(), "Connection Lost", "Other player has disconnected.");
  DisconnectFromGame(true);
}

void MultiplayerHandler::OnJoinedRoom(const std::string& otherPlayerName) {
  peerName = otherPlayerName;
}

void MultiplayerHandler::OnJoinRandomFailed() {
  // searchingForPeer is still set, so CheckReady starts the level when a second player enters the
  // new room.
  if (_rooms) _rooms->CreateRoom(currentLevel);
}

void MultiplayerHandler::OnPlayerEnteredRoom(const std::string& playerName) {
  // Stored now, shown later: CheckReady puts it in the label when the handshake completes.
  peerName = playerName;
}

void MultiplayerHandler::OnPlayerLeftRoom() {
  peerName.clear();
  PeerDisconnected();
}

void MultiplayerHandler::OnDisconnectedFromService() {
  engine::log::Warning("WARN : ! Photon disconnected. Trying to reconnect to server");
}

void MultiplayerHandler::OnJoinedLobby() {
  ShowPanel(connectingToServerPanel, false);
}
