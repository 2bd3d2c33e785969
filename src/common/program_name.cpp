/*
 * Joins a fixed program name and NUV_VERSION into one string.
 */
#include "common/program_name.h"

namespace nuv {

std::string program_creator() { return std::string("NUV Section ") + NUV_VERSION; }

}  // namespace nuv
