// The user-material file user_mats.txt: its writer, which turns the user's
// Material records into the file's lines, and its reader, which turns the
// lines back into records and migrates files of older program versions.
// The class knows nothing of where the file lies or of back-ups.
#pragma once

#include "base/AtomicFileWriter.h"
#include "base/FoxCompat.h"
#include "base/TextConstant.h"
#include "catalog/OutputOptions.h"
#include "model/Material.h"

class ReadWriteUserMats {
public:
  static constexpr TextConstant USER_MAT_DATA_SEPERATOR{"##############################"};
  static constexpr TextConstant USER_MAT_PROPERTY_SEPERATOR{"$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$"};
  static constexpr TextConstant USER_MAT_EOF{"@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@"};
  static constexpr TextConstant UNASSIGNED_UNITS{"UNASSIGNED"};
  /// The oldest file version whose properties carry data-set counts.
  static constexpr double OLDEST_VERSION_WITH_COUNTS = 5.46;
  /// No line of the file is longer, in bytes: a name, field, note or
  /// reference is far shorter, so a longer line is damage.  The writer
  /// refuses a material with a longer text rather than write a file that
  /// would not read back.
  static constexpr int MAX_LINE_BYTES = 65536;

  ReadWriteUserMats() {}
  ~ReadWriteUserMats() {}

  /// Writes directory/fileName whole through a temporary file that replaces
  /// the old one only when every record was composed and every byte
  /// written; 1 on success, else 0 with the error text "title\tmessage" and
  /// the old file untouched.
  static int writeUserMats(FXString fileName, const FXArray<Material>& materials,
                           OutputOptions::Formatting formatting, FXString directory,
                           FXString versionWord, FXString majorVersion, FXString minorVersion,
                           FXString* errorText);
  /// Writes a text of composeUserMats as writeUserMats writes its own;
  /// `beforeReplace`, when given, is asked once the new file is complete
  /// and may keep the old one: 0 then, with an empty error text.
  static int writeComposedUserMats(const FXString& text, const FXString& fileName, const FXString& directory,
                                   FXString* errorText,
                                   const AtomicFileWriter::ReadBack& beforeReplace = AtomicFileWriter::ReadBack());
  /// The whole file as text; false, with the error text, when a record
  /// cannot be composed (the text is then not to be written).
  static bool composeUserMats(const FXArray<Material>& materials,
                              OutputOptions::Formatting formatting, const FXString& versionWord,
                              const FXString& majorVersion, const FXString& minorVersion,
                              FXString* fileText, FXString* errorText);
  static FXString appendZero(FXString equation);
  /// A text as a file line holds it: CR and LF become blanks, double quotes
  /// single ones (the format has no escapes).
  static FXString fileSafeText(FXString text);
  /// The material's name as its record line holds it: plain text, trimmed
  /// as the reader trims it.
  static FXString writtenName(const Material& material);

  /// Parses the lines of a file and appends one Material per record; false
  /// when the file is damaged (the problems text then says why, when it can),
  /// a line longer than MAX_LINE_BYTES among the damage.
  static bool readUserMats(double oldestVersionWithCounts, long firstMaterialIndex, long lineCount,
                           const FXArray<FXString>& lines, FXString versionWord,
                           double* fileVersion, FXString* problemsText, bool* unitsMissing,
                           FXArray<Material>& output);
  /// The text between exactly two double quotes, else the line unchanged.
  static FXString trimLine(FXString line);
  /// The property whose user-file ID is the text; 0 when none.
  static int getPropertyIDIndex(FXString id);
  static void getPhaseOrientNames(FXString line, FXString* phaseName, FXString* orientationName);
  /// The units text given to a data set that has none.
  static FXString getDefaultUnitsConversion(int propertyId);
  /// The clean-up of notes written by versions before 8.455.
  static FXString cleanOldNote(FXString note);
};
