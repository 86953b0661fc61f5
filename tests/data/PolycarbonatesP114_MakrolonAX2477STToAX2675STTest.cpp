// Covestro's Makrolon AX2477 ST, AX2675, AX2675 RE and AX2675 ST
// (zDefinePolycarbonatesP114): counts, identity, the one sheet of 23 sets
// that the four share, AX2477 ST's on AX2477's sheet without its spectra,
// its yield and flexural modulus alone apart from AX2675's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PolycarbonatesP091_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long MAS145 = 13811, AX2477 = 13854, AX2477ST = 13855, AX2675 = 13856, AX2675RE = 13857, AX2675ST = 13858;

// With the classes of Makrolon 2805 MAS145 (the data sheet's citation) and
// AX2477.
const Polycarbonates& run() {
  static const Polycarbonates n(std::vector<int>{91, 113, 114}, 8, 11);
  return n;
}

// Four grades, no separator, each of 12 curves and 11 single values.
TEST(PolycarbonatesP114_MakrolonAX2477STToAX2675ST, AppendsFourGrades) {
  const Polycarbonates only(114, 114, 8, 4);
  expectRecordCounts(only, {{AX2477ST, 12, 11}, {AX2675, 12, 11}, {AX2675RE, 12, 11}, {AX2675ST, 12, 11}});
}

// AX2477 ST is named, designated, composed and noted as AX2477, of its
// glass transition; AX2675 is designated and composed as AX2475's sheet
// grades, its note AX2477 ST's without the flammability rating; RE and ST
// are AX2675's in all but name and unique ID.  Every glass transition is
// the Vicat temperature of 143 C of the notes.
TEST(PolycarbonatesP114_MakrolonAX2477STToAX2675ST, Identity) {
  const Material &ax = run().byId(AX2477), &st = run().byId(AX2477ST), &pc = run().byId(AX2675);
  const auto iso = (MaterialStandardsEnums::MaterialStandardsTypes)2;
  EXPECT_EQ(str(ax.getOtherNames()), str(st.getOtherNames()));
  EXPECT_EQ(str(ax.getMaterialStandard(iso)), str(st.getMaterialStandard(iso)));
  EXPECT_EQ(str(ax.getComposition()), str(st.getComposition()));
  EXPECT_EQ(str(ax.getMaterialNote()), str(st.getMaterialNote()));
  EXPECT_EQ(ax.getTg(), st.getTg());
  EXPECT_EQ(str(ax.getOtherNames()), str(pc.getOtherNames()));
  EXPECT_EQ("PC", str(pc.getMaterialStandard(iso)));
  EXPECT_EQ(str(run().byId(MAS145).getComposition()), str(pc.getComposition()));
  const std::string note = str(st.getMaterialNote());
  EXPECT_EQ(note.substr(note.find("Vicat")), str(pc.getMaterialNote()));
  for (long uid : {AX2477ST, AX2675, AX2675RE, AX2675ST}) {
    SCOPED_TRACE(uid);
    const Material& m = run().byId(uid);
    EXPECT_EQ(noteWithVicat(m, 143), str(m.getMaterialNote()));
    EXPECT_EQ(143.0, m.getTg() - 273.15);
    EXPECT_EQ(45, (int)m.getGenericPolymerType());
    EXPECT_EQ("C", str(m.getElementFamily()));
    EXPECT_EQ(str(pc.getMaterialStandard(iso)), str(m.getMaterialStandard(iso)));
  }
  for (long uid : {AX2675RE, AX2675ST}) {
    expectSameDataSheet(pc, run().byId(uid));
    EXPECT_EQ(str(pc.getFullName()) + (uid == AX2675RE ? " RE" : " ST"), str(run().byId(uid).getFullName()));
  }
}

// The sheet's single values and lines, all cited from the data sheet as
// MAS145's, the surface resistivity at its history 992: AX2477 ST's
// values are AX2477's, spectra aside; AX2675's differ from them in the
// yield (65 against 66 MPa) and the flexural modulus (2.4 against 2.35 GPa)
// alone.
TEST(PolycarbonatesP114_MakrolonAX2477STToAX2675ST, SheetValues) {
  expectSheetValues(run(), {{AX2477ST, 2.4, 66, 120, 6, 2.35, 98, 74, 0, false},
                            {AX2675, 2.4, 65, 120, 6, 2.4, 98, 74, 0, false},
                            {AX2675RE, 2.4, 65, 120, 6, 2.4, 98, 74, 0, false},
                            {AX2675ST, 2.4, 65, 120, 6, 2.4, 98, 74, 0, false}});
  for (long uid : {AX2477ST, AX2675, AX2675RE, AX2675ST}) expectMakrolon6p5Sheet(run(), uid);
  expectMakrolonSheetSources(run(), MAS145, {AX2477ST, AX2675, AX2675RE, AX2675ST});
  expectSetsOf(run().byId(AX2477), run().byId(AX2477ST));
  expectNoSets(run().byId(AX2477ST), {DefinePropNames::TRANSMISSION_VS_WL});
  expectSetsOf(run().byId(AX2477ST), run().byId(AX2675), {{P::YIELD_STRENGTH, 0}, {P::FLEXURAL_MODULUS, 0}});
  expectSetsOf(run().byId(AX2675), run().byId(AX2477ST), {{P::YIELD_STRENGTH, 0}, {P::FLEXURAL_MODULUS, 0}});
}

// The dielectric lines at 23 C from 100 Hz to 1 MHz; the instantaneous
// expansion and the density of no reference temperature, dL/L and the mean
// coefficient of 293 K; the surface resistivity and the density of the
// phase alone; the conductivity the resistivity's reciprocal.
TEST(PolycarbonatesP114_MakrolonAX2477STToAX2675ST, Frames) {
  for (long uid : {AX2477ST, AX2675}) {
    SCOPED_TRACE(uid);
    for (int p : {(int)P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, (int)P::DISSIPATION_FACTOR}) {
      const BlockOfData& d = run().at(uid, p, 0, 0);
      EXPECT_NEAR(296.15, d.getRefTemperatureK(), 1e-12);
      EXPECT_EQ(100, d.getTemperature(0));
      EXPECT_EQ(1e6, d.getTemperature(1));
    }
    for (int o = 0; o < 3; ++o) {
      EXPECT_EQ(293, run().at(uid, P::DL_L, 0, o).getRefTemperatureK());
      EXPECT_EQ(293, run().at(uid, P::MTE, 0, o).getRefTemperatureK());
      EXPECT_EQ(0, run().at(uid, P::CTE, 0, o).getRefTemperatureK());
      EXPECT_EQ(0, valueOf(run(), uid, P::DL_L, 0, o, 293));
    }
    EXPECT_EQ(0, run().at(uid, P::DENSITY, 0, -1).getRefTemperatureK());
    EXPECT_NE(nullptr, run().find(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, -1));
    EXPECT_EQ(nullptr, run().find(uid, P::SURFACE_ELECTRICAL_RESISTIVITY, 0, 0));
    EXPECT_EQ(nullptr, run().find(uid, P::DENSITY, 0, 0));
    EXPECT_NEAR(1e-14, valueOf(run(), uid, P::ELECTRICAL_CONDUCTIVITY, 0, 0, 293.15), 1e-26);
  }
}

}  // namespace
