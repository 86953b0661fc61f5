// A listing run killed half-way, for the tests of the listing folder's
// clean-ups: the property listings of a database large enough to be caught
// while they write, killed at the first unfinished file that shows.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "base/AtomicFileWriter.h"
#include "catalog/DefinePropNames.h"
#include "catalog/ListBoxIDs.h"
#include "export/WriteMaterialListingsFiles.h"
#include "model/Material.h"

namespace KilledListing {

/// The unfinished files (AtomicFileWriter's temporary files) in a folder.
inline std::vector<std::string> unfinishedIn(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* dir = opendir(folder.c_str())) {
    while (const dirent* e = readdir(dir))
      if (AtomicFileWriter::isTemporaryName(e->d_name)) names.push_back(e->d_name);
    closedir(dir);
  }
  return names;
}

/// A file of the user's own at `path`, an hour old, holding `text`: a
/// clean-up must leave it, whatever its name.
inline void leaveOwnFile(const std::string& path, const std::string& text) {
  if (FILE* f = std::fopen(path.c_str(), "w")) {
    std::fputs(text.c_str(), f);
    std::fclose(f);
  }
  const timespec anHourAgo[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
  utimensat(AT_FDCWD, path.c_str(), anHourAgo, 0);
}

/// Materials enough for property listings that take a while: each has a
/// curve of every property.
inline FXArray<Material> manyMaterials(int count) {
  FXArray<Material> materials;
  Material m;
  m.setFullName("Listed alloy");
  m.setFullNamePlainText("Listed alloy");
  m.setDisplayName("Listed alloy");
  const double x[2] = {300.0, 900.0};
  const FXString eq[1] = {"1.0E+00"};
  for (int p = 0; p < DefinePropNames::NUM_PROPERTIES; ++p)
    m.setData(p, 0, "solid", "", "", 293.15, 1, EquationTypeEnums::POLYNOMINAL, x, eq, "995");
  for (int i = 0; i < count; ++i) materials.append(m);
  return materials;
}

/// The property listings of many materials into `folder` (ending in "/"),
/// in a process of its own, killed half-way: in the middle of the file a
/// third of the way through them.  The names of the unfinished files it left, each made a minute
/// old (the clean-ups leave a fresh one alone: it may be a save just
/// begun); empty when no run could be caught.
inline std::vector<std::string> leaveUnfinishedFiles(const std::string& folder) {
  const FXArray<Material> materials = manyMaterials(2000);
  ListBoxStruct boxes[ListBoxIDs::NUM_LIST_BOXES];
  for (ListBoxStruct& b : boxes) {
    b.firstIndex = materials.no();
    b.lastIndex = materials.no() - 1;  // empty
  }
  boxes[0].firstIndex = 0;
  boxes[ListBoxIDs::NUM_LIST_BOXES - 2].firstIndex = 0;
  boxes[ListBoxIDs::NUM_LIST_BOXES - 2].lastIndex = materials.no() - 1;
  WriteMaterialListingsFiles::Request r;
  r.programName = "VORU";
  r.materials = &materials;
  r.lastBuiltInIndex = materials.no() - 1;
  r.listBoxes = boxes;
  r.numListBoxes = ListBoxIDs::NUM_LIST_BOXES;
  r.type = WriteMaterialListingsFiles::PROPERTY_LISTINGS;
  r.version = "9.95";
  r.versionNumber = 995;
  r.directory = folder.c_str();
  r.fileName = "materials_and_data";
  const int TRIES = 5;
  for (int attempt = 0; attempt < TRIES; ++attempt) {
    const pid_t child = fork();
    if (child < 0) return {};
    if (child == 0) {
      WriteMaterialListingsFiles writer;
      writer.writeFiles(r);
      _exit(0);
    }
    // Killed in the middle of the file of the property a third of the way.
    const std::string third =
        std::string(".") + WriteMaterialListingsFiles::getFileName(DefinePropNames::NUM_PROPERTIES / 3, "9.95").text();
    auto writingThird = [&] {
      for (const std::string& name : unfinishedIn(folder))
        if (name.compare(0, third.size(), third) == 0) return true;
      return false;
    };
    bool ended = false;
    while (!ended && !writingThird()) ended = waitpid(child, nullptr, WNOHANG) == child;
    if (!ended) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
    }
    const std::vector<std::string> left = unfinishedIn(folder);
    if (left.empty()) continue;  // it ended, or renamed its file first
    const timespec aMinuteAgo[2] = {{time(nullptr) - 60, 0}, {time(nullptr) - 60, 0}};
    for (const std::string& name : left) utimensat(AT_FDCWD, (folder + name).c_str(), aMinuteAgo, 0);
    return left;
  }
  return {};
}

}  // namespace KilledListing
