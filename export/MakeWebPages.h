// The text pieces of the listings and of the changes page: the data-set
// entries of the property listings, the range texts, and the HTML tables
// and page of the changes file.  Stateless; every member is static.
#pragma once

#include <string>

#include "catalog/OutputOptions.h"
#include "catalog/UserLabels.h"
#include "catalog/UserOptionsEnums.h"
#include "loader/ListBoxStruct.h"
#include "model/Material.h"
#include "base/FoxCompat.h"

class ListingLabelCache;

class MakeWebPages {
public:
  static constexpr TextConstant DATASET_LINE_SEPARATOR_TEXT{"  ||  "};
  static constexpr TextConstant DATASET_LINE_SEPARATOR_WEB{"&ensp;||&ensp;"};
  static constexpr TextConstant KEY_STRING_TO_PROPERTIES_TABLE{"KeyToPropertiesTable"};
  static constexpr TextConstant KEY_TABLE_TITLE{"Key to property symbols (number of datasets):"};
  static constexpr TextConstant WEB_FONT_NAME_FOR_PROPERTY_SHORT_NAME{"Courier New"};
  static constexpr TextConstant ALTERNATING_COLOR{"RGB(240, 240, 240)"};
  static constexpr TextConstant DEGREE_ENTITY{"&#176;"};

  /// Every data set of property p of the material, one entry each (see the
  /// property listings); "see Carbons" for the element carbon (index 5).
  static FXString getDataSetsDescription(int property, long index, const Material& material,
                                         const FXString& name);
  /// The same appended to text.  A built-in record is read from the
  /// compiled record index, its data tree left unbuilt; the labels are
  /// rendered through `labels`, once per distinct text of a run.
  static void appendDataSetsDescription(std::string& text, int property, long index, const Material& material,
                                        const FXString& name, ListingLabelCache& labels);
  /// The formatting the entries render their labels with.
  static OutputOptions::Formatting listingFormatting();

  /// The x range of a data set whose x is not a temperature (cycles, strain,
  /// rate, time, frequency, wavelength), led by the separator; "" for the
  /// other properties.
  static FXString getRangeString(int property, double x1, double x2, UserLabels::Encoding encoding);
  /// The same appended to text.
  static void appendRange(std::string& text, int property, double x1, double x2, UserLabels::Encoding encoding);

  /// "prefix t1 C to t2 C (t1 F to t2 F)" and its kelvin and single-value
  /// forms; every degree sign is "&#176;".
  static FXString getTemperatureRangeString(int property, double t1, double t2,
                                            UserOptionsEnums::TemperatureLabelUnits units,
                                            const FXString& prefix);
  /// The same appended to text, but for the kelvin form's clean-up (whole
  /// Celsius values without ".0", "-0 K" as "0 K").
  static void appendTemperatureRange(std::string& text, int property, double t1, double t2,
                                     UserOptionsEnums::TemperatureLabelUnits units, const char* prefix);
  /// The whole-kelvin form of Larson-Miller data.
  static FXString getTemperatureRangeString(int property, int t1, int t2,
                                            UserOptionsEnums::TemperatureLabelUnits units,
                                            const FXString& prefix);

  /// padded: the short symbol followed by "&nbsp;" up to the longest
  /// symbol; names: the symbol; blanks: one "&nbsp;" per character plus one.
  static void getPaddedNames(FXString* padded, FXString* names, FXString* blanks);
  /// The long name with Greek letters as HTML entities.
  static FXString getNameWithHTMLGreekLetters(int property);
  /// One cell of the key table.
  static FXString getWebFragment(int property, const FXString& paddedName);
  /// The key to the property symbols, in UI order, five to a row.
  static FXString getKeyToPropertiesTable(const FXString& title);
  /// cells[0..n-1] as a table of `columns` columns; a last part-filled row
  /// is completed with empty cells.
  static FXString convertToHTMLTable(int n, bool breakWord, const FXString* cells, int columns,
                                     int cellPadding);

  /// The listed materials of the changes file.
  struct ChangesPage {
    FXString title;
    FXString header;  ///< header and summary, line feeds as text
    FXArray<FXString> listEntries;
    FXArray<FXString> detailBlocks;
    FXArray<int> listBoxIndices;
  };
  /// The changes page in HTML: written through a temporary file; false when
  /// it cannot be written (`errorNumber`, when given, then takes the reason).
  static bool writeChangesFile(const FXString& path, ChangesPage page, const ListBoxStruct* listBoxes,
                               int numListBoxes, int* errorNumber = nullptr);
  /// The page text itself.
  static FXString getChangesPage(ChangesPage page, const ListBoxStruct* listBoxes, int numListBoxes);

  /// The fixed formatting the changes page renders its labels with.
  static OutputOptions::Formatting pageFormatting();

  MakeWebPages() = delete;
};
