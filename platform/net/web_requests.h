#pragma once
// The download stand-in: HTTP GET requests by address, answered from a script on the frame loop.
// Nothing leaves the machine.
//
//     auto& web = engine::WebRequests::Of(world);
//     web.Script("https://host/file", {.responseCode = 200, .text = "a\tb"});
//     web.Get("https://host/file", [](const engine::WebResponse& r) { ... });
//
// Rules:
//   - Every request is journalled as "Get(<url>)", in call order.
//   - A request takes the next scripted answer of its address (answers of one address are used in
//     the order scripted); an address with no answer left takes the default answer, which is a
//     connection error ("Cannot resolve destination host", status 0) until SetDefault changes it.
//   - The answer arrives on the main thread, in the Input phase of the first frame whose real time
//     is at least its delay after the request, never inside Get (a delay of 0 means next frame).
//   - An answer is a success when it carries no connection error and its status is 200 to 299;
//     anything else is a failure (WebResponse::result tells which kind). The body text is handed
//     on either way, as a real request would.
//   - A callback that throws is caught and logged ("[Exception] <what>"); the frame goes on.
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "platform/engine/world.h"
#include "platform/sdk/journal.h"
#include "platform/sdk/scheduler.h"

namespace engine {

enum class WebRequestResult { InProgress, Success, ConnectionError, ProtocolError };

// A scripted answer, and what the requester receives.
struct WebResponse {
    long responseCode = 200;
    std::string text;
    // A connection failure (no status): the error's text. Empty for an answer from the server.
    std::string connectionError;
    double delaySeconds = 0.1;  // real time from the request to its answer

    WebRequestResult result() const {
        if (!connectionError.empty()) return WebRequestResult::ConnectionError;
        return responseCode >= 200 && responseCode <= 299 ? WebRequestResult::Success
                                                          : WebRequestResult::ProtocolError;
    }
    bool succeeded() const { return result() == WebRequestResult::Success; }
    // The connection error's text, "HTTP <status>" for a protocol error, empty on success.
    std::string error() const;
};

class WebRequests final : public WorldSystem {
public:
    explicit WebRequests(World& world);
    static WebRequests& Of(World& world) { return world.System<WebRequests>(); }
    static WebRequests& Current() { return Of(World::Current()); }

    // ---- Requests ----
    void Get(const std::string& url, std::function<void(const WebResponse&)> done);

    // ---- Scripting ----
    void Script(const std::string& url, WebResponse answer);
    void SetDefault(WebResponse answer) { default_ = std::move(answer); }
    // Requests sent and not answered yet.
    size_t Pending() const { return scheduler_.Pending(); }
    const sdk::Journal& journal() const { return journal_; }
    sdk::Journal& journal() { return journal_; }

    void OnPhase(FramePhase phase) override;

private:
    sdk::CallbackScheduler scheduler_;
    sdk::Journal journal_;
    std::map<std::string, std::deque<WebResponse>> scripted_;
    WebResponse default_;
};

}  // namespace engine
