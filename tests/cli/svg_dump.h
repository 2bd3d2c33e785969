#pragma once
// An SVG picture as a real XML parser reads it (dump_svg.py over Python's
// xml.etree): its size, its texts and the box of the lines of each colour.

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "exchange/python_runner.h"

namespace nuv::test {

struct SvgDump {
    int width = 0, height = 0;
    std::vector<std::string> texts;
    struct Lines {
        int count = 0;
        double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    };
    std::map<std::string, Lines> strokes;  // by colour, "#rrggbb"

    bool has_text(const std::string& text) const {
        for (const std::string& t : texts)
            if (t == text) return true;
        return false;
    }
};

inline SvgDump read_svg(const std::string& path) {
    const std::string out = run_python(read_bytes(std::string(NUV_TEST_DATA_DIR) + "/dump_svg.py"), {path});
    SvgDump dump;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        if (kind == "size") {
            fields >> dump.width >> dump.height;
        } else if (kind == "text") {
            dump.texts.push_back(line.substr(5));
        } else if (kind == "stroke") {
            std::string colour;
            SvgDump::Lines l;
            fields >> colour >> l.count >> l.xmin >> l.ymin >> l.xmax >> l.ymax;
            dump.strokes[colour] = l;
        }
    }
    return dump;
}

}  // namespace nuv::test
