/*
 * Fills in the standard places from Qt's writable per-user locations; the autosave interval keeps
 * its default of two minutes.
 */
#include "ui/session_places.h"

#include <QStandardPaths>

namespace nuv {

SessionPlaces SessionPlaces::standard() {
    SessionPlaces places;
    places.data_folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    places.settings_file = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/nuv-section.ini";
    return places;
}

}  // namespace nuv
