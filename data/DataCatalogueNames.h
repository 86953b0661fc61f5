// The named texts and numbers of the note and reference catalogue, looked
// up by their qualified names ("References::...", "ConstantsForData::...").
#pragma once

#include "base/FoxCompat.h"

class DataCatalogueNames {
public:
  static bool findText(const FXString& qualifiedName, FXString& text);
  static bool findNumber(const FXString& qualifiedName, double& value);

  /// A text returned by an accessor function ("Class::NAME()"), or nullptr.
  typedef const FXString& (*Accessor)();
  static Accessor findAccessor(const FXString& qualifiedName);
};
