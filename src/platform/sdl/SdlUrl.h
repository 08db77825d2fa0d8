#pragma once
#include <string>

// The platform's link opener, from SDL: the browser on a phone, xdg-open or its kin on a desktop,
// started directly and never through a shell.
class SdlUrl {
public:
    // Whether the platform accepted the link.
    static bool Open(const std::string& url);
};
