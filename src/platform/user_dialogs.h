#pragma once
// The standard dialogs a command may need: questions, messages, file names,
// colours and the printer set-up.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace nuv {

class UserDialogs {
public:
    virtual ~UserDialogs() = default;
    // Yes/No question; true for Yes.
    virtual bool ask_yes_no(const std::string& question) = 0;
    virtual void show_message(const std::string& text) = 0;
    // `filter` in the form "SectionModel|*.sec"; empty result when cancelled.
    virtual std::optional<std::string> open_file_name(const std::string& filter) = 0;
    virtual std::optional<std::string> save_file_name(const std::string& filter) = 0;
    // The same, with a file name already proposed in the dialog.
    virtual std::optional<std::string> save_file_name_as(const std::string& filter, const std::string& proposed_name) = 0;
    virtual std::optional<Color> choose_color(const Color& initial) = 0;
    // True when the user confirmed the printer set-up.
    virtual bool printer_setup() = 0;
    // Hands a written file to the desktop's program for its kind, when
    // there is one.
    virtual void show_document(const std::string& path) = 0;
};

// Answers from queues prepared by a test and records what was asked.
class ScriptedDialogs : public UserDialogs {
public:
    bool ask_yes_no(const std::string& question) override {
        questions.push_back(question);
        return pop(answers, true);
    }
    void show_message(const std::string& text) override { messages.push_back(text); }
    std::optional<std::string> open_file_name(const std::string& filter) override {
        filters.push_back(filter);
        return pop(file_names, std::optional<std::string>{});
    }
    std::optional<std::string> save_file_name(const std::string& filter) override {
        filters.push_back(filter);
        return pop(file_names, std::optional<std::string>{});
    }
    std::optional<std::string> save_file_name_as(const std::string& filter, const std::string& proposed_name) override {
        proposed_names.push_back(proposed_name);
        return save_file_name(filter);
    }
    std::optional<Color> choose_color(const Color&) override { return pop(colours, std::optional<Color>{}); }
    bool printer_setup() override { return pop(printer_answers, true); }
    void show_document(const std::string& path) override { documents.push_back(path); }

    std::deque<bool> answers;
    std::deque<std::optional<std::string>> file_names;
    std::deque<std::optional<Color>> colours;
    std::deque<bool> printer_answers;

    std::vector<std::string> questions;
    std::vector<std::string> messages;
    std::vector<std::string> filters;
    std::vector<std::string> proposed_names;
    std::vector<std::string> documents;

private:
    template <typename T>
    static T pop(std::deque<T>& queue, T fallback) {
        if (queue.empty()) return fallback;
        T value = queue.front();
        queue.pop_front();
        return value;
    }
};

}  // namespace nuv
