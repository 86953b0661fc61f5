// Reading and writing multi-plot material set files.
#include "app/MultiPlotSetFile.h"

#include <algorithm>

#include "app/SettingsFileReader.h"
#include "app/VoruConstants.h"

FXString MultiPlotSetFile::write(const FXArray<Material>& set) {
  FXString text = VoruConstants::VERSION_MAJOR + VoruConstants::VERSION_MINOR + "\n";
  for (FXint i = 0; i < set.no(); ++i)
    text += VoruConstants::MULTI_MAT_FILE_TAG.str() + set[i].getDisplayName() + "\n";
  return text;
}

MultiPlotSetFile::ReadResult MultiPlotSetFile::read(const FXArray<FXString>& lines,
                                                    const Lookup& lookup) {
  ReadResult result;
  if (lines.no() < 1) return result;
  result.versionTimes100 = FoxCompat::toInt(lines[0]);
  for (FXint i = 1; i < lines.no(); ++i) {
    FXString line = lines[i];
    line.trim();
    const FXint tag = line.find('>');
    FXString name = tag >= 0 ? line.mid(tag + 1, line.length()) : FXString();
    name.trim();
    name = SettingsFileReader::updateSavedNames(result.versionTimes100, name);
    if (name.empty()) break;
    const long index = lookup(name);
    if (index < 0) {
      result.notAdded.push_back(name);
      continue;
    }
    if ((int)result.found.size() >= MAX_MATERIALS) {
      result.notAdded.push_back(name);
      result.limitReached = true;
      break;
    }
    if (std::find(result.found.begin(), result.found.end(), index) == result.found.end())
      result.found.push_back(index);
  }
  return result;
}

FXString MultiPlotSetFile::notAddedMessage(const ReadResult& result) {
  if (result.notAdded.empty()) return FXString();
  FXString text = "These materials were not added:\n\n";
  // The names come from the file: shown only as well-formed text.
  for (const FXString& name : result.notAdded) text += FoxCompat::validUtf8(name) + "\n";
  if (result.limitReached) {
    FXString limit;
    limit.format("\n(Sometimes the material name changes, you can only have %d materials)",
                 MAX_MATERIALS);
    text += limit;
  } else {
    text += "\n(Sometimes the material name changes)";
  }
  return text;
}
