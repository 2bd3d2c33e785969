/*
 * Keeps no list in memory: each change reads the stored list, alters it and writes it back whole.
 */
#include "ui/recent_sections.h"

#include <QFileInfo>
#include <QSettings>
#include <QStringList>

#include "common/recent_list.h"

namespace nuv {

namespace {
const QString kKey = "RecentSections";

std::string absolute(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString();
}
}  // namespace

std::vector<std::string> RecentSections::paths() const {
    const QSettings settings(settings_file_, QSettings::IniFormat);
    std::vector<std::string> paths;
    // A missing file or key gives an empty list.
    for (const QString& path : settings.value(kKey).toStringList()) paths.push_back(path.toStdString());
    return paths;
}

// Made absolute so that an entry does not depend on the working directory.
void RecentSections::add(const std::string& path) { store(with_recent(paths(), absolute(path))); }

// The path is compared as given, so pass it as paths() returned it.
void RecentSections::remove(const std::string& path) { store(without_recent(paths(), path)); }

void RecentSections::store(const std::vector<std::string>& paths) {
    QStringList list;
    for (const std::string& path : paths) list << QString::fromStdString(path);
    QSettings settings(settings_file_, QSettings::IniFormat);
    settings.setValue(kKey, list);
}

}  // namespace nuv
