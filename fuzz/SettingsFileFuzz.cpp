// The settings file on any bytes: read as at start-up, written, and read
// again; what is written once reads back to the same file.
#include <cstring>

#include "app/SettingsFileReader.h"
#include "app/SettingsFileWriter.h"
#include "fuzz/FuzzInput.h"
#include "base/TextFileReader.h"

namespace {

FXFontDesc defaultFont() {
  FXFontDesc font;
  std::memset(&font, 0, sizeof font);
  std::strcpy(font.face, "Fuzz Sans");
  font.size = 90;
  font.weight = 40;
  return font;
}

// The file's text after a read of these lines into default settings.
FXString readAndWritten(const FXArray<FXString>& lines) {
  VoruSettings settings;
  settings.dataDirectory = "/nonexistent/voru-fuzz/";
  settings.assignProgramDefaults(settings.dataDirectory, defaultFont());
  SettingsFileReader::readLines(lines, settings, SettingsFileReader::FULL);
  settings.checkEnumBounds();
  return SettingsFileWriter::text(settings);
}

FXArray<FXString> linesOf(const char* bytes, FXint size) {
  FXString text;
  FXArray<FXString> lines;
  if (TextFileReader::decode(bytes, size, text, nullptr)) TextFileReader::splitLines(text, '\n', &lines);
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FXArray<FXString> lines = linesOf((const char*)data, (FXint)size);
  // The early passes at start-up stop part-way.
  for (SettingsFileReader::Mode mode : {SettingsFileReader::LAYOUT_KEYS, SettingsFileReader::UNTIL_EMAIL}) {
    VoruSettings early;
    SettingsFileReader::readLines(lines, early, mode);
  }
  const FXString once = readAndWritten(lines);
  const FXString twice = readAndWritten(linesOf(once.text(), once.length()));
  FuzzInput::fault(once != twice);
  return 0;
}
