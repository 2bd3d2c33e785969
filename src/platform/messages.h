#pragma once
// Non-fatal messages raised inside long computations ("Singular matrix.").

#include <string>
#include <vector>

namespace nuv {

class Messages {
public:
    virtual ~Messages() = default;
    virtual void message(const std::string& text) = 0;
};

// Keeps every message in order; the GUI shows each distinct text once when
// the command ends, tests read them back.
class RecordingMessages : public Messages {
public:
    void message(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> distinct() const;
    std::vector<std::string> texts;
};

// Drops every message.
class NullMessages : public Messages {
public:
    void message(const std::string&) override {}
};

}  // namespace nuv
