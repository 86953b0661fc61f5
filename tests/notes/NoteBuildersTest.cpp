/*
 * Checks the functions that build note texts, fatigue labels and axis titles from numbers, enum
 * values and other notes. Most tests are tables: each row calls a builder while the table is being
 * set up, and one loop then compares the results with the expected texts. The rows cover ordinary
 * input as well as empty notes, zero codes and numbers that a builder does not serve. No row
 * depends on another, so new cases can be added anywhere in a table.
 */
#include <gtest/gtest.h>

#include "notes/ConstantsForCreepFatigueData.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ConstantsForPlasticsData.h"
#include "notes/ConstantsForRefractiveIndexData.h"

using CF = ConstantsForCreepFatigueData;
using EF = ConstantsForEstimatedFrom;
using RI = ConstantsForRefractiveIndexData;

namespace {
const char* const RECIPROCAL_R = "calculated as the reciprocal of the resistivity";
const char* const RECIPROCAL_C = "calculated as the reciprocal of the conductivity";
const char* const BH = "calculated from the B v H curve";
const char* const RP = "calculated from the relative permeability v B curve";
// The text a builder returns for a property number it does not serve. The number n tells the
// builders apart: 0 and 1 for the resistivity and conductivity pair, 2 and 3 for the magnetic
// pair, 4 for the minimum and maximum notes. format() fills s and returns a reference to it, which
// is copied into the result before s goes away.
FXString forced(int n) {
  FXString s;
  return s.format("WRONG PROPERTY FOR THIS LABEL!!! force an error LL()LL $$K$$ (%d)", n);
}
}  // namespace

TEST(NoteBuilders, PropertyPairNotes) {
  // The first argument is a property number that decides whether the note is extended or handed
  // back unchanged. The paired builders mirror each other: 10 extends the conductivity note and
  // leaves the resistivity note alone, 2 does the reverse, and 50 extends both. The derived text
  // goes after the caller's note, as in "N, calculated ...", but the minimum or maximum goes
  // before it, as in "minimum value, N". An empty note brings no stray comma.
  struct Case {
    FXString got, expected;
  } cases[] = {
      {EF::getConductivityFromResistivityNote(10, ""), RECIPROCAL_R},
      {EF::getConductivityFromResistivityNote(10), RECIPROCAL_R},
      {EF::getConductivityFromResistivityNote(10, "N"), FXString("N, ") + RECIPROCAL_R},
      {EF::getConductivityFromResistivityNote(50, "N"), FXString("N, ") + RECIPROCAL_R},
      {EF::getConductivityFromResistivityNote(2, "N"), "N"},
      {EF::getConductivityFromResistivityNote(24, "N"), forced(1)},
      {EF::getResistivityFromConductivityNote(10, "N"), "N"},
      {EF::getResistivityFromConductivityNote(10), ""},
      {EF::getResistivityFromConductivityNote(2), RECIPROCAL_C},
      {EF::getResistivityFromConductivityNote(50, "N"), FXString("N, ") + RECIPROCAL_C},
      {EF::getResistivityFromConductivityNote(0, "N"), forced(0)},
      {EF::getMagneticPermeabilityFomBHCurveNote(23, "N"), "N"},
      {EF::getMagneticPermeabilityFomBHCurveNote(31, "N"), "N"},
      {EF::getMagneticPermeabilityFomBHCurveNote(7), BH},
      {EF::getMagneticPermeabilityFomBHCurveNote(15, "N"), FXString("N, ") + BH},
      {EF::getMagneticPermeabilityFomBHCurveNote(2, "N"), forced(2)},
      {EF::getBHFromRelativeMagneticPermeabilityNote(7, "N"), "N"},
      {EF::getBHFromRelativeMagneticPermeabilityNote(23), RP},
      {EF::getBHFromRelativeMagneticPermeabilityNote(31, "N"), FXString("N, ") + RP},
      {EF::getBHFromRelativeMagneticPermeabilityNote(10, "N"), forced(3)},
      {EF::getElectricalMinMaxNoteStr(10), "maximum value"},
      {EF::getElectricalMinMaxNoteStr(2, "N"), "minimum value, N"},
      {EF::getElectricalMaxMinNoteStr(10), "minimum value"},
      {EF::getElectricalMaxMinNoteStr(2, "N"), "maximum value, N"},
      {EF::getElectricalMinMaxNoteStr(50, "N"), "N"},
      {EF::getElectricalMinMaxNoteStr(true, 50, ""), ""},
      {EF::getElectricalMaxMinNoteStr(7, "N"), forced(4)},
  };
  for (const Case& c : cases) EXPECT_STREQ(c.got.text(), c.expected.text());
}

TEST(NoteBuilders, NumberNotes) {
  // In the glass code rows a zero means that there is no such code, and two zeros give an empty
  // text. Numeric codes are padded to six digits, so 5179 becomes 005179, and two codes switch the
  // wording to the plural. A code passed as text is used as it stands, without a (d) or (e).
  struct Case {
    FXString got;
    const char* expected;
  } cases[] = {
      {RI::getRIwavelengthLabelNote(-1.05), "measured at an unknown wavelength"},
      {RI::getRIwavelengthLabelNote(-0.95), "measured at an unknown wavelength"},
      {RI::getRIwavelengthLabelNote(RI::UNKNOWN_WAVELENGTH_NM), "measured at an unknown wavelength"},
      {RI::getRIwavelengthLabelNote(-1), "measured at an unknown wavelength"},
      {RI::getRIwavelengthLabelNote(589.26), "measured at 589.3 nm"},
      {RI::getRIwavelengthLabelNote(1550.0), "measured at 1550 nm"},
      {RI::getRIwavelengthLabelNote(-1.2), "measured at -1.2 nm"},
      {RI::getRIwavelengthLabelNote(0.0), "measured at 0 nm"},
      {RI::getRIwavelengthLabelNote(633), "measured at 633 nm"},
      {RI::getGlassCodeStr(0, 5179), "glass code: 005179 (e)"},
      {RI::getGlassCodeStr(517642, 0), "glass code: 517642 (d)"},
      {RI::getGlassCodeStr(517642, 518640), "glass codes: 517642 (d), 518640 (e)"},
      {RI::getGlassCodeStr(0, 0), ""},
      {RI::getGlassCodeStr(FXString("691548.353")), "glass code: 691548.353"},
      {EF::getACConductivityLabelNote("1 kHz"), "AC at 1 kHz"},
      {ConstantsForPlasticsData::get_Loctite_MTE_error(150, 15),
       "data given for above Tg was assumed to be 150 ppm not 15 ppm as in the datasheet"},
      {EF::heatCapacityAtomsPerMoleNoteStr(3),
       "in the reference they defined 1 mol based on the atoms per molecule, here it is based on the molecule, so "
       "the molar values reported here are 3 times those in the reference"},
  };
  for (const Case& c : cases) EXPECT_STREQ(c.got.text(), c.expected);
}

TEST(NoteBuilders, FatigueKinds) {
  EXPECT_STREQ(CF::getFatigueType(CF::SN_EQUIVALENT_STRESS_AMPLITUDE).text(), "equivalent stress amplitude");
  EXPECT_STREQ(CF::getFatigueType(CF::EN_EQUIVALENT_STRAIN_RANGE).text(), "equivalent strain range");
  // Values outside the enums, one above and one below. The cast's type also selects the overload,
  // so both the stress and the strain version are checked.
  EXPECT_STREQ(CF::getFatigueType(CF::Fatigue_SN_Types(4)).text(), "unknown");
  EXPECT_STREQ(CF::getFatigueType(CF::Fatigue_eN_Types(-1)).text(), "unknown");
  // "stress amplitude" is also contained in "equivalent stress amplitude", yet the longer name
  // must count once, not twice.
  EXPECT_EQ(CF::num_SN_LabelInNote("tested as equivalent stress amplitude"), 1);
  EXPECT_EQ(CF::num_SN_LabelInNote("maximum stress and stress range"), 2);
  EXPECT_EQ(CF::num_eN_LabelInNote("total strain amplitude, plastic strain range"), 2);
}

TEST(NoteBuilders, FatigueAxisTitles) {
  // The first argument selects the axis: 6 gives a stress title, 14 a strain title and 3 an empty
  // one. The kind is looked for in both notes; when neither names one, the title falls back to
  // plain "Stress" or "Strain". The unit goes in brackets and is dropped with them when it is
  // empty.
  struct Case {
    FXString got;
    const char* expected;
  } cases[] = {
      {CF::getYaxisLabel(6, "MPa", "R = -1, equivalent stress amplitude", ""), "Equivalent Stress Amplitude (MPa)"},
      {CF::getYaxisLabel(6, "MPa", "maximum stress", ""), "Maximum Stress (MPa)"},
      {CF::getYaxisLabel(6, "ksi", "no kind", "none"), "Stress (ksi)"},
      // the plain amplitude in one text never doubles the equivalent one of the other
      {CF::getYaxisLabel(6, "MPa", "stress amplitude", "equivalent stress amplitude"),
       "Equivalent Stress Amplitude (MPa)"},
      {CF::getYaxisLabel(14, "", "", "total strain amplitude"), "Total Strain Amplitude"},
      {CF::getYaxisLabel(14, "", "", ""), "Strain"},
      {CF::getYaxisLabel(3, "MPa", "maximum stress", ""), ""},
  };
  for (const Case& c : cases) EXPECT_STREQ(c.got.text(), c.expected);
}
