#pragma once
// The page's one entry into the core: every command the page may call, each declared once.

#include <span>
#include <string>
#include <string_view>

#include "web/core/PageCall.h"

namespace ferolka::web {

struct PageCommand {
    std::string_view Name;
    PageHandler Handle;
};

std::span<const PageCommand> PageCommands();

// Answers one request of the page:
//   {"command": NAME, "language": "cs" | "en", "decimal": "," | ".", "arguments": {...}}
// with {"ok": true, "result": {...}} or {"ok": false, "message": TEXT} (the message the desktop
// shows in its box, in the request's language). Messages a command shows and goes on after are
// in "messages".
std::string AnswerPageRequest(std::string_view request, const ProgressReport& progress);

} // namespace ferolka::web
