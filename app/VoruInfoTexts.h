// The texts the main window shows for a material: the three information
// fields at the bottom (available properties, composition, note), the name
// in the list boxes, the tool tips of the periodic table and the titles of
// the two binary-salt lists.  They depend only on the material record and
// the display choices passed in.
#pragma once

#include "catalog/OutputOptions.h"
#include "catalog/UserLabels.h"
#include "catalog/MaterialStandardsEnums.h"
#include "base/FoxCompat.h"

class Material;

class VoruInfoTexts {
public:
  /// The short symbols of the properties the material has, in display
  /// order, each followed by "*" when it has only room-temperature values
  /// and by two blanks unless it is the last property in display order;
  /// "none" when it has no property.
  static FXString getAvailablePropertyStr(const Material& material);

  /// The composition with chemical formulas rendered (subscripts with
  /// Unicode on).
  static FXString getCompositionStr(const Material& material, bool useUnicodeSymbols);

  /// The material note (rendered in labelEncoding), then its characteristic
  /// temperatures (rendered in `encoding`), then, when withDesignations is
  /// set, all its designations; the parts joined by ", ".
  static FXString getMatNote(const Material& material, UserLabels::Encoding labelEncoding,
                             UserLabels::Encoding encoding, OutputOptions::Formatting formatting,
                             bool withDesignations);

  /// All designations of the material, "UNS S30400, WNR 1.4301"; empty
  /// when it has none.
  static FXString getMaterialStandards(const Material& material);

  /// The name shown in the lists before rendering: the plain full name (or
  /// the Unicode name with Unicode on), followed by " (standard
  /// designation)" for every standard whose flag is on.
  static FXString getDisplayName(const Material& material, bool useUnicodeSymbols,
                                 const bool showStandard[MaterialStandardsEnums::NUM_STANDARDS]);

  /// The tool tip of an element button: name (and other names), atomic
  /// mass and, when known, the melting point in the display unit.
  static FXString getElementToolTip(const Material& element, UserLabels::Encoding labelEncoding,
                                    OutputOptions::Formatting formatting);

  /// A salt-list title: the base title rendered, a blank and the count part
  /// of the label's current text (from its last "(").
  static FXString getSaltListTitle(const FXString& baseTitle, const FXString& currentText,
                                   UserLabels::Encoding labelEncoding);
};
