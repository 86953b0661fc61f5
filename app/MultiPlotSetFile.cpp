// Reading and writing multi-plot material set files.
#include "app/MultiPlotSetFile.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>

#include "app/SettingsFileReader.h"
#include "app/VoruConstants.h"

// Turns a multi-plot set into file text and back, and words the message about names that could not
// be added. read() takes the version from the first line, updates the spelling of each later name
// and passes it to a lookup, such as the one displayNameLookup() builds; matches go into found,
// unknown names into notAdded. notAddedMessage() lists the latter, and namesThatFit() and
// charactersThatFit() work out limits for it from the screen size.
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
    // A line without ">" gives an empty name and so ends the reading, just as a bare tag does.
    FXString name = tag >= 0 ? line.mid(tag + 1, line.length()) : FXString();
    name.trim();
    // Names from old versions must be respelled before the lookup, which compares whole display
    // names.
    name = SettingsFileReader::updateSavedNames(result.versionTimes100, name);
    if (name.empty()) break;
    const long index = lookup(name);
    if (index < 0) {
      result.notAdded.push_back(name);
      continue;
    }
    // Unknown names do not count towards the limit. With 75 members found, the next known name is
    // reported and reading stops, so the names after it are not listed.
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

namespace {

// The fewest characters of a name a box lists, however narrow the screen.
const int MIN_NAME_CHARACTERS = 10;

// A valid UTF-8 name cut after `longest` characters, the cut shown by "...".
FXString cutName(const FXString& name, int longest) {
  FXint at = 0;
  for (int characters = 0; at < name.length(); ++characters) {
    // Tested only while text is left, so a name of exactly the longest length stays whole: with 3,
    // "abc" is unchanged and "abcd" becomes "abc...".
    if (characters == longest) return name.left(at) + "...";
    // A step of at least one byte makes sure the loop ends.
    at += std::max(FoxCompat::utf8CharLength(name.text() + at, name.length() - at), 1);
  }
  return name;
}

}  // namespace

MultiPlotSetFile::Lookup MultiPlotSetFile::displayNameLookup(const FXArray<Material>& materials) {
  // Shared, because copies of a std::function copy its captures: all copies of the lookup then use
  // one map.
  auto index = std::make_shared<std::unordered_map<std::string, long>>();
  index->reserve((size_t)materials.no());
  // Keyed as the toolkit compares texts: up to a first 0 byte.
  for (FXint i = 0; i < materials.no(); ++i)
    index->emplace(materials[i].getDisplayName().text(), (long)i);  // the first one stays
  return [index](const FXString& name) -> long {
    const auto found = index->find(name.text());
    return found == index->end() ? -1 : found->second;
  };
}

int MultiPlotSetFile::namesThatFit(int screenHeight, int lineHeight) {
  if (lineHeight < 1) lineHeight = 1;
  // A screen of 1080 with lines of 20 gives 720 / 20 = 36 names.
  const int lines = screenHeight * 2 / 3 / lineHeight;
  return lines > 1 ? lines : 1;
}

int MultiPlotSetFile::charactersThatFit(int screenWidth, int widestCharacterWidth) {
  // A width of 1920 with letters of 20 gives 64; a width of 200 gives 6, which is raised to 10.
  const int most = screenWidth * 2 / 3 / std::max(widestCharacterWidth, 1);
  return std::max(most, MIN_NAME_CHARACTERS);
}

FXString MultiPlotSetFile::notAddedMessage(const ReadResult& result, int listed, int longest) {
  if (result.notAdded.empty()) return FXString();
  FXString text = "These materials were not added:\n\n";
  // The names come from the file: shown only as well-formed text, and no
  // wider than the box may be.
  const size_t shown = listed < 1 ? 1 : std::min(result.notAdded.size(), (size_t)listed);
  for (size_t i = 0; i < shown; ++i) text += cutName(FoxCompat::validUtf8(result.notAdded[i]), longest) + "\n";
  if (shown < result.notAdded.size()) {
    FXString more;
    // With 12 names and a limit of 5, five are listed and this line says 7 more.
    more.format("...and %ld more\n", (long)(result.notAdded.size() - shown));
    text += more;
  }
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
