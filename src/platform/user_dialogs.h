#pragma once
// The standard dialogs a command may need: questions, messages, file names,
// colours and the printer set-up.

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace nuv {

enum class SaveChoice { Save, Discard, Cancel };

class UserDialogs {
public:
    virtual ~UserDialogs() = default;
    // Yes/No question; true for Yes. Enter answers No unless `yes_by_default`
    // (for a question whose No loses work).
    virtual bool ask_yes_no(const std::string& question, bool yes_by_default = false) = 0;
    // A question about unsaved work with the buttons Save, Discard and Cancel.
    virtual SaveChoice ask_save_discard_cancel(const std::string& question) = 0;
    virtual void show_message(const std::string& text) = 0;
    // `filter` in the form "SectionModel|*.sec"; empty result when cancelled.
    virtual std::optional<std::string> open_file_name(const std::string& filter) = 0;
    virtual std::optional<std::string> save_file_name(const std::string& filter) = 0;
    // The same, with a file name already proposed in the dialog.
    virtual std::optional<std::string> save_file_name_as(const std::string& filter, const std::string& proposed_name) = 0;
    // A name to write to, new or existing, taken as chosen without a
    // question about replacing the file.
    virtual std::optional<std::string> any_file_name(const std::string& filter) = 0;
    virtual std::optional<Color> choose_color(const Color& initial) = 0;
    // The system's printer set-up, starting from `current`: the printer
    // chosen, or an empty name for PDF files; nothing when cancelled.
    virtual std::optional<std::string> printer_setup(const std::string& current) = 0;
    // Hands a written file to the desktop's program for its kind, when
    // there is one.
    virtual void show_document(const std::string& path) = 0;
};

// Answers from queues prepared by a test and records what was asked. As the
// real open dialog does, it takes only a name that exists: any other is
// recorded in `not_found` and the choice is cancelled.
class ScriptedDialogs : public UserDialogs {
public:
    bool ask_yes_no(const std::string& question, bool yes_by_default = false) override {
        questions.push_back(question);
        yes_defaults.push_back(yes_by_default);
        return pop(answers, true);
    }
    // Unscripted, it discards, as an unscripted Yes/No question says Yes.
    SaveChoice ask_save_discard_cancel(const std::string& question) override {
        questions.push_back(question);
        return pop(save_answers, SaveChoice::Discard);
    }
    void show_message(const std::string& text) override { messages.push_back(text); }
    std::optional<std::string> open_file_name(const std::string& filter) override {
        filters.push_back(filter);
        std::optional<std::string> name = pop(file_names, std::optional<std::string>{});
        if (name && !std::filesystem::exists(*name)) {
            not_found.push_back(*name);
            return std::nullopt;
        }
        return name;
    }
    std::optional<std::string> save_file_name(const std::string& filter) override {
        filters.push_back(filter);
        return pop(file_names, std::optional<std::string>{});
    }
    std::optional<std::string> any_file_name(const std::string& filter) override { return save_file_name(filter); }
    std::optional<std::string> save_file_name_as(const std::string& filter, const std::string& proposed_name) override {
        proposed_names.push_back(proposed_name);
        return save_file_name(filter);
    }
    std::optional<Color> choose_color(const Color&) override { return pop(colours, std::optional<Color>{}); }
    std::optional<std::string> printer_setup(const std::string& current) override {
        printers_offered.push_back(current);
        return pop(printer_answers, std::optional<std::string>{});
    }
    void show_document(const std::string& path) override { documents.push_back(path); }

    std::deque<bool> answers;
    std::deque<SaveChoice> save_answers;
    std::deque<std::optional<std::string>> file_names;
    std::deque<std::optional<Color>> colours;
    std::deque<std::optional<std::string>> printer_answers;

    std::vector<std::string> questions;
    std::vector<bool> yes_defaults;  // per Yes/No question
    std::vector<std::string> messages;
    std::vector<std::string> filters;
    std::vector<std::string> printers_offered;
    std::vector<std::string> proposed_names;
    std::vector<std::string> documents;
    std::vector<std::string> not_found;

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
