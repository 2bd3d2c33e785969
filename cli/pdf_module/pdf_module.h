#pragma once
// The entry points of nuvsec's drawing module: a print job writing the PDF
// file at path, and a picture surface of width x height pixels (both owned
// by the caller and deleted through their interfaces); they throw UserError
// as open_pdf_print_job does.

#include "platform/picture_surface.h"
#include "platform/print_job.h"

// The module's file name, looked for next to nuvsec and in the library
// folder of an installation (../lib/nuvsec/ from nuvsec's folder).
inline constexpr const char* kPdfModuleFile = "libnuvsec_pdf.so";
inline constexpr const char* kPdfModuleEntry = "nuvsec_open_pdf_print_job";
inline constexpr const char* kPictureModuleEntry = "nuvsec_open_picture_surface";

extern "C" nuv::PrintJob* nuvsec_open_pdf_print_job(const char* path);
extern "C" nuv::PictureSurface* nuvsec_open_picture_surface(int width, int height);
