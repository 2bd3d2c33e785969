#include <iostream>
#include <string>
#include <vector>

#include "cli.h"
#ifdef NUV_PDF_OUTPUT
#include "ui/pdf_print_job.h"
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    nuv::cli::PdfJobOpener open_pdf;
#ifdef NUV_PDF_OUTPUT
    open_pdf = [](const std::string& path) { return nuv::open_pdf_print_job(path); };
#endif
    return nuv::cli::run_cli(args, std::cout, std::cerr, open_pdf);
}
