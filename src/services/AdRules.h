#pragma once

namespace qb {

// What the player's progress and purchases, and the remote configuration, say about advertisements.
struct AdRules {
  // Until the tutorial has got this far there are only rewarded advertisements.
  static bool AreAdsOpen();

  // By the remove-advertisements offer, or by a shop item that counts on the current stage.
  static bool IsBannerRemoved();
  static bool AreInterstitialsRemoved();
  // By the remove-advertisements offer alone.
  static bool AreRewardsFree();

  // Seconds between two interstitials.
  static int InterstitialCoolDown();
};

}  // namespace qb
