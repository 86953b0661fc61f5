// datagen: compiles the data files of the built-in material database.
//
//   voru_datagen --source <repo>/data --out <build>/gen/data
//                [--names <catalogue names list>] [--lenient] [--stamp <file>]
//                [--check <file.vdat>]
//
// Every folder below the source folder that holds *.vdat files is a family;
// its *.vblk files (and those of data/common) hold blocks shared by its
// classes.  A class file is named like its class.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "DataBlobEncoder.h"
#include "DataFileParser.h"
#include "DataGenOutput.h"
#include "DataNameTable.h"
#include "DataTextFolder.h"
#include "data/DataSetWriter.h"
#include "data/ElementWeights.h"
#include "model/Material.h"

namespace {

std::vector<std::string> listDir(const std::string& dir, bool wantDirs, const std::string& suffix) {
  std::vector<std::string> out;
  DIR* d = opendir(dir.c_str());
  if (!d) return out;
  while (dirent* e = readdir(d)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    struct stat st;
    if (stat((dir + "/" + name).c_str(), &st) != 0) continue;
    bool isDir = S_ISDIR(st.st_mode);
    if (wantDirs != isDir) continue;
    if (!wantDirs && (name.size() < suffix.size() ||
                      name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0))
      continue;
    out.push_back(name);
  }
  closedir(d);
  std::sort(out.begin(), out.end());
  return out;
}

/// The weights the loader hands the classes after the element classes: the
/// molecular weights of the element records they write, in name order.
void elementWeights(const std::vector<DataClassDef>& classes, const std::vector<std::vector<std::uint8_t>>& blobs,
                    double* weights) {
  std::vector<std::size_t> elements;
  for (std::size_t i = 0; i < classes.size(); ++i)
    if (ElementWeights::isElementClass(classes[i].name.c_str())) elements.push_back(i);
  std::sort(elements.begin(), elements.end(),
            [&](std::size_t a, std::size_t b) { return classes[a].name < classes[b].name; });
  FXArray<Material> records;
  records.no(10 * ElementWeights::COUNT);
  long index = 0;
  const double none[ElementWeights::COUNT] = {0};
  for (std::size_t i : elements) {
    const std::vector<std::uint8_t>& b = blobs[i];
    DataSetWriter::write(b.data(), b.data() + b.size(), records, &index, none, classes[i].name.c_str());
  }
  ElementWeights::fromRecords(records, index, weights);
}

int usage() {
  std::fprintf(stderr, "usage: voru_datagen --source DIR --out DIR [--names FILE] [--lenient] [--stamp FILE]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string source, out, namesFile, stamp;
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
  std::vector<std::vector<std::uint8_t>> blobs;
  std::map<std::string, std::string> seen;
  int failures = 0;
  std::vector<std::string> commonBlocks = listDir(source + "/common", false, ".vblk");
  for (const std::string& family : listDir(source, true, "")) {
    std::string dir = source + "/" + family;
    std::vector<std::string> files = listDir(dir, false, ".vdat");
    if (files.empty()) continue;
    DataFileParser parser(names);
    bool blocksOk = true;
    for (const std::string& b : commonBlocks)
      blocksOk = blocksOk && parser.addBlockFile(source + "/common/" + b, error);
    for (const std::string& b : listDir(dir, false, ".vblk"))
      blocksOk = blocksOk && parser.addBlockFile(dir + "/" + b, error);
    if (!blocksOk) {
      std::fprintf(stderr, "%s\n", error.c_str());
      ++failures;
      continue;
    }
    for (const std::string& f : files) {
      DataClassDef def;
      def.family = family;
      std::string path = dir + "/" + f;
      if (!parser.parseClassFile(path, def, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        ++failures;
        continue;
      }
      std::string expected = f.substr(0, f.size() - 5);
      if (def.name != expected) {
        std::fprintf(stderr, "%s: the class is named %s; the file must be named %s.vdat\n", path.c_str(),
                     def.name.c_str(), def.name.c_str());
        ++failures;
        continue;
      }
      if (seen.count(def.name)) {
        std::fprintf(stderr, "%s: class %s is also defined in %s\n", path.c_str(), def.name.c_str(),
                     seen[def.name].c_str());
        ++failures;
        continue;
      }
      seen[def.name] = path;
      blobs.push_back(DataBlobEncoder().encode(def));
      classes.push_back(def);
    }
  }
  if (failures) {
    std::fprintf(stderr, "voru_datagen: %d data file(s) with errors\n", failures);
    return 1;
  }
  // The texts are folded for the weights each class will be handed: none
  // for the element classes, the element records' weights for the others.
  double none[ElementWeights::COUNT] = {0}, weights[ElementWeights::COUNT];
  elementWeights(classes, blobs, weights);
  DataGenOutput output(out);
  for (std::size_t i = 0; i < classes.size(); ++i) {
    const double* given = ElementWeights::isElementClass(classes[i].name.c_str()) ? none : weights;
    if (!output.writeClass(classes[i], DataTextFolder::fold(blobs[i], nullptr, given), error)) {
      std::fprintf(stderr, "voru_datagen: %s\n", error.c_str());
      return 1;
    }
  }
  if (!output.writeTable(classes, error)) {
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
