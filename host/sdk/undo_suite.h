#pragma once

#include "host/sdk/suite.h"

#include <string_view>

namespace host::sdk {

/// The undo context kind of a silent change: it joins the current step instead of adding one.
inline constexpr int kSilentUndoContext = 1;

/// "AI Undo Suite": labels the current undo step. Within one step the last call wins.
class UndoSuite : public Suite {
public:
    static constexpr std::string_view kName = "AI Undo Suite";
    static constexpr int kVersion = 9;

    /// Undo and redo texts as UTF-8, e.g. "Undo Kyn Move" and "Redo Kyn Move".
    virtual void setUndoText(std::string_view undoText, std::string_view redoText) = 0;
    /// Context kind of the current change; kSilentUndoContext adds no undo step of its own.
    virtual void setUndoContextKind(int kind) = 0;
};

} // namespace host::sdk
