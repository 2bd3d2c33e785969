#pragma once
// The XTRACT section file: fixed global settings and placeholder materials,
// then the concrete outline, the steel polygons, the openings and the bars
// of the section, in millimetres ("N-mm").

#include <string>

#include "common/text_file.h"
#include "model/model.h"
#include "platform/user_dialogs.h"

namespace nuv {

// The save filter of the XTRACT export.
inline constexpr const char* kXtractFilter = "XTRACT_File|*.xpj";

// The lines of the file. Throws ExportRefused for a section without fibres
// and NonFiniteValue for a coordinate or size that is not a finite number.
TextLines xtract_file_lines(const Model& m);

// Writes the file atomically (CR LF line ends); throws as xtract_file_lines
// and FileError.
void write_xtract_file(const Model& m, const std::string& path);

// The tool-bar command: asks for a file name and writes the file; a
// cancelled dialog writes nothing. A section without fibres is refused
// before the dialog is shown.
void EXPORT_XTARCT_FILE(const Model& m, UserDialogs& dialogs);

}  // namespace nuv
