#pragma once

#include "framework/sdk/AdsType.h"

#include <functional>

namespace GF {

// Front for reward offers. In this game every offer succeeds at once and nothing is shown:
// the callback runs with true before ShowRewardVideoAd returns, so a caller sees its reward
// granted as soon as the call is over.
class Union {
public:
    static Union& Instance();

    // Lets start-up go on (the client calls it once from its start routine).
    void Init();
    // Calls callback(true) inside the call; nothing without a callback.
    void ShowRewardVideoAd(AdsType adsType, const std::function<void(bool)>& callback);
    // Interstitials are not shown.
    void ShowFullAd();

private:
    Union() = default;
};

}  // namespace GF
