// Writes a settings model as the settings file: the version line first,
// then every key of the key table in its order, then the lines of the file
// read at start-up that no key recognised.
#pragma once

#include "app/SettingsValueRef.h"
#include "app/VoruSettings.h"

class SettingsFileWriter {
public:
  /// The whole file as text.
  static FXString text(const VoruSettings& settings);
  /// The value of one key as written (without key and line end).
  static FXString valueText(SettingsValueRef member, const char* doubleFormat);

  /// Writes the file through a temporary file in the same folder that
  /// replaces it only once every byte is written.  A new file is readable
  /// by its owner only (it holds the user's e-mail address and paths); an
  /// existing one keeps its mode.  An existing file that cannot be read is
  /// left alone, since replacing it would lose what it holds, and so is one
  /// the user made read only.  False when nothing was written;
  /// `errorNumber`, when given, then says why (an errno value).
  static bool write(const FXString& path, const VoruSettings& settings, int* errorNumber = nullptr);
};
