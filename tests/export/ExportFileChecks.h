// Writing an export file in a test and reading it back with the receiving
// format's tools (xmllint, python3's csv and xml readers), run from an
// argument vector.
#pragma once

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "base/AtomicFileWriter.h"
#include "tests/support/ProgramRunSupport.h"

namespace ExportFileChecks {

/// One folder for the files of a test program.
inline std::string dir() {
  static const std::string d = ProgramRun::makeTempDir();
  return d;
}

inline std::string save(const std::string& name, const FXString& text) {
  const std::string path = dir() + "/" + name;
  AtomicFileWriter::writeFile(path.c_str(), text);
  return path;
}

/// A file of exactly these bytes (NULs and all), written plainly as another
/// program would leave it.
inline std::string saveBytes(const std::string& name, const std::string& bytes) {
  const std::string path = dir() + "/" + name;
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  return path;
}

/// The bytes of a file as they are.
inline std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// The exit code of a program (args[0] its path), -1 when it did not end.
inline int run(const std::vector<std::string>& args) {
  const pid_t pid = ProgramRun::start(args[0], std::vector<std::string>(args.begin() + 1, args.end()), {});
  return pid < 0 ? -1 : ProgramRun::waitExit(pid, 20000);
}

/// Whether xmllint reads the file as well-formed XML.
inline bool xmllintTakes(const std::string& path) { return run({"/usr/bin/xmllint", "--noout", path}) == 0; }

inline bool wellFormed(const std::string& name, const FXString& text) { return xmllintTakes(save(name, text)); }

/// A python3 script run on the arguments; 0 when its assertions hold.
inline int python(const char* script, const std::vector<std::string>& args) {
  std::vector<std::string> all = {"/usr/bin/python3", "-c", script};
  all.insert(all.end(), args.begin(), args.end());
  return run(all);
}

inline std::vector<std::string> lines(const FXString& text) {
  std::vector<std::string> out;
  std::istringstream in(text.text());
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

}  // namespace ExportFileChecks
