/*
 * Starts the command line program and hands run_cli two openers, one for PDF jobs and one for
 * pictures. With NUV_PDF_OUTPUT defined, the openers fetch their entry from a shared library;
 * without it both stay empty. The entries return raw pointers, which are put in a unique_ptr at
 * once.
 */
#include <dlfcn.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli.h"
#ifdef NUV_PDF_OUTPUT
#include "pdf_module/pdf_module.h"
#endif

namespace {

#ifdef NUV_PDF_OUTPUT
// The folder nuvsec runs from, whatever the current folder or the path it
// was started by.
std::filesystem::path program_folder() {
    std::error_code error;
    // On Linux this link leads to the running executable. The overload with an error_code gives an
    // empty path on failure instead of throwing.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path();
}

// Loads the drawing module once, the first time a command writes PDF
// pages or pixels, and finds one of its entries.
void* module_entry(const char* name) {
    // The initialiser runs once, even when threads arrive together. If it throws, the static stays
    // unset and the next call searches again.
    static void* const module = [] {
        const std::filesystem::path folder = program_folder();
        std::string errors;
        for (const std::filesystem::path& file :
             {folder / kPdfModuleFile, folder / ".." / "lib" / "nuvsec" / kPdfModuleFile}) {
            // RTLD_NOW resolves the module's functions while loading, so a missing one shows up
            // here and not in the middle of a drawing.
            if (void* loaded = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) return loaded;
            // dlerror gives the latest failure and clears it, so it is read before the next
            // dlopen.
            errors += std::string("\n  ") + dlerror();
        }
        throw nuv::UserError("PDF output and PNG or bitmap pictures need the module " + std::string(kPdfModuleFile) +
                             " next to nuvsec, which could not be loaded:" + errors);
    }();
    if (void* symbol = dlsym(module, name)) return symbol;
    throw nuv::UserError(std::string("The module ") + kPdfModuleFile + " has no entry " + name + ".");
}
#endif

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    nuv::cli::PdfJobOpener open_pdf;
    nuv::PictureSurfaceOpener open_picture;
#ifdef NUV_PDF_OUTPUT
    open_pdf = [](const std::string& path) {
        // decltype takes the entry's type from its declaration, so the cast follows the header
        // without linking to the function.
        const auto open = reinterpret_cast<decltype(&nuvsec_open_pdf_print_job)>(module_entry(kPdfModuleEntry));
        return std::unique_ptr<nuv::PrintJob>(open(path.c_str()));
    };
    open_picture = [](int width, int height) {
        const auto open = reinterpret_cast<decltype(&nuvsec_open_picture_surface)>(module_entry(kPictureModuleEntry));
        return std::unique_ptr<nuv::PictureSurface>(open(width, height));
    };
#endif
    return nuv::cli::run_cli(args, std::cout, std::cerr, open_pdf, open_picture);
}
