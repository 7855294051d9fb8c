#pragma once

/// The module's one exported symbol: the host sends every message through it (see
/// host/sdk/plugin_message.h). It answers 0 on success and never lets an exception out.
extern "C" __attribute__((visibility("default"))) int
PluginMain(const char* caller, const char* selector, void* message);
