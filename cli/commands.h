/*
 * Declares a pair of functions for each command: one returns its help text and needs no context,
 * the other does the work on a CommandContext and returns the exit code. The table in commands.cpp
 * calls the first and stores a pointer to the second, so both signatures must stay uniform across
 * commands.
 */
#pragma once
// The command functions of nuvsec, one file each.

#include <string>

#include "cli.h"

namespace nuv::cli {

std::string materials_usage();
int run_materials(CommandContext& ctx);

std::string build_usage();
int run_build(CommandContext& ctx);

std::string bars_usage();
int run_bars(CommandContext& ctx);
std::string set_usage();
int run_set(CommandContext& ctx);

std::string mesh_usage();
int run_mesh(CommandContext& ctx);

std::string pm_usage();
int run_pm(CommandContext& ctx);

std::string mm_usage();
int run_mm(CommandContext& ctx);

std::string mphi_usage();
int run_mphi(CommandContext& ctx);

std::string pmm_usage();
int run_pmm(CommandContext& ctx);

std::string check_usage();
int run_check(CommandContext& ctx);

std::string check_all_usage();
int run_check_all(CommandContext& ctx);

std::string export_usage();
int run_export(CommandContext& ctx);

std::string import_usage();
int run_import(CommandContext& ctx);

std::string report_usage();
int run_report(CommandContext& ctx);
std::string tables_usage();
int run_tables(CommandContext& ctx);

std::string sample_loads_usage();
int run_sample_loads(CommandContext& ctx);

}  // namespace nuv::cli
