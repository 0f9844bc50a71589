#pragma once
// A short on-screen message through the Android platform (a toast). Outside Android nothing shows.
#include <string>

class ShowToastMessageAndroid {
public:
    // Takes the current activity, makes a toast of the text with the platform's short length and
    // shows it.
    static void ShowMessage(const std::string& text);
};
