#pragma once

#include "kit/callback.h"

#include <memory>
#include <string>
#include <string_view>

namespace hdi::core {

/// An HTTP GET request run in the background. The reply comes back on the user-interface
/// thread through one of the two callbacks, which may delete the request. Peer certificates
/// and host names are verified; the time a request takes and the size of its reply are
/// bounded (the host's HTTP settings). Destroying a request withdraws its callbacks.
class InternetGET {
public:
    /// An owned request for an http or https address; null for any other address or when no
    /// host is running. Nothing is sent before start().
    [[nodiscard]] static std::unique_ptr<InternetGET>
    create(std::string_view address, const Callback& success, const Callback& failure);
    ~InternetGET();
    InternetGET(const InternetGET&) = delete;
    InternetGET& operator=(const InternetGET&) = delete;

    /// Sends the request; false when it was started already.
    bool start();
    /// The reply body, once the success callback runs.
    [[nodiscard]] const std::string& responseBody() const noexcept;
    /// Why the request failed, once the failure callback runs. A host that cannot be reached
    /// gives a text containing "Internet appears to be offline.".
    [[nodiscard]] const std::string& errorText() const noexcept;

    struct State;

private:
    explicit InternetGET(std::shared_ptr<State> shared) noexcept;
    std::shared_ptr<State> state;
};

} // namespace hdi::core
