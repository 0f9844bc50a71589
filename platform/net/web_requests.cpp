/*
 * Answers GET requests from per-address queues, falling back to a default answer. Get chooses the
 * answer at the time of the call and hands it to the scheduler with the callback; OnPhase later
 * runs whatever is due.
 */
#include "platform/net/web_requests.h"

#include <utility>

namespace engine {

namespace {
WebResponse UnreachableHost() {
    WebResponse r;
    r.responseCode = 0;
    r.connectionError = "Cannot resolve destination host";
    return r;
}
}  // namespace

std::string WebResponse::error() const {
    switch (result()) {
        case WebRequestResult::ConnectionError: return connectionError;
        case WebRequestResult::ProtocolError: return "HTTP " + std::to_string(responseCode);
        default: return "";
    }
}

WebRequests::WebRequests(World& world) : scheduler_(world), default_(UnreachableHost()) {}

void WebRequests::Script(const std::string& url, WebResponse answer) { scripted_[url].push_back(std::move(answer)); }

void WebRequests::Get(const std::string& url, std::function<void(const WebResponse&)> done) {
    journal_.Record("Get", {url});
    WebResponse answer = default_;
    auto it = scripted_.find(url);
    // An address whose answers are used up keeps an empty queue in the map, so finding it is not
    // enough.
    if (it != scripted_.end() && !it->second.empty()) {
        answer = std::move(it->second.front());
        it->second.pop_front();
    }
    const double delay = answer.delaySeconds;
    // Scheduled even without a callback, so Pending() counts such requests too.
    scheduler_.After(delay, [answer = std::move(answer), done = std::move(done)] {
        if (done) done(answer);
    });
}

void WebRequests::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Input) scheduler_.RunDue();
}

}  // namespace engine
