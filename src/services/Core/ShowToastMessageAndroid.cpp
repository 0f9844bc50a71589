#include "src/services/Core/ShowToastMessageAndroid.h"

#include "platform/sdk/sdk.h"

void ShowToastMessageAndroid::ShowMessage(const std::string& text) {
    auto& toasts = sdk::ToastSdk::Get();
    const sdk::ToastSdk::Activity* activity = toasts.CurrentActivity();
    if (!activity) return;  // not on Android: there is nowhere to show it
    toasts.Show(toasts.MakeText(*activity, text, sdk::ToastSdk::LENGTH_SHORT));
}
