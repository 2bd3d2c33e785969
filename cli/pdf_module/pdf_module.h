#pragma once
// The entry point of nuvsec's PDF module: opens a print job writing the
// PDF file at path (owned by the caller, deleted through PrintJob); throws
// UserError as open_pdf_print_job does.

#include "platform/print_job.h"

// The module's file name, looked for next to nuvsec and in the library
// folder of an installation (../lib/nuvsec/ from nuvsec's folder).
inline constexpr const char* kPdfModuleFile = "libnuvsec_pdf.so";
inline constexpr const char* kPdfModuleEntry = "nuvsec_open_pdf_print_job";

extern "C" nuv::PrintJob* nuvsec_open_pdf_print_job(const char* path);
