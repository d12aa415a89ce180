/*
 * Hands requests to the current WebClient, a GET without a body and a POST with the form as
 * encoded text.
 */
#include "engine/net/Web.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "engine/net/WebClient.h"

namespace tarnhill {

float WebRequest::Progress() const {
    // Covers an answer that succeeded without giving its size, which would read as 0 below.
    if (Succeeded()) return 1;
    // 50 of 200 bytes give 0.25, and a body longer than announced stays at 1.
    return expectedBytes == 0 ? 0 : std::min(static_cast<float>(body.size()) / static_cast<float>(expectedBytes), 1.f);
}

namespace Web {

std::shared_ptr<WebRequest> Get(const std::string& url, WebLimits limits) {
    return WebClient::Current().Start(url, std::nullopt, limits);
}

std::shared_ptr<WebRequest> Post(const std::string& url, const Form& form, WebLimits limits) {
    std::vector<std::string> fields;
    // Encoding keeps a `&` or `=` inside a value from splitting the field: "1&2" becomes "1%262".
    for (const auto& [name, value] : form) fields.push_back(UrlEncode(name) + "=" + UrlEncode(value));
    return WebClient::Current().Start(url, Join(fields, "&"), limits);
}

bool IsWebAddress(std::string_view url) {
    const std::string start = ToLower(url.substr(0, 8));
    return start.starts_with("http://") || start == "https://";
}

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    // Unsigned, because std::isalnum isn't defined for negative values.
    for (const unsigned char byte : text) {
        const bool isPlain = std::isalnum(byte) || byte == '-' || byte == '.' || byte == '_' || byte == '~';
        encoded += isPlain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

const std::string& ServerAddress() { return WebClient::Current().ServerAddress(); }

void SetBundledServer(LocalServer server) { WebClient::Current().SetBundledServer(std::move(server)); }

}  // namespace Web
}  // namespace tarnhill
