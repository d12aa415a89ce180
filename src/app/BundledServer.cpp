/*
 * Answers web requests in-process. The handler that InstallBundledServer sets strips the query and
 * turns "%20" into spaces, so that the clock, the feedback form and the files are matched on the
 * bare path. A path that is neither of the two fixed addresses is looked up under
 * BundledServerFolder(), and failures come back as status codes.
 */
#include "app/BundledServer.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Assets.h"
#include "engine/core/Calendar.h"
#include "engine/core/Strings.h"
#include "engine/net/Web.h"
#include "engine/storage/Files.h"

namespace tarnhill {
namespace {

Web::LocalAnswer TellTime() {
    const DateTime::Parts now = Calendar::UtcNow().Split();
    Json answer;
    answer.Set("currentDateTime",
               fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}+00:00", now.year, now.month, now.day, now.hour, now.minute));
    return {200, answer.Dump()};
}

Web::LocalAnswer KeepFeedback(const std::string& form) {
    // An empty form is refused with 400 and writes nothing; 500 means that the append failed. The
    // added newline separates one form from the next.
    if (form.empty()) return {400};
    return Files::Append(Files::DataPath("feedback.txt"), form + "\n") ? Web::LocalAnswer{200, "Thank you"}
                                                                       : Web::LocalAnswer{500};
}

Web::LocalAnswer ServeFile(const std::string& path) {
    // The slash is tested first, because substr(1) throws on an empty path.
    const bool isPlain = path.starts_with('/') && std::ranges::all_of(Split(path.substr(1), '/'), Files::IsPlainName);
    std::optional<std::string> bytes = isPlain ? Files::Read(BundledServerFolder() + path) : std::nullopt;
    return bytes ? Web::LocalAnswer{200, std::move(*bytes)} : Web::LocalAnswer{404};
}

}  // namespace

std::string BundledServerFolder() {
    std::error_code ignored;
    const std::string built = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "server";
    return Files::Exists(built) ? built : Assets::InstallRoot() + "/server";
}

void InstallBundledServer() {
    Web::SetBundledServer([](const std::string& target, const std::string& posted) {
        const std::string path = ReplaceAll(target.substr(0, target.find('?')), "%20", " ");
        if (path == "/api/json/est/now") return TellTime();
        if (path == "/feedback/submit") return KeepFeedback(posted);
        return ServeFile(path);
    });
}

}  // namespace tarnhill
