/*
 * Hands a message about a data file to the common reporting code.
 */
#include "host/headless/quiet_host.h"

#include "host/common/report.h"

namespace host::headless {

void QuietHost::data_file_problem(std::string_view message) { report_data_file_problem(messages_, message); }

}  // namespace host::headless
