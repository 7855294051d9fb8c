#pragma once

#include "host/sdk/plugin_message.h"
#include "host/sdk/suite.h"

#include <string_view>

namespace host::sdk {

/// "AI Transform Again Suite": the plug-in claims the host's next Transform Again; the host then
/// sends the plug-in its Transform Again message.
class TransformAgainSuite : public Suite {
public:
    static constexpr std::string_view kName = "AI Transform Again Suite";
    static constexpr int kVersion = 4;

    virtual void setTransformAgain(PluginRef plugin) = 0;
};

} // namespace host::sdk
