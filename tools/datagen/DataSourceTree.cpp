/*
 * Turns a folder tree of data files into class definitions and encoded tables, then readies the
 * tables for the program. compile fills two parallel vectors, where entry i of both belongs to the
 * same class. The later steps rely on that pairing: elementWeights derives atomic weights from the
 * element classes' tables, and foldTexts uses these weights to fold every table in place.
 */
#include "DataSourceTree.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "DataBlobEncoder.h"
#include "DataFileParser.h"
#include "DataTextFolder.h"
#include "data/DataSetWriter.h"
#include "data/ElementWeights.h"
#include "model/Material.h"

namespace {

// A folder that cannot be opened gives an empty list, so a missing common folder is no error. The
// suffix is tested only for files.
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
  // readdir promises no order; sorting keeps the order of classes the same from run to run.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

int DataSourceTree::compile(const std::string& source, const DataNameTable& names, std::vector<DataClassDef>& classes,
                            std::vector<std::vector<std::uint8_t>>& tables) {
  // Class name to the path that defined it, kept across families because a name must be unique in
  // the whole tree.
  std::map<std::string, std::string> seen;
  std::string error;
  int failures = 0;
  std::vector<std::string> commonBlocks = listDir(source + "/common", false, ".vblk");
  for (const std::string& family : listDir(source, true, "")) {
    std::string dir = source + "/" + family;
    std::vector<std::string> files = listDir(dir, false, ".vdat");
    // A folder with no class files is not a family, so a common folder holding only blocks is
    // passed over here.
    if (files.empty()) continue;
    // A new parser for each family keeps one family's blocks out of the next.
    DataFileParser parser(names);
    bool blocksOk = true;
    // After the first failure && stops further block files from being read, so error keeps that
    // message. The family then counts as one failure and its classes are skipped.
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
      // Drops the five characters of ".vdat", which listDir has made sure are there: "Abc.vdat"
      // must define class Abc.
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
      // Both vectors grow only after every check has passed, which keeps their indexes in step.
      tables.push_back(DataBlobEncoder().encode(def));
      classes.push_back(def);
    }
  }
  return failures;
}

void DataSourceTree::elementWeights(const std::vector<DataClassDef>& classes,
                                    const std::vector<std::vector<std::uint8_t>>& tables, double* weights) {
  std::vector<std::size_t> elements;
  for (std::size_t i = 0; i < classes.size(); ++i)
    if (ElementWeights::isElementClass(classes[i].name.c_str())) elements.push_back(i);
  // Sorts indexes rather than classes, so each one still finds its table.
  std::sort(elements.begin(), elements.end(),
            [&](std::size_t a, std::size_t b) { return classes[a].name < classes[b].name; });
  // The records get texts of their own: a table held in memory here is not
  // laid out as the compiled-in tables are, whose strings the program reads
  // in place.
  DataSetWriter::setCopiesTexts(true);
  ElementWeights::fromElementClasses(
      [&](FXArray<Material>& records, long* index, const double* none) {
        // Every element class writes through the same records and index, in name order.
        for (std::size_t i : elements) {
          const std::vector<std::uint8_t>& t = tables[i];
          DataSetWriter::write(t.data(), t.data() + t.size(), records, index, none, classes[i].name.c_str());
        }
      },
      weights);
  // The setting is shared by all users of DataSetWriter, so it is switched back once the records
  // are written.
  DataSetWriter::setCopiesTexts(false);
}

// The pointer returned is one of the caller's arrays or null; nothing is copied.
const double* DataSourceTree::handedWeights(const DataClassDef& def, const double* none, const double* weights) {
  if (!def.takesAtomicWeights) return nullptr;
  return ElementWeights::isElementClass(def.name.c_str()) ? none : weights;
}

void DataSourceTree::foldTexts(const std::vector<DataClassDef>& classes,
                               std::vector<std::vector<std::uint8_t>>& tables) {
  // Weights are worked out from the unfolded tables before the loop starts replacing them.
  double none[ElementWeights::COUNT] = {0}, weights[ElementWeights::COUNT];
  elementWeights(classes, tables, weights);
  for (std::size_t i = 0; i < classes.size(); ++i)
    tables[i] = DataTextFolder::fold(tables[i], nullptr, handedWeights(classes[i], none, weights));
}
