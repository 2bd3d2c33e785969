// The page device and the picture surface as a module of their own: nuvsec
// loads it (and with it Qt's libraries) only when a command writes PDF
// pages or a picture of pixels, so the commands that draw nothing start
// without them.

#include "pdf_module.h"

#include "ui/pdf_print_job.h"
#include "ui/qt_picture_surface.h"

extern "C" __attribute__((visibility("default"))) nuv::PrintJob* nuvsec_open_pdf_print_job(const char* path) {
    return nuv::open_pdf_print_job(path).release();
}

extern "C" __attribute__((visibility("default"))) nuv::PictureSurface* nuvsec_open_picture_surface(int width,
                                                                                                   int height) {
    return nuv::open_picture_surface(width, height).release();
}
