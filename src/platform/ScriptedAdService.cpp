#include "platform/ScriptedAdService.h"

void ScriptedAdService::ShowInterstitial() {
    ++interstitialsShown;
    showing = true;
    if (closeAtOnce) CloseInterstitial();
}

void ScriptedAdService::ShowRewarded() {
    ++rewardedShown;
    showing = true;
    if (closeAtOnce) CloseRewarded(earnReward);
}

void ScriptedAdService::Tick(float) {
    if (closeInterstitialDue_) {
        closeInterstitialDue_ = false;
        showing = false;
        RaiseInterstitialClosed();
    }
    if (closeRewardedDue_) {
        closeRewardedDue_ = false;
        showing = false;
        if (earned_) RaiseRewardedCompleted();
        else RaiseRewardedFailed();
    }
}
