// datagen: compiles the data files of the built-in material database.
//
//   voru_datagen --source <repo>/data --out <build>/gen/data
//                [--names <catalogue names list>] [--lenient] [--stamp <file>]
//                [--bin-base <folder the compiler runs in>]
//
// The families and classes are found as DataSourceTree says; each class's
// table is written with its texts folded (DataTextFolder), and the compiled
// record index of all of them (DataRecordIndexWriter).
#include <cstdio>
#include <string>
#include <vector>

#include "DataGenOutput.h"
#include "DataRecordIndexWriter.h"
#include "DataNameTable.h"
#include "DataSourceTree.h"
#include "data/RecordIndexFormat.h"
#include "data/ElementWeights.h"

namespace {

int usage() {
  std::fprintf(stderr, "usage: voru_datagen --source DIR --out DIR [--names FILE] [--lenient] [--stamp FILE] [--bin-base DIR]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string source, out, namesFile, stamp, binBase;
  DataNameTable names;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& v) {
      if (i + 1 >= argc) return false;
      v = argv[++i];
      return true;
    };
    if (a == "--source") { if (!value(source)) return usage(); }
    else if (a == "--out") { if (!value(out)) return usage(); }
    else if (a == "--names") { if (!value(namesFile)) return usage(); }
    else if (a == "--stamp") { if (!value(stamp)) return usage(); }
    else if (a == "--bin-base") { if (!value(binBase)) return usage(); }
    else if (a == "--lenient") names.setLenient(true);
    else return usage();
  }
  if (source.empty() || out.empty()) return usage();
  std::string error;
  if (!namesFile.empty() && !names.readNamesFile(namesFile, error)) {
    std::fprintf(stderr, "voru_datagen: %s\n", error.c_str());
    return 1;
  }
  std::vector<DataClassDef> classes;
  std::vector<std::vector<std::uint8_t>> tables;
  const int failures = DataSourceTree::compile(source, names, classes, tables);
  if (failures) {
    std::fprintf(stderr, "voru_datagen: %d data file(s) with errors\n", failures);
    return 1;
  }
  DataSourceTree::foldTexts(classes, tables);
  DataGenOutput output(out, binBase);
  for (std::size_t i = 0; i < classes.size(); ++i) {
    if (!output.writeClass(classes[i], tables[i], error)) {
      std::fprintf(stderr, "voru_datagen: %s\n", error.c_str());
      return 1;
    }
  }
  if (!output.writeTable(classes, error)) {
    std::fprintf(stderr, "voru_datagen: %s\n", error.c_str());
    return 1;
  }
  // What the program would work out for every record at each start or
  // search, worked out once from the tables it embeds.
  double weights[RecordIndexFormat::NUM_ATOMIC_WEIGHTS];
  DataSourceTree::elementWeights(classes, tables, weights);
  if (!DataRecordIndexWriter::write(out, binBase, DataRecordIndexWriter::build(classes, tables, weights), error)) {
    std::fprintf(stderr, "voru_datagen: %s\n", error.c_str());
    return 1;
  }
  if (!stamp.empty()) {
    // The stamp is always rewritten: it tells the build this run happened.
    FILE* f = std::fopen(stamp.c_str(), "w");
    if (!f || std::fprintf(f, "%zu\n", classes.size()) < 0 || std::fclose(f) != 0) {
      std::fprintf(stderr, "voru_datagen: cannot write %s\n", stamp.c_str());
      return 1;
    }
  }
  return 0;
}
