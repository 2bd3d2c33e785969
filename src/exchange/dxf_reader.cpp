#include "exchange/dxf_reader.h"

#include <utility>

#include "common/parse.h"
#include "exchange/dxf_entities.h"
#include "exchange/dxf_writer.h"
#include "model/properties.h"
#include "model/rebar_tools.h"

namespace nuv {

namespace {

void read_polygons(const TextLines& lines, const std::string& layer, std::vector<TPOLYSHAPE>& polygons, int& count) {
    const std::vector<int> starts = dxf_polyline_starts(lines, layer);
    count = static_cast<int>(starts.size());
    polygons.assign(starts.size() + 1, TPOLYSHAPE{});
    for (int p = 1; p <= count; ++p) polygons[p] = read_dxf_polyline(lines, starts[p - 1]);
}

// The last non-blank pair must be group code 0 with "EOF".
void require_eof(const TextLines& lines) {
    int last = static_cast<int>(lines.size()) - 1;
    while (last >= 0 && trim(lines[last]).empty()) --last;
    if (last < 1 || last % 2 == 0 || trim(lines[last]) != "EOF" || trim(lines[last - 1]) != "0")
        throw DxfTruncated("The DXF file is truncated: it does not end with its EOF marker.");
}

}  // namespace

void GET_CONC_POLY_INFO_DXF(Model& m, const TextLines& TEXT_LIST) {
    const std::vector<int> starts = dxf_polyline_starts(TEXT_LIST, "POLY");
    if (starts.empty()) {
        resize_polygon(m.CONC_POLY, 0);
        return;
    }
    m.CONC_POLY = read_dxf_polyline(TEXT_LIST, starts.back());
    const PolygonAreaMoments moments = polygon_area_moments(m.CONC_POLY);
    m.CONC_POLY.CX = moments.cx;
    m.CONC_POLY.CY = moments.cy;
}

void GET_REBAR_POLY_INFO_DXF(Model& m, const TextLines& TEXT_LIST) {
    read_polygons(TEXT_LIST, "REBARLINE", m.REBAR_POLY, m.NREBARPOLY);
}

void GET_STEEL_POLY_INFO_DXF(Model& m, const TextLines& TEXT_LIST) {
    read_polygons(TEXT_LIST, "STEEL", m.STEEL_SEC, m.NSTEELSEC);
}

void GET_OPEN_POLY_INFO_DXF(Model& m, const TextLines& TEXT_LIST) {
    read_polygons(TEXT_LIST, "OPENING", m.OPEN_SEC, m.NOPENING);
}

void GET_REBAR_INFO_DXF(Model& m, const TextLines& TEXT_LIST) {
    const std::vector<int> starts = dxf_circle_starts(TEXT_LIST);
    m.NBAR = static_cast<int>(starts.size());
    m.BAR.assign(starts.size() + 1, TBAR{});
    for (int b = 1; b <= m.NBAR; ++b) m.BAR[b] = read_dxf_circle(TEXT_LIST, starts[b - 1]);
}

void IMPORT_DXF(Model& m, const TextLines& TEXT_LIST) {
    require_eof(TEXT_LIST);
    Model scratch = m;
    CLEAR_MODEL(scratch);
    GET_CONC_POLY_INFO_DXF(scratch, TEXT_LIST);
    GET_REBAR_POLY_INFO_DXF(scratch, TEXT_LIST);
    GET_STEEL_POLY_INFO_DXF(scratch, TEXT_LIST);
    GET_OPEN_POLY_INFO_DXF(scratch, TEXT_LIST);
    GET_REBAR_INFO_DXF(scratch, TEXT_LIST);
    REMOVE_REP_REBAR(scratch);
    CALC_POLY_CENTER_POINT(scratch);
    m = std::move(scratch);
}

void import_dxf_file(Model& m, const std::string& path) { IMPORT_DXF(m, read_text_file(path)); }

bool IMPORT_DXF_FILE(Model& m, UserDialogs& dialogs) {
    const std::optional<std::string> path = dialogs.open_file_name(kDxfFilter);
    if (!path) return false;
    import_dxf_file(m, *path);
    return true;
}

}  // namespace nuv
