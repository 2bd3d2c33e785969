#pragma once
// A print job on a page device: pages drawn one after another, each on the
// job's canvas in printer pixels. A job is opened by whoever owns the
// device (a PDF file, a printer) and is finished or abandoned by it.

#include <memory>
#include <string>

#include "platform/canvas.h"

namespace nuv {

class PrintJob {
public:
    virtual ~PrintJob() = default;
    // The current page; the job starts on its first page.
    virtual Canvas& canvas() = 0;
    virtual void new_page() = 0;
    // Names the document (a PDF's title); only before the first drawing.
    virtual void set_title(const std::string& /*title*/) {}
    // Ends the job: the output is complete only once this returned. Throws
    // UserError when the device could not finish it.
    virtual void finish() = 0;
};

}  // namespace nuv
