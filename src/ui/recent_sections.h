#pragma once
// The "Recent Sections" list kept in a settings file, read afresh each time
// so that two running programs see each other's files.

#include <QString>
#include <string>
#include <vector>

namespace nuv {

class RecentSections {
public:
    explicit RecentSections(QString settings_file) : settings_file_(std::move(settings_file)) {}

    std::vector<std::string> paths() const;
    // `path` is stored as an absolute name, newest first.
    void add(const std::string& path);
    void remove(const std::string& path);

private:
    void store(const std::vector<std::string>& paths);

    QString settings_file_;
};

}  // namespace nuv
