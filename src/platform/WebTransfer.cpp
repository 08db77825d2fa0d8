#include "platform/WebTransfer.h"

#include <curl/curl.h>

namespace {

constexpr long MAX_REDIRECTS = 3;
constexpr const char* USER_AGENT = "PocketHoldem/1.0";

// What the callbacks of one transfer share with it.
struct Received {
    size_t maxBytes;
    const std::atomic<bool>* stop;
    std::string body;
    bool tooLarge = false;
};

// The cap is checked on the bytes as they arrive (after decompression), so neither a lying
// Content-Length nor a compressed bomb can make the game hold more than the cap.
size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto& received = *static_cast<Received*>(user);
    const size_t bytes = size * count;
    if (bytes > received.maxBytes - received.body.size()) {
        received.tooLarge = true;
        return 0;
    }
    received.body.append(data, bytes);
    return bytes;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Received*>(user)->stop->load() ? 1 : 0;
}

void LimitProtocols(CURL* curl) {
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS));
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
}

void Configure(CURL* curl, const std::string& url, const Web::Limits& limits, Received& received, char* errorText) {
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    LimitProtocols(curl);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    // A declared length over the cap is refused before any of the body is read.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maxBytes));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Signals belong to the game thread; timeouts must not use them from the worker.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_USERAGENT, USER_AGENT);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &received);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &received);
}

// Empty when the request succeeded.
std::string Describe(CURLcode code, long status, const Received& received, const char* errorText) {
    if (received.tooLarge || code == CURLE_FILESIZE_EXCEEDED) return "response too large";
    if (code == CURLE_ABORTED_BY_CALLBACK && received.stop->load()) return "cancelled";
    if (code != CURLE_OK) return *errorText != '\0' ? errorText : curl_easy_strerror(code);
    if (status < 200 || status > 299) return "HTTP " + std::to_string(status);
    return {};
}

}  // namespace

WebResult WebTransfer::Fetch(const std::string& url, const Web::Limits& limits, const std::atomic<bool>& stop) {
    WebResult result;
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        result.error = "cannot start a web request";
        return result;
    }
    Received received{limits.maxBytes, &stop, {}, false};
    char errorText[CURL_ERROR_SIZE] = "";
    Configure(curl, url, limits, received, errorText);
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    curl_easy_cleanup(curl);
    result.error = Describe(code, result.status, received, errorText);
    result.ok = result.error.empty();
    // A transfer cut short leaves a partial body that nobody should mistake for the answer.
    if (code == CURLE_OK) result.body = std::move(received.body);
    return result;
}
