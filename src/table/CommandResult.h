#pragma once
#include <string>
#include <utility>

// The engine's answer to a command: accepted, or refused with the reason, in which case nothing at the
// table changed.
class CommandResult {
public:
    static CommandResult Accepted() { return CommandResult(""); }
    static CommandResult Refused(std::string reason) { return CommandResult(std::move(reason)); }

    bool IsAccepted() const { return reason_.empty(); }
    explicit operator bool() const { return IsAccepted(); }
    // Empty when accepted.
    const std::string& Reason() const { return reason_; }

private:
    explicit CommandResult(std::string reason) : reason_(std::move(reason)) {}
    std::string reason_;
};
