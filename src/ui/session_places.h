#pragma once
// Where the desktop program keeps what outlives a run: the recovery file of
// unsaved work and the recent sections, and how often it keeps that work.
// Tests point them at a folder of their own.

#include <QString>

namespace nuv {

struct SessionPlaces {
    QString data_folder;    // holds the recovery file
    QString settings_file;  // an INI file holding the recent sections
    int autosave_ms = 2 * 60 * 1000;

    // The user's data and configuration folders of the application.
    static SessionPlaces standard();
    // Empty when the system gives no data folder: nothing is kept then.
    QString recovery_file() const { return data_folder.isEmpty() ? QString() : data_folder + "/recovery.sec"; }
};

}  // namespace nuv
