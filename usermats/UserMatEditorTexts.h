// The note and reference of a user data set as the editor's boxes show
// them, and what "Save dataset" stores of the boxes and of the phase and
// orientation radios: a text that still shows as it was loaded is stored as
// it was, so that saving an unchanged data set changes none of its texts.
#pragma once

#include "base/FoxCompat.h"
#include "catalog/OutputOptions.h"
#include "model/BlockOfData.h"

class UserMatEditorTexts {
public:
  /// The note box: the note as stored, its markup as typed (a room-temperature
  /// value's note ends in "room temperature value").
  static FXString note(const BlockOfData& data);
  /// The reference box: citations joined by "; ", titles between double
  /// quotes, the markup rendered with the editor's formatting.
  static FXString reference(const BlockOfData& data, OutputOptions::Formatting formatting);

  /// What a save stores of the two boxes: a box that shows what it was
  /// given for the data set held (shown; null for none) keeps the stored
  /// text, any other is cleaned (UserMatEquationTypes::cleanString).
  struct Stored {
    FXString note, reference;
  };
  static Stored stored(const BlockOfData* shown, OutputOptions::Formatting formatting, const FXString& noteBox,
                       const FXString& referenceBox);
  /// What a save stores of a phase or orientation radio's label: the name
  /// stored there while the label shows it, as stored or rendered (as the
  /// editor labels its radios), else the label.
  static FXString name(const FXString& label, const FXString& stored, OutputOptions::Formatting formatting);
};
