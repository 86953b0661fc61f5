#include "DataGenOutput.h"

#include <sys/stat.h>

#include <algorithm>

#include <fstream>
#include <sstream>

namespace {

bool makeDirs(const std::string& path) {
  for (size_t i = 1; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '/') {
      std::string part = path.substr(0, i);
      if (mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) return false;
    }
  }
  return true;
}

// FNV-1a over the table's bytes.  The source pulls the table in with
// .incbin, which a compiler cache does not see: the digest in the source
// makes a changed table a changed source, so no cache can answer it with
// the old object.
std::uint64_t digest(const std::vector<std::uint8_t>& blob) {
  std::uint64_t h = 1469598103934665603ull;
  for (std::uint8_t b : blob) h = (h ^ b) * 1099511628211ull;
  return h;
}

std::string source(const DataClassDef& def, const std::string& binPath, const std::vector<std::uint8_t>& blob) {
  const std::string sym = "voru_vdat_" + def.name;
  std::ostringstream c;
  c << "// Generated from data/" << def.family << "/" << def.name << ".vdat; do not edit.\n"
    << "// Table digest " << std::hex << digest(blob) << std::dec << "\n"
    << "// The table alone: the registry (DataClassesTable.cpp) writes its records.\n\n"
    << DataGenOutput::embedding(sym, binPath);
  return c.str();
}

}  // namespace

std::string DataGenOutput::embedding(const std::string& sym, const std::string& binPath) {
  std::ostringstream c;
  c << "__asm__(\".section .rodata\\n\"\n"
    << "        \".balign 8\\n\"\n"
    << "        \".globl " << sym << "_begin\\n\"\n"
    << "        \".hidden " << sym << "_begin\\n\"\n"
    << "        \"" << sym << "_begin:\\n\"\n"
    << "        \".incbin \\\"" << binPath << "\\\"\\n\"\n"
    << "        \".globl " << sym << "_end\\n\"\n"
    << "        \".hidden " << sym << "_end\\n\"\n"
    << "        \"" << sym << "_end:\\n\"\n"
    << "        \".previous\\n\");\n\n"
    << "extern \"C\" const unsigned char " << sym << "_begin[];\n"
    << "extern \"C\" const unsigned char " << sym << "_end[];\n";
  return c.str();
}

bool DataGenOutput::writeIfChanged(const std::string& path, const std::string& content, std::string& error) {
  {
    std::ifstream in(path, std::ios::binary);
    if (in) {
      std::ostringstream old;
      old << in.rdbuf();
      if (old.str() == content) return true;
    }
  }
  std::string tmp = path + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(content.data(), (std::streamsize)content.size());
    out.close();
    if (!out) {
      error = "cannot write " + tmp;
      return false;
    }
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    error = "cannot rename " + tmp + " to " + path;
    return false;
  }
  return true;
}

bool DataGenOutput::writeClass(const DataClassDef& def, const std::vector<std::uint8_t>& blob, std::string& error) {
  std::string dir = outDir_ + "/" + def.family;
  if (!makeDirs(dir)) {
    error = "cannot create " + dir;
    return false;
  }
  std::string bin = dir + "/" + def.name + ".bin";
  std::string named = bin;
  const std::string base = binBase_.empty() || binBase_.back() == '/' ? binBase_ : binBase_ + "/";
  if (!base.empty() && bin.compare(0, base.size(), base) == 0) named = bin.substr(base.size());
  return writeIfChanged(bin, std::string(blob.begin(), blob.end()), error) &&
         writeIfChanged(dir + "/" + def.name + ".cpp", source(def, named, blob), error);
}

bool DataGenOutput::writeTable(const std::vector<DataClassDef>& unsorted, std::string& error) {
  // Sorted by name: the registry finds a class by binary search.
  std::vector<DataClassDef> classes = unsorted;
  std::sort(classes.begin(), classes.end(),
            [](const DataClassDef& a, const DataClassDef& b) { return a.name < b.name; });
  if (!makeDirs(outDir_)) {
    error = "cannot create " + outDir_;
    return false;
  }
  std::ostringstream c;
  // The classes' tables come from their own sources (writeClass), which hold
  // nothing else: this one source of C++ writes the records of them all.
  c << "// Generated from the data files; do not edit.\n#include \"data/DataClassRegistry.h\"\n"
    << "#include \"data/DataSetWriter.h\"\n\n#include <cstddef>\n\n";
  for (const DataClassDef& d : classes)
    c << "extern \"C\" const unsigned char voru_vdat_" << d.name << "_begin[], voru_vdat_" << d.name << "_end[];\n";
  c << "\nnamespace {\n";
  for (const DataClassDef& d : classes) {
    c << "void assign_" << d.name << "(FXArray<Material>& m, long* i, const double* w) { ";
    if (!d.takesAtomicWeights) c << "(void)w; ";
    c << "DataSetWriter::write(voru_vdat_" << d.name << "_begin, voru_vdat_" << d.name << "_end, m, i, "
      << (d.takesAtomicWeights ? "w" : "nullptr") << ", \"" << d.name << "\"); }\n";
  }
  c << "const DataClassRegistry::Entry ENTRIES[] = {\n";
  for (const DataClassDef& d : classes) c << "    {\"" << d.name << "\", assign_" << d.name << "},\n";
  c << "    {nullptr, nullptr},\n};\n}  // namespace\n\n"
    << "const DataClassRegistry::Entry* voruRegisteredDataClasses(int& count) {\n"
    << "  count = " << classes.size() << ";\n  return ENTRIES;\n}\n";
  // The size of the tables together, for measuring the load against them.
  c << "\nstd::size_t voruDataTableBytes() {\n  std::size_t bytes = 0;\n";
  for (const DataClassDef& d : classes)
    c << "  bytes += (std::size_t)(voru_vdat_" << d.name << "_end - voru_vdat_" << d.name << "_begin);\n";
  c << "  return bytes;\n}\n";
  return writeIfChanged(outDir_ + "/DataClassesTable.cpp", c.str(), error);
}
