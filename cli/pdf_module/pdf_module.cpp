// The page device as a module of its own: nuvsec loads it (and with it
// Qt's libraries) only when a command writes PDF pages, so the commands
// that draw nothing start without them.

#include "pdf_module.h"

#include "ui/pdf_print_job.h"

extern "C" __attribute__((visibility("default"))) nuv::PrintJob* nuvsec_open_pdf_print_job(const char* path) {
    return nuv::open_pdf_print_job(path).release();
}
