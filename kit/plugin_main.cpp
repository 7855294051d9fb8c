/*
 * Checks each host message in PluginMain and hands it to Delivery::handle. Load and unload are
 * handled first. Load fills the global gConnection with the host app, folder and calendar services
 * and a new Plugin, and only then runs the plug-in's creation code; unload tears all of it down
 * again. Every other message needs a loaded plug-in and the same app that loaded it. Dispatch
 * messages take their callbacks from the plug-in's Dispatcher or from gConnection's tool and menu
 * tables, life-cycle messages run one stored callback, and each callback runs through runCallback,
 * which turns a throw into a host error report.
 */
#include "kit/plugin_main.h"

#include "host/application.h"
#include "host/sdk/plugin_message.h"
#include "kit/date.h"
#include "kit/date_p.h"
#include "kit/dispatcher.h"
#include "kit/kit_p.h"
#include "kit/paths_p.h"
#include "kit/plugin.h"

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hdi::core::internal {

// State shared by every message between load and unload: the host app, the Plugin and the tool,
// menu item and UI registrations; unload empties all of it.
Connection gConnection;

// Must be called only from inside a catch handler: the bare throw rethrows the exception being
// handled so its message can be appended, and with none active the program terminates. The outer
// try absorbs a failure while building or sending the text, which keeps the noexcept promise;
// without a host app nothing is reported.
void reportCurrentException(std::string_view where) noexcept {
    try {
        std::string text = "exception in " + std::string(where);
        try {
            throw;
        } catch (const std::exception& e) {
            text += ": ";
            text += e.what();
        } catch (...) {
            text += ": unknown exception";
        }
        if (host::Application* app = hostApp()) {
            app->reportError(std::move(text));
        }
    } catch (...) {
        // Out of memory while reporting: nothing more can be done without risking the host.
    }
}

// Reports anything the callback throws under `where`, the selector, so one failing handler does
// not stop the ones queued after it.
void runCallback(const Callback& callback, std::string_view where) noexcept {
    try {
        callback.execute();
    } catch (...) {
        reportCurrentException(where);
    }
}

/// The kit's side of each message: everything that reaches into the plug-in and dispatcher.
struct Delivery {
    // An empty pointer means the plug-in set no handler for that stage; the message still
    // succeeds.
    static void lifeCycle(const std::unique_ptr<Callback>& callback, std::string_view where) {
        if (callback) {
            runCallback(*callback, where);
        }
    }

    // The plug-in's destroy code runs while the Plugin and host app are still connected; only then
    // are the registrations dropped and the folder and calendar hooks reset to empty. A failed
    // load ends here too.
    static void unload() {
        kyn::destroyPlugin();
        gConnection.plugin.reset();
        gConnection.tools.clear();
        gConnection.menuItems.clear();
        gConnection.ui.clear();
        gConnection.app = nullptr;
        detail::setAppDataRoot({});
        detail::setTodayProvider({});
    }

    // The kit's folders and calendar follow the host that loaded it.
    static void connectHostServices(host::Application* app) {
        detail::setAppDataRoot(app->userDataFolder().string());
        // The lambda keeps the raw app pointer, so the provider must be replaced before that app
        // goes away, as unload does. Today is the host's start date plus its elapsed days, so day
        // 1 of a month with 10 days elapsed gives day 11; a start that is not a valid date falls
        // back to a fixed date.
        detail::setTodayProvider([app] {
            const host::CalendarDate start = app->startDate();
            const auto first = Date::fromYearMonthDay(start.year, start.month, start.day);
            const Date base = first ? *first : *Date::fromYearMonthDay(2026, 1, 1);
            return base + Duration::fromDays(static_cast<int>(app->daysElapsed()));
        });
    }

    // The connection and services are set before createPlugin so the plug-in's creation code can
    // already reach the host; if creation fails, everything is undone and the host gets kError.
    static int load(host::Application* app, host::sdk::PluginRef self) {
        gConnection.app = app;
        connectHostServices(app);
        gConnection.plugin = std::make_unique<Plugin>();
        gConnection.plugin->ref = self;
        if (!kyn::createPlugin(gConnection.plugin.get())) {
            unload();
            return host::sdk::kError;
        }
        return host::sdk::kNoError;
    }

    static int dispatch(Plugin& plugin, std::string_view selector,
                        const host::sdk::PluginMessage& message) {
        Dispatcher& d = plugin.events;
        std::vector<std::shared_ptr<const Callback>> toRun;
        // Most branches only collect shared pointers to callbacks, which run after the selection;
        // widget and annotate messages run at once.
        if (selector == host::sdk::kSelectorTimer) {
            if (auto it = d.scheduled.find(message.id); it != d.scheduled.end()) {
                // A scheduled callback fires once: it is moved out before its entry is erased, and
                // the moved pointer keeps it alive.
                toRun.push_back(std::move(it->second));
                d.scheduled.erase(it);
            }
        } else if (selector == host::sdk::kSelectorNotifier) {
            toRun = d.notifierCallbacks(static_cast<std::int32_t>(message.code));
        } else if (selector == host::sdk::kSelectorMessage) {
            // Every registration with the message's code runs, not just the first.
            for (const auto& [code, callback] : d.messages) {
                if (code == message.code) {
                    toRun.push_back(callback);
                }
            }
        } else if (selector == host::sdk::kSelectorButton) {
            for (const auto& [title, callback] : d.buttons) {
                if (title == message.app->clickedButton()) {
                    toRun.push_back(callback);
                }
            }
        } else if (selector == host::sdk::kSelectorKeyDown) {
            for (const auto& [id, entry] : d.keys) {
                if (entry.keyCode == message.code) {
                    toRun.push_back(entry.callback);
                }
            }
        } else if (selector == host::sdk::kSelectorTool) {
            const auto it = gConnection.tools.find(static_cast<std::uint16_t>(message.code));
            const std::uint64_t event = message.id;
            // Tool event numbers start at 1: event 1 runs callbacks[0] and event kToolEventCount
            // the last slot, while 0, a larger number or an empty slot runs nothing yet still
            // answers kNoError.
            if (it != gConnection.tools.end() && event >= 1 &&
                event <= host::sdk::kToolEventCount && it->second->callbacks[event - 1]) {
                toRun.push_back(it->second->callbacks[event - 1]);
            }
        } else if (selector == host::sdk::kSelectorMenuItem) {
            if (auto it = gConnection.menuItems.find(message.id);
                it != gConnection.menuItems.end() && it->second->callback) {
                toRun.push_back(it->second->callback);
            }
        } else if (selector == host::sdk::kSelectorWidget) {
            runUi(message.id, message.code);
        } else if (selector == host::sdk::kSelectorAnnotate) {
            // A copy keeps the annotator's state alive while its own callback runs.
            const Annotator annotator = d.annotator;
            if (annotator.isActive() && annotator.drawCallback() != nullptr) {
                runCallback(*annotator.drawCallback(), selector);
            }
        } else if (selector == host::sdk::kSelectorMenuUpdate) {
            if (plugin.menuUpdateCallback) {
                toRun.push_back(plugin.menuUpdateCallback);
            }
        } else {
            return host::sdk::kError;
        }
        // A message's handler reads the message through the dispatcher while it runs.
        const host::sdk::PluginMessage* outer = d.current;
        if (selector == host::sdk::kSelectorMessage) {
            d.current = &message;
        }
        // Copies taken first: a handler may change the registrations it is run from.
        for (const auto& callback : toRun) {
            runCallback(*callback, selector);
        }
        // Restored to the enclosing message, so a message dispatched from inside a handler leaves
        // d.current as the outer handler expects; other selectors never change it.
        d.current = outer;
        return host::sdk::kNoError;
    }

    static int handle(std::string_view caller, std::string_view selector,
                      host::sdk::PluginMessage& message) {
        // Load and unload come before the plug-in check, since load is what creates the plug-in;
        // an unload with nothing loaded still succeeds.
        if (caller == host::sdk::kCallerLifeCycle) {
            if (selector == host::sdk::kSelectorLoad) {
                return load(message.app, message.self);
            }
            if (selector == host::sdk::kSelectorUnload) {
                unload();
                return host::sdk::kNoError;
            }
        }
        Plugin* plugin = gConnection.plugin.get();
        // A message from an app other than the one that loaded the plug-in is refused.
        if (plugin == nullptr || message.app != gConnection.app) {
            return host::sdk::kError;
        }
        if (caller == host::sdk::kCallerDispatch) {
            return dispatch(*plugin, selector, message);
        }
        if (caller != host::sdk::kCallerLifeCycle) {
            return host::sdk::kError;
        }
        if (selector == host::sdk::kSelectorStartup) {
            lifeCycle(plugin->startupCallback, selector);
        } else if (selector == host::sdk::kSelectorPostStartup) {
            lifeCycle(plugin->postStartupCallback, selector);
        } else if (selector == host::sdk::kSelectorPreShutdown) {
            lifeCycle(plugin->preShutdownCallback, selector);
        } else if (selector == host::sdk::kSelectorShutdown) {
            lifeCycle(plugin->shutdownCallback, selector);
        } else {
            return host::sdk::kError;
        }
        return host::sdk::kNoError;
    }
};

} // namespace hdi::core::internal

extern "C" int PluginMain(const char* caller, const char* selector, void* message) {
    using hdi::core::internal::Delivery;
    // The C strings become string_views in handle, and a string_view cannot be built from a null
    // pointer, so nulls are refused first.
    if (caller == nullptr || selector == nullptr || message == nullptr) {
        return host::sdk::kError;
    }
    auto& msg = *static_cast<host::sdk::PluginMessage*>(message);
    if (msg.app == nullptr) {
        return host::sdk::kError;
    }
    try {
        return Delivery::handle(caller, selector, msg);
    } catch (...) {
        // The entry point is the plug-in boundary: report and answer an error instead.
        if (hdi::core::internal::hostApp() == nullptr) {
            try {
                msg.app->reportError(std::string("exception in ") + selector);
            } catch (...) {
            }
            return host::sdk::kError;
        }
        hdi::core::internal::reportCurrentException(selector);
        return host::sdk::kError;
    }
}
