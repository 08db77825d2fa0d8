#pragma once
#include <memory>
#include <string>
#include "platform/Backend.h"

// The SDL backend for a mode. When the mode cannot start (no display, no renderer) it returns none and
// sets `error` to one plain sentence a player can act on; the technical detail goes to the log.
std::unique_ptr<Backend> CreateSdlBackend(EngineMode mode, std::string& error);
