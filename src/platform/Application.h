#pragma once
#include <functional>
#include <string>

// Facts about the installed application and the platform's link opener.
class Application {
public:
    static constexpr const char* IDENTIFIER = "com.pocketholdem.game";
    // The store that hosts the game's page; the page is STORE_HOST + "/store/apps/details?id=" + IDENTIFIER.
    static constexpr const char* STORE_HOST = "https://play.google.com";

    static std::string StorePageUrl();
    // Opens an http or https address with the platform's link opener (never through a shell). Anything
    // else is refused with a log line. Returns whether the link was handed on.
    static bool OpenURL(const std::string& url);
    // Tests and tools record links instead of opening them; an empty function restores the platform.
    static void SetUrlOpener(std::function<bool(const std::string& url)> opener);
};
