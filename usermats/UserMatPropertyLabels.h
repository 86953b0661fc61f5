// What the editor's data-set form says for a property: the zone captions,
// the units sentence under the equation form, the metadata caption and the
// headings of the x-y table, from the units the user chose.
#pragma once

#include "base/FoxCompat.h"
#include "usermats/UserMatUnitsChoice.h"

class UserMatPropertyLabels {
public:
  struct ZoneCaptions {
    const char* zone;  ///< with "%d" for the zone number
    const char* minimum;
    const char* maximum;
  };
  static ZoneCaptions zoneCaptions(int property);
  static FXString unitsSentence(int property, const UserMatUnitsChoice& units);
  /// "" for properties without metadata.
  static FXString metaDataCaption(int property);
  /// previous is kept for the properties without data (7 and 15).
  static FXString xHeading(int property, const UserMatUnitsChoice& units, const FXString& previous);
  static FXString yHeading(int property, const UserMatUnitsChoice& units);

  /// The accepted range of a property's metadata and its name in messages.
  struct MetaDataRange {
    const char* name;
    double lowest;
    double highest;
  };
  /// False for properties that store no metadata.
  static bool metaDataRange(int property, MetaDataRange* range);
};
