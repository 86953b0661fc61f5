// A SOLIDWORKS or ZADAR Workbench 12+ material database held in memory as
// verbatim material texts, as the database window edits it: read from a
// file, materials added (renumbered to an opened Workbench file's ids),
// renamed and removed, and composed back into a whole file.
// An opened file is kept whole: every byte of it is placed in a material,
// its Workbench metadata or the text around them (where the file's XML
// elements lie, however its lines break), and a save writes that text back
// with only the changed materials (and metadata) spliced in.  A damaged
// file is not read.
// No widgets: the window shows the notices and moves the texts.
#pragma once

#include <vector>

#include "base/FoxCompat.h"
#include "base/XmlTextEncoding.h"
#include "export/XmlDatabaseDamage.h"

class XmlMaterialsDatabase {
public:
  static constexpr int MAX_MATERIALS = 1000;
  static constexpr int NUM_PA = 27;    ///< parameter ids pa0-pa26 of the program's writer
  static constexpr int NUM_PR = 15;    ///< property ids pr0-pr14
  static constexpr int NUM_META = 13;  ///< metadata kinds, the Workbench property order
  static constexpr int NUM_PROPERTY_NAMES = 52;

  /// One material: its text (whole lines) and what the table shows of it.
  struct Material {
    FXString text;
    FXString name;            ///< as written, with XML entities
    FXString properties;      ///< the Properties column
    FXString classification;  ///< SOLIDWORKS only
    FXString propertyIds;     ///< Workbench only: "pr3 pr7 "
    int place = -1;           ///< the opened file's material it is, -1 for one added
  };
  /// A message for the user: an error ends the operation, a warning does not.
  struct Notice {
    FXString title;
    FXString text;
    bool error;
  };

  explicit XmlMaterialsDatabase(bool workbench = false) : workbench(workbench) { resetIds(); }

  bool workbench;
  bool readAsPlainText = true;
  FXString byteOrderMark;    ///< the UTF-8 mark an opened file began with
  FXString source;           ///< an opened file's text as read, every byte; empty for a new database
  FXString header;           ///< the opened file's text before its first material (or metadata)
  FXString metadataSection;  ///< Workbench: the file's Metadata lines
  std::vector<Material> materials;
  // Workbench ids: entry k holds the file's id for the writer's pa k / pr k.
  int paNumbers[NUM_PA];
  int prNumbers[NUM_PR];
  /// Entry k: the file's metadata defines the writer's pa k (pr k), or an
  /// append gave it the definition.
  bool paInFile[NUM_PA];
  bool prInFile[NUM_PR];
  bool metadataDefined[NUM_META];
  int maxPaNumber = -1;
  int maxPrNumber = -1;
  bool useOldMTERefTName = false;
  /// The messages of the last read, add or rename, in order.
  std::vector<Notice> notices;

  int count() const { return (int)materials.size(); }
  /// The encoding the file's bytes are in, and new text is written in: an
  /// opened file's declared one, else UTF-8 (a file read from UTF-16 is
  /// written as UTF-8).
  XmlTextEncoding encoding() const;
  /// A material's name as the user reads it: in UTF-8, entities decoded.
  FXString shownName(int row) const;
  /// Forgets the opened file and empties the materials (not the ids,
  /// the metadata nor readAsPlainText).
  void clear();
  /// Every pa and pr slot -1, no metadata defined.
  void resetIds();

  // ---- reading ---------------------------------------------------------------------
  /// Reads a file of this database's type; false (no materials kept) on
  /// failure, a damaged file included.
  bool read(const FXString& path);
  /// The same on the bytes of a file; `path` is only named in messages.
  bool readBytes(const FXString& bytes, const FXString& path);
  /// The version check of a Workbench file: 1 the reference version, -1
  /// an older unsupported one (three dots, smaller first number), 0 other.
  static int compareVersion(const FXString& version, const FXString& reference);
  /// Copies dir/name.ext to dir/name_bak.ext (through a temporary file, with
  /// the mode of the copied file); false when the copy failed.
  static bool backUp(const FXString& path);
  static FXString backUpPath(const FXString& path);

  // ---- changing --------------------------------------------------------------------
  /// Adds a material text made by the program's writer; with renumberIds
  /// (an append to an opened Workbench file) its ids become the file's and
  /// the metadata the file lacks joins the metadata section: the writer's
  /// definition of each id the material uses and of each kind of property
  /// the file has none of, where the file does not define it.  False, with
  /// a notice, for an empty text or a full database.
  bool add(const FXString& text, bool renumberIds);
  /// Renumbers the pa/pr ids of the lines holding the two tags.
  FXString renumber(const FXString& text, const char* parameterTag, const char* propertyTag) const;
  /// Gives material `row` a new (unescaped, trimmed) name: only the name
  /// attribute or Name element changes.  False for an empty name.
  bool rename(int row, const FXString& newName);
  /// Removes the flagged materials; false when none was flagged.
  bool remove(const std::vector<bool>& flags);
  /// The pairs of materials whose trimmed lower-case names are equal: their
  /// number and the list lines "material \"%s\" in rows %d and %d\n".
  int duplicateNames(FXString* list) const;

  // ---- writing ---------------------------------------------------------------------
  /// A file read from UTF-16 or UTF-32 is written as UTF-8: its declaration says so.
  void markHeaderUtf8();
  /// The whole file without the flagged materials: an opened file's bytes
  /// with its materials and metadata as they are now; a new database (or
  /// one never opened) in the program's own layout (its Workbench metadata
  /// must be in metadataSection).
  FXString compose(bool newDatabase, const std::vector<bool>& removed, const FXString& versionMajor,
                   const FXString& versionMinor) const;
  /// Materials not flagged.
  int countKept(const std::vector<bool>& removed) const;
  /// The rows of the materials not flagged, in the order compose writes them.
  std::vector<int> writeOrder(const std::vector<bool>& removed) const;

  /// NOT_WRITTEN: the file could not be opened for writing; WRITE_FAILED:
  /// writing it failed (saveError says why); NOT_READ_BACK: what was
  /// written did not read back as meant (saveError names an id an added
  /// material uses that the metadata does not define, when that is why).
  /// The file is left as it was.
  enum SaveResult { SAVED, NOT_WRITTEN, NOT_READ_BACK, WRITE_FAILED };
  /// Writes compose() to `path` through a temporary file that replaces it
  /// only once this program's reader has read it back as written.
  SaveResult save(const FXString& path, bool newDatabase, const std::vector<bool>& removed,
                  const FXString& versionMajor, const FXString& versionMinor);
  /// Whether `path` is the file this database was read from or last saved
  /// to and another program has written to it since: its bytes are no
  /// longer those read or saved (a file since removed has none to lose).
  bool changedOnDisk(const FXString& path) const;
  /// True when the file at `path` reads as the materials of `rows`, in that
  /// order, with their names, texts and (SOLIDWORKS) classifications, with
  /// this database's metadata defining every id an added material uses and,
  /// for an opened file, every byte around them as the opened file has it.
  bool readsBackAs(const FXString& path, const std::vector<int>& rows) const;
  /// The same for the bytes of a written file.
  bool bytesReadBackAs(const FXString& bytes, const std::vector<int>& rows) const;
  /// Why the last save failed: the system's words for a failed writing.
  FXString saveError;

  // ---- ids in the lines of the program's writer, and elements ----------------------
  /// The text between the line's first and second double quote.
  static FXString firstQuoted(const FXString& line);
  /// The number of a quoted id such as "pa12"; -1 when there is none.
  static int idNumber(const FXString& line);
  /// The number of an id such as "pa12"; -1 when there is none.
  static int idValue(const FXString& id);

  /// A material's (or the metadata's) element: its text without the blanks
  /// before it and the blanks and line ends after it, which of them it
  /// takes as its own depending on what stands beside it in the file.
  static FXString element(const FXString& text);

private:
  /// Bytes of the opened file: [begin, end).
  struct Range {
    FXint begin;
    FXint end;
  };
  /// What a material's text holds where: the bytes of its name (the name
  /// attribute of a SOLIDWORKS material, the text of a Workbench
  /// material's last Name element; -1 for none), its property ids
  /// (Workbench) and its Properties column (SOLIDWORKS): the element names
  /// of its properties (the elements with a display name), each once, in
  /// file order, separated by ", ".
  struct MaterialParts {
    Range name = {-1, -1};
    FXString propertyIds;
    FXString properties;
  };
  /// A ParameterDetails or PropertyDetails entry of Workbench metadata:
  /// its id attribute and the text of its own Name element.
  struct MetadataEntry {
    bool parameter;
    FXString id;
    FXString name;
  };
  /// A part of the opened file that a save writes anew: the material of a
  /// row, one removed, the metadata, or the place of the added ones.
  struct Piece {
    Range range;
    int row;
  };
  enum PieceKind { REMOVED = -1, METADATA = -2, ADDED = -3 };

  static FXString fileStart(bool workbench, const FXString& versionMajor, const FXString& versionMinor);
  bool readSource(const FXString& path);
  bool versionAccepted(const FXString& version);
  void placeEveryByte(const XmlDatabaseDamage::Report& report);
  Range wholeLines(FXint begin, FXint after) const;
  static MaterialParts partsOf(const FXString& text, bool workbench);
  /// Sets a material's name, property ids and (SOLIDWORKS) Properties column from its text.
  void takeParts(Material* m) const;
  static std::vector<MetadataEntry> metadataEntries(const FXString& metadata);
  void placeAddedMaterials(const XmlDatabaseDamage::Report& report);
  FXint placeAfter(FXint end) const;
  FXint placeBefore(FXint begin) const;
  bool damaged(const FXString& path, int line, int column, const FXString& what);
  std::vector<Piece> pieces() const;
  static Range elementIn(const FXString& text);
  /// `lineStarted`: what is written before the piece ends a line (or is nothing).
  FXString pieceText(const Piece& piece, const std::vector<bool>& removed, bool elements, bool lineStarted) const;
  /// A piece's last byte as written with its elements; 0 for a piece that writes nothing.
  char lastByte(const Piece& piece, const std::vector<bool>& removed) const;
  /// The opened file as written; without `elements` all but the elements
  /// of its materials and metadata.
  FXString spliced(const std::vector<bool>& removed, bool elements) const;
  FXString inFileLineEnds(const FXString& text) const;
  bool scanMetadata();
  /// An id a material's ParameterValue (parameter) or PropertyData uses.
  struct IdUse {
    bool parameter;
    FXString id;
  };
  /// A pa (parameter) or pr number of the program's writer.
  struct WriterId {
    bool parameter;
    int number;
  };
  static std::vector<IdUse> idsUsed(const FXString& text);
  FXString missingMetadata(const FXString& material, std::vector<WriterId>* added) const;
  void insertMetadata(const FXString& entries);
  /// Gives an opened file's metadata what a material of the writer needs.
  void addMetadataFor(const FXString& material);
  /// Empty when every id the added materials of `rows` use (as `back` read
  /// them) is defined by back's metadata; else what is not.
  FXString undefinedId(const XmlMaterialsDatabase& back, const std::vector<int>& rows) const;
  bool fileEntry(const FXString& name, int pa, int pr);
  void numberUnmatchedIds();
  FXString propertiesFromIds(const FXString& ids, const FXString* names);
  /// The names of the property ids pr0-pr51 that a metadata section defines.
  static void propertyNames(const FXString& metadata, FXString* names);
  void fail(const FXString& title, const FXString& text);
  void warn(const FXString& title, const FXString& text);

  // Where the opened file's materials and metadata lie in `source`.
  std::vector<Range> places;
  Range metadataPlace = {-1, -1};
  FXint addedPlace = -1;             ///< where added materials go
  bool addedInOwnClassification = false;
  /// The root was written "<root/>": the added materials take the place of
  /// its "/>", with the root's start tag closed before and its end tag after.
  FXString addedOpensRoot;
  FXString lineEnd = "\n";           ///< "\r\n" in a file of CR LF lines
  // The file last read or saved and its bytes then, to tell a change made
  // by another program in the meantime.
  FXString diskPath;
  FXString diskBytes;
};
