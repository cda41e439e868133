/*
 * Makes its object outlive scene loads, then hangs the ad manager under it.
 */
#include "ads/ApiBootstrap.h"

#include "ads/AdsManager.h"

namespace rb {

void ApiBootstrap::Awake() {
  GameObject::DontDestroyOnLoad(gameObject());
  if (preloadAds) AdsManager::Preload(&transform());
}

}  // namespace rb
