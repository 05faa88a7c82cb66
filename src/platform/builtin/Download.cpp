#include "platform/builtin/Download.h"

#include <filesystem>
#include <memory>

#include <curl/curl.h>

namespace drovana {
namespace {

constexpr long kMostRedirects = 3;

std::size_t keepWithinLimit(char* data, std::size_t /*one*/, std::size_t size, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + size > Download::kSizeLimit) return 0;
    body.append(data, size);
    return size;
}

// Opening a pipe or a device could wait for ever, out of reach of the time-out.
bool isReadableInTime(const std::string& address) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    if (!url || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return true;
    char* scheme = nullptr;
    char* path = nullptr;
    curl_url_get(url.get(), CURLUPART_SCHEME, &scheme, 0);
    curl_url_get(url.get(), CURLUPART_PATH, &path, CURLU_URLDECODE);
    std::error_code error;
    const bool isFile = scheme && std::string_view(scheme) == "file";
    const bool isReadable = !isFile || (path && std::filesystem::is_regular_file(path, error));
    curl_free(scheme);
    curl_free(path);
    return isReadable;
}

int abortWhenStopped(void* token, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::stop_token*>(token)->stop_requested() ? 1 : 0;
}

Download::Result transfer(std::stop_token stop, const std::string& address, long timeout) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = handle.get();
    if (!curl) return {.error = "no transfer could be started"};

    if (!isReadableInTime(address)) return {.error = "the address is not that of a regular file"};
    Download::Result result;
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR,
                     address.starts_with("https") ? "https" : "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeout);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, keepWithinLimit);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &result.body);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortWhenStopped);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stop);

    const CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK) {
        result.error = code == CURLE_WRITE_ERROR ? "the answer is too large" : curl_easy_strerror(code);
    }
    curl_off_t retryAfter = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.httpStatus);
    curl_easy_getinfo(curl, CURLINFO_RETRY_AFTER, &retryAfter);
    result.retryAfter = retryAfter;
    return result;
}

} // namespace

Download::Download(const std::string& address, std::chrono::milliseconds timeout) {
    std::packaged_task task(transfer);
    result = task.get_future();
    worker = std::jthread(std::move(task), address, timeout.count());
}

Download::~Download() {
    worker.request_stop();
    if (!result.valid() || endsWithin({})) return; // the worker is done, and joins at once
    worker.detach();
}

bool Download::endsWithin(std::chrono::milliseconds patience) const {
    return result.wait_for(patience) == std::future_status::ready;
}

} // namespace drovana
