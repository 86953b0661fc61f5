// The record-level texts a family's sources state, held as literals beside
// the set texts of StatedTextTable: a record's full name, other names,
// element family or material note, a set's orientation label, and the
// element family of a separator (found by the record that follows it).
// Header only: the test folder builds its *Test.cpp files.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "data/StatedTextTable.h"

namespace StatedTextTable {

/// What of a record a row holds.
enum class RecordField { FULL_NAME, OTHER_NAMES, ELEMENT_FAMILY, MATERIAL_NOTE, ORIENTATION_LABEL, SEPARATOR_FAMILY };

struct RecordRow {
  const char* className;
  long uid;  // SEPARATOR_FAMILY: the record right after the separator
  RecordField field;
  int property, phase, orientation;  // ORIENTATION_LABEL only
  const char* text;
};

/// Expects every row's text stored verbatim in its place.
template <size_t N>
void expectStored(const RecordRow (&rows)[N]) {
  for (const RecordRow& r : rows) {
    SCOPED_TRACE(std::string(r.className) + " " + std::to_string(r.uid) + " field " +
                 std::to_string(static_cast<int>(r.field)));
    const WeightedClassRun& run = classRecords(r.className);
    switch (r.field) {
      case RecordField::FULL_NAME:
        EXPECT_EQ(r.text, text(run.byId(r.uid).getFullName()));
        break;
      case RecordField::OTHER_NAMES:
        EXPECT_EQ(r.text, text(run.byId(r.uid).getOtherNames()));
        break;
      case RecordField::ELEMENT_FAMILY:
        EXPECT_EQ(r.text, text(run.byId(r.uid).getElementFamily()));
        break;
      case RecordField::MATERIAL_NOTE:
        EXPECT_EQ(r.text, text(run.byId(r.uid).getMaterialNote()));
        break;
      case RecordField::ORIENTATION_LABEL:
        EXPECT_EQ(r.text, run.orientationLabel(r.uid, r.property, r.phase, r.orientation));
        break;
      case RecordField::SEPARATOR_FAMILY: {
        int next = -1;
        for (long i = run.start(); i < run.end(); ++i)
          if (run.materials()[(FXint)i].getUniqueID() == r.uid) next = (int)i;
        ASSERT_GT(next, run.start()) << "no record " << r.uid << " after a separator";
        const Material& separator = run.materials()[(FXint)(next - 1)];
        EXPECT_EQ(-1, separator.getUniqueID());
        EXPECT_EQ(r.text, text(separator.getElementFamily()));
        break;
      }
    }
  }
}

}  // namespace StatedTextTable
