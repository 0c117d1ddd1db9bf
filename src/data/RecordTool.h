#pragma once
#include <ostream>
#include <string>
#include <vector>

/// The record tool (the `quillon-records` program):
///
///     quillon-records [--key KEY] [--assets DIR] COMMAND ARGS
///       decrypt FILE                 print the XML of a record file or shipped copy
///       encrypt IN.xml OUT           encrypt an XML file into record form
///       check FILE|DIR               read files as the record class their name gives and check
///                                    the invariants the game relies on
///       resave CLASS IN OUT          read IN through the record store and write it again
///       build-resources SRC OUT      turn SRC/<Class>.xml sources into OUT/com.Tavro.Quillon.<Class>
///
/// Files are named "com.Tavro.Quillon.<Class>" (shipped copies), "com.Tavro.Quillon.<Class>.xml"
/// (saved files) or "<Class>.xml" (sources); plain XML and encrypted text are both accepted where a
/// record is read. `--key` replaces the record key setting, `--assets` the resources directory
/// (where settings.json and the shipped copies are). Errors name the file, the line and the field.
/// Exit codes: 0 success, 1 a record failed, 2 bad usage.
class RecordTool {
public:
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};
