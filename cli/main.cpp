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
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path();
}

using OpenPdf = nuv::PrintJob* (*)(const char*);

// Loads the PDF module once, the first time a command writes PDF.
OpenPdf pdf_module_entry() {
    static const OpenPdf entry = [] {
        const std::filesystem::path folder = program_folder();
        std::string errors;
        for (const std::filesystem::path& file :
             {folder / kPdfModuleFile, folder / ".." / "lib" / "nuvsec" / kPdfModuleFile}) {
            void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!module) {
                errors += std::string("\n  ") + dlerror();
                continue;
            }
            if (void* symbol = dlsym(module, kPdfModuleEntry)) return reinterpret_cast<OpenPdf>(symbol);
            errors += std::string("\n  ") + file.string() + ": no entry " + kPdfModuleEntry;
        }
        throw nuv::UserError("PDF output needs the module " + std::string(kPdfModuleFile) +
                             " next to nuvsec, which could not be loaded:" + errors);
    }();
    return entry;
}
#endif

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    nuv::cli::PdfJobOpener open_pdf;
#ifdef NUV_PDF_OUTPUT
    open_pdf = [](const std::string& path) { return std::unique_ptr<nuv::PrintJob>(pdf_module_entry()(path.c_str())); };
#endif
    return nuv::cli::run_cli(args, std::cout, std::cerr, open_pdf);
}
