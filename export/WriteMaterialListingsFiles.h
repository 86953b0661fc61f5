// Writes the listings of the database into the listing folder: the
// materials listing, one data-set listing per property, and the changes
// files (text or HTML) of the built-in data since an earlier version.  Not
// a window: a command makes one writer, calls writeFiles once and reads the
// status.  Every file goes through a temporary file and a rename.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/AtomicFileWriter.h"
#include "catalog/OutputOptions.h"
#include "catalog/UserLabels.h"
#include "export/MakeWebPages.h"
#include "loader/ListBoxStruct.h"
#include "model/Material.h"
#include "base/FoxCompat.h"

class ListingLabelCache;

class WriteMaterialListingsFiles {
public:
  enum FileTypes { MATERIALS_LISTING = 0, PROPERTY_LISTINGS = 1, CHANGES_TEXT = 2, CHANGES_HTML = 3 };

  static constexpr TextConstant NEW_MAT_SYM{"New"};
  static constexpr TextConstant EDITED_MAT_SYM{"Revised"};
  static constexpr TextConstant NEW_PROPERTY_SYM{"N"};
  static constexpr TextConstant EDITED_PROPERTY_SYM{"R"};
  static constexpr char SINGLE_POINT_DATA_SYMBOL = '*';
  /// Most materials one changes file lists.
  static constexpr int MAX_LISTED_MATERIALS = 5000;
  /// The text is written out after this many materials.
  static constexpr int MATERIALS_PER_BLOCK = 1000;

  /// What one run writes.  The list boxes are the main window's
  /// numListBoxes records; the last one holds the user materials.
  struct Request {
    FXString programName;
    const FXArray<Material>* materials = nullptr;
    long lastBuiltInIndex = -1;
    const ListBoxStruct* listBoxes = nullptr;
    int numListBoxes = 0;
    FileTypes type = MATERIALS_LISTING;
    FXString version;        ///< "9.95"
    int versionNumber = 0;   ///< the changes files: the base version times 100
    FXString directory;      ///< ends in "/"
    FXString fileName;       ///< the materials listing: its root; changes: the whole name
    bool separateMaterials = false;
    OutputOptions::Formatting formatting;
    UserLabels::Encoding encoding = UserLabels::PLAIN_TEXT_ENCODING;
  };

  /// Results of writeFiles.
  enum Result { WRITTEN = 0, TOO_MANY_MATERIALS = 1, NO_DIRECTORY = 2, NOT_WRITABLE = 3 };

  WriteMaterialListingsFiles() = default;

  /// Writes the files the request asks for; getStatus and getStatusString
  /// tell what failed.
  int writeFiles(const Request& request);
  bool getStatus() const { return status; }
  FXString getStatusString() const { return statusText; }
  /// After a run that wrote its files: what was written where, for the user.
  FXString getWrittenString() const { return writtenText; }

  /// The property listing's file name: the long name and the version with
  /// every character but letters, digits, blanks, "'", "-" and "." blanked,
  /// runs of blanks shrunk and the blanks turned into "_".
  static FXString getFileName(int property, const FXString& version);
  /// The 52 lines "symbol = long name" in UI order, symbols padded with
  /// blanks.
  static FXString getPropertyNameListing();
  static FXString getRoomTemperatureSinglePointDataBlurb();

  // ---- the changes files ------------------------------------------------
  /// Counters of one changes run.
  struct ChangeCounts {
    int newMaterials = 0;
    int nNew = 0;      ///< new data sets, the new room-temperature values among them
    int nRevised = 0;
    int nNewRT = 0;
  };
  /// The mark of a changed data set: " (N)", " (R)", with '*' for a single
  /// value; for HTML led by "&nbsp;" when it is shorter than 5 characters.
  static FXString getPropertySymbol(bool* revisedSeen, int numVersions, bool singlePoint,
                                    ChangeCounts* counts, FileTypes type);
  /// The range text of a changes line.
  static FXString getRangeString(int property, bool singlePoint, double x0, double xn,
                                 UserLabels::Encoding encoding, OutputOptions::Formatting formatting);
  /// The symbol of property p padded to the longest symbol ("&nbsp;" in HTML).
  static FXString getPropertyNameWithPadding(int property, FileTypes type);
  /// The whole changes text or the parts of the HTML page; false result
  /// codes as writeChangesFiles.
  int buildChanges(const Request& request, FXString* text, MakeWebPages::ChangesPage* page,
                   ChangeCounts* counts) const;

private:
  int writeMaterialsFile(const Request& request);
  int writePropertiesFiles(const Request& request);
  /// A property's file, at path, written into its temporary file block by
  /// block through text, to be committed when *whole says every byte was
  /// written; offered: RecordIndex::offeredProperties of each built-in
  /// material.
  std::unique_ptr<AtomicFileWriter> writePropertyFile(const Request& request, int property, const FXString& path,
                                                      const std::vector<std::uint64_t>& offered,
                                                      ListingLabelCache& labels, std::string& text, bool* whole);
  int writeChangesFiles(const Request& request);
  /// A file not written, with the system's reason when it gave one.
  void addFileError(const FXString& path, int errorNumber);

  bool status = true;
  FXString statusText;
  FXString writtenText;
  int changesWriteError = 0;  ///< of the last changes file that was not written
};
