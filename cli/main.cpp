// tallybrook-report: the checks, schedules and reports of the calculators on
// the command line (the contract is in the project's CLI notes).
#include <cstdio>

#include "cli/command_line.h"
#include "cli/report_command.h"

int main(int argc, char** argv) {
  return tb::RunCommandLine(tb::ReportCommands(), argc, argv, stdout, stderr);
}
