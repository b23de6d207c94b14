/*
 * Keeps the rating prompt's counters in the settings store. At start it reads the earlier answer,
 * compares the stored version with the running one, counts the run and decides whether the prompt
 * is due; that order matters, since each step uses what the one before left in the members. The
 * button handlers later record the answer and save it.
 */
#include "shell/rate_us_popup_manager.h"

#include "engine/core/log.h"
#include "engine/platform/settings_store.h"
#include "shell/store_page.h"

// The store and the version must be set before this runs.
void RateUsPopupManager::OnStart() {
  if (!settings) {
    engine::log::Warning("RateUsPopupManager has no settings store; runs are not counted");
    return;
  }
  ReadRating();
  engine::log::Info("Application Version : " + applicationVersion);
  // Leaving without a save loses nothing: this happens only with an answer already stored for the
  // same version, and then no setting was changed.
  if (!TrackVersion()) return;
  CountRun();
  // With a new store, run 1 is not due, run 2 is and moves the threshold to 12, and run 12 moves
  // it to 22.
  if (runCount == 2 || runCount >= askAfterCount) {
    _promptDue = true;
    PutOffPrompt();
  }
  Save();
}

void RateUsPopupManager::ReadRating() {
  ratedAlready = false;
  if (!settings->HasKey(kGameRatedAlreadyKey))
    settings->SetInt(kGameRatedAlreadyKey, 0);
  else if (settings->GetInt(kGameRatedAlreadyKey) > 0)
    ratedAlready = true;
}

bool RateUsPopupManager::TrackVersion() {
  if (!settings->HasKey(kLastRunApplicationVersionKey)) {
    settings->SetString(kLastRunApplicationVersionKey, applicationVersion);
    ratedAlready = false;
    return true;
  }
  if (settings->GetString(kLastRunApplicationVersionKey) != applicationVersion) {
    settings->SetInt(kGameRatedAlreadyKey, 0);
    // runCount still holds its initial 1 here, and CountRun then raises the stored value to 2.
    // Counting first would carry the old version's total over.
    settings->SetInt(kGameStartCountKey, runCount);
    ratedAlready = false;
    settings->SetString(kLastRunApplicationVersionKey, applicationVersion);
  }
  return !ratedAlready;
}

void RateUsPopupManager::CountRun() {
  if (settings->HasKey(kGameStartCountKey)) {
    runCount = settings->GetInt(kGameStartCountKey) + 1;
    askAfterCount = settings->GetInt(kAskRateAfterRunCountKey);
    settings->SetInt(kGameStartCountKey, runCount);
  } else {
    settings->SetInt(kGameStartCountKey, runCount);
    settings->SetInt(kAskRateAfterRunCountKey, askAfterCount);
  }
}

void RateUsPopupManager::PutOffPrompt() {
  settings->SetInt(kAskRateAfterRunCountKey, runCount + kRunsBetweenPrompts);
}

void RateUsPopupManager::RateButtonClicked() {
  if (settings) {
    settings->SetInt(kGameRatedAlreadyKey, 1);
    Save();
  }
  HidePrompt();
  if (settings) OpenStorePage(*settings);
}

void RateUsPopupManager::AskLaterButtonClicked() {
  if (settings) {
    PutOffPrompt();
    Save();
  }
  HidePrompt();
}

void RateUsPopupManager::DontLikeButtonClicked() {
  if (settings) {
    // Declining stores the same mark as rating, so both silence the prompt until the version
    // changes.
    settings->SetInt(kGameRatedAlreadyKey, 1);
    Save();
  }
  HidePrompt();
}

void RateUsPopupManager::HidePrompt() {
  if (engine::WorldObject* prompt = ratePopupPanelGo.Get()) prompt->SetActive(false);
}

void RateUsPopupManager::Save() {
  if (engine::FileResult result = settings->Save(); !result)
    engine::log::Warning("The rate prompt's counts were not saved: {}", result.error);
}
