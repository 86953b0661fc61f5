// Reads the settings file into a settings model: one line per setting, the
// key in angle brackets followed by its value, converted and checked as the
// key table says, with the rules that adapt files of older versions.
#pragma once

#include "app/VoruSettings.h"

class SettingsFileReader {
public:
  /// How far a read goes: the whole file, up to the e-mail key, or the early
  /// pass that stops once both layout keys were seen.
  enum Mode { FULL = 0, UNTIL_EMAIL = 1, LAYOUT_KEYS = 2 };
  /// What was found at the path.
  enum Status { READ, MISSING, EMPTY, UNREADABLE, FOREIGN };

  /// Reads the file; true when its lines were applied.  A missing, empty or
  /// unreadable file, or one whose first line holds no "<", applies nothing.
  /// Only a file that does not exist is MISSING: one that is there but does
  /// not read whole is UNREADABLE, with the system's words in *reason.
  /// Lines no key recognises are kept in settings.carriedLines, also from a
  /// file that is otherwise ignored, when they are printable "<key>value"
  /// lines of sensible length; other lines are damage and are dropped, as
  /// are text values that are not printable.
  static bool read(const FXString& path, VoruSettings& settings, Mode mode,
                   Status* status = nullptr, FXString* reason = nullptr);
  /// The same for lines already read.
  static bool readLines(const FXArray<FXString>& lines, VoruSettings& settings, Mode mode);

  /// The read at start-up: the program defaults, then the whole file; when
  /// no usable file was read, the program defaults again and the update
  /// check dated `now` (seconds since 1970).  Then the range check of the
  /// enumerated settings.  True when the file was read; `status` and
  /// `reason` (when given) as read() tells them.
  static bool readAtStartUp(const FXString& path, VoruSettings& settings,
                            const FXFontDesc& defaultFont, long now, Status* status = nullptr,
                            FXString* reason = nullptr);

  /// Applies one line; true when the key was recognised.
  static bool assignVariablesFromIni(const FXString& key, const FXString& value,
                                     VoruSettings& settings);
  /// A saved material name in the composition notation of this version, for
  /// a file of version `version100` / 100.
  static FXString updateSavedNames(int version100, const FXString& name);
  /// The key (up to and including the first ">") and the value of a line.
  static void splitLine(const FXString& line, FXString* key, FXString* value);
  /// The file's version times 100, cut to a whole number (0 for no number).
  static int versionTimes100(double version);

private:
  static void finishFullRead(VoruSettings& settings);
};
