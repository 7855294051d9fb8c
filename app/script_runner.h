#pragma once

#include "app/script_line.h"

#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class Session;

/// One script command: how it is written, and what it does. run reads its words from the
/// reader and returns false after recording why in the reader (WordReader::fail). A command
/// that runs while the plug-in is stopped (setting up the host before it starts) does not
/// make a script start the plug-in first.
struct Command {
    std::string usage;
    std::function<bool(Session&, WordReader&)> run;
    bool whileStopped = false;
};

/// The commands of the script language by their first word.
class CommandTable {
public:
    void add(std::string name, Command command);
    [[nodiscard]] const Command* find(std::string_view name) const;
    /// Every command's usage line, in name order.
    [[nodiscard]] std::vector<std::string> usages() const;
    /// The second words of the commands named by two words that start with first ("alert",
    /// "art", ... for "expect"), in name order.
    [[nodiscard]] std::vector<std::string> secondWords(std::string_view first) const;

private:
    std::map<std::string, Command, std::less<>> commands;
};

/// The whole language: every group of commands registered once.
[[nodiscard]] CommandTable standardCommands();

// Groups of commands, each defined in its own file.
void addSessionCommands(CommandTable& table);    // app/session_commands.cpp
void addMenuCommands(CommandTable& table);       // app/menu_commands.cpp
void addDocumentCommands(CommandTable& table);   // app/document_commands.cpp
void addDocumentChecks(CommandTable& table);     // app/document_checks.cpp
void addZoneCommands(CommandTable& table);       // app/zone_commands.cpp
void addToolCommands(CommandTable& table);       // app/tool_commands.cpp
void addProjectionCommands(CommandTable& table); // app/projection_commands.cpp
void addActionCommands(CommandTable& table);     // app/action_commands.cpp
void addWidgetCommands(CommandTable& table);     // app/widget_commands.cpp
void addStyleCommands(CommandTable& table);      // app/style_commands.cpp
void addSolidsCommands(CommandTable& table);     // app/solids_commands.cpp
void addObjectCommands(CommandTable& table);     // app/object_commands.cpp
void addClipboardCommands(CommandTable& table);  // app/clipboard_commands.cpp

/// Runs a script line by line. On the first line that cannot be read or whose command fails,
/// writes "<scriptName>:<line>: <message>" to err and returns 1; returns 0 when every line ran.
/// While the session's start is pending, the first command that needs the plug-in starts it, or
/// the end of the script when none does; alerts the start shows are named with its last line.
int runScript(std::istream& in, std::string_view scriptName, Session& session,
              const CommandTable& table, std::ostream& err);

} // namespace app
