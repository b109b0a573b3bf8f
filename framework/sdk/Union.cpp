/*
 * Grants each reward offer straight away, whatever its placement; Init calls MyClient::Ready(0),
 * and the single instance is made on first use.
 */
#include "framework/sdk/Union.h"

#include "framework/client/MyClient.h"

namespace GF {

Union& Union::Instance()
{
    static Union instance;
    return instance;
}

void Union::Init() { MyClient::Ready(0); }

void Union::ShowRewardVideoAd(AdsType /*adsType*/, const std::function<void(bool)>& callback)
{
    if (callback) callback(true);
}

void Union::ShowFullAd() {}

}  // namespace GF
