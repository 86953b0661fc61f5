// The records of zDefineOrganicsHydrocarbonsP083 in append order: the five
// separators, each compound's identity with its composition and points
// (the Celsius melting points converted at load, iodomethane's boiling
// point mended), trifluoroiodomethane's critical-point note, and the room-
// temperature single values as they are stored.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog/UserLabels.h"
#include "data/OrganicsHydrocarbonsP083_Support.h"
#include "notes/ReferencesGovernment.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p083;

constexpr int C = 5, H = 0, N = 6, O = 7, F = 8, CL = 16, BR = 34, I = 52;

// The molecular weights as the compositions print them, from C 12.011, H
// 1.0079, N 14.0067, O 15.9994, F 18.9984, Cl 35.453, Br 79.904 and I
// 126.905 (CI4's 519.631 and CBrCl3's 198.274 exact to three decimals).
// The melting points of CI4 (168 C) and CHFI2 (-33 C) are converted at load;
// 2-iodopropane's and 1-iodopentane's (-90 C, -86 C) are written in kelvin.
// clang-format off
#define NAME(formula, name) "CC(" formula ")CC (" name ")"
const Row ROWS[] = {
    {1, CI4, NAME("CI4", "tetraiodomethane"), "507-25-5", "208-068-5", "Carbon tetraiodide", "C I", {{C, 1}, {I, 4}}, 519.631, 168 + 273.15, 0, 2, 1},
    {2, CH2I2, NAME("CH2I2", "diiodomethane"), "75-11-6", "200-841-5", "", "C H I", {{C, 1}, {H, 2}, {I, 2}}, 267.84, 279, 455, 5, 1},
    {3, CHI3, NAME("CHI3", "triiodomethane"), "75-47-8", "200-874-5", "Iodoform", "C H I", {{C, 1}, {H, 1}, {I, 3}}, 393.73, 392, 491, 2, 1},
    {4, CH3I, NAME("CH3I", "iodomethane"), "74-88-4", "200-819-5", "Methyl iodide Methyl iodine Monoiodomethane", "C H I", {{C, 1}, {H, 3}, {I, 1}}, 141.94, 207, 315.6, 4, 1},
    {5, C2H5I, NAME("C2H5I", "iodoethane"), "75-03-6", "200-833-1", "CH3CH2I", "C H I", {{C, 2}, {H, 5}, {I, 1}}, 155.97, 162, 346, 4, 1},
    {6, C3H7I_1, NAME("C3H7I", "1-iodopropane"), "107-08-4", "203-460-2", "", "C H I", {{C, 3}, {H, 7}, {I, 1}}, 169.99, 172, 375, 2, 1},
    {7, C3H7I_2, NAME("C3H7I", "2-iodopropane"), "75-30-9", "200-859-3", "", "C H I", {{C, 3}, {H, 7}, {I, 1}}, 169.99, -90 + 273.15, 361.15, 2, 1},
    {8, C4H9I, NAME("C4H9I", "1-iodobutane"), "542-69-8", "208-824-4", "", "C H I", {{C, 4}, {H, 9}, {I, 1}}, 184.02, 170, 400, 2, 1},
    {9, C5H11I, NAME("C5H11I", "1-iodopentane"), "628-17-1", "211-030-0", "", "C H I", {{C, 5}, {H, 11}, {I, 1}}, 198.05, -86 + 273.15, 427.15, 1, 1},
    {10, C6H5I, NAME("C6H5I", "iodobenzene"), "591-50-4", "209-719-6", "", "C H I", {{C, 6}, {H, 5}, {I, 1}}, 204.01, 244, 461, 2, 1},
    {11, C6H13I, NAME("C6H13I", "1-iodohexane"), "638-45-9", "211-339-0", "", "C H I", {{C, 6}, {H, 13}, {I, 1}}, 212.07, 198, 454, 2, 1},
    {12, C9H19I, NAME("C9H19I", "1-iodononane"), "4282-42-2", "224-286-3", "", "C H I", {{C, 9}, {H, 19}, {I, 1}}, 254.15, 253, 380.15, 1, 1},
    {14, CBRCL3, NAME("CBrCl3", "trichlorobromomethane"), "75-62-7", "200-886-0", "CCl3Br", "C Cl Br", {{C, 1}, {BR, 1}, {CL, 3}}, 198.274, 267, 378, 1, 1},
    {15, CH2BRCL, NAME("CH2BrCl", "bromochloromethane"), "74-97-5", "200-826-3", "Chloromethyl bromide Halon 1011 Methyl chlorobromide CH2ClBr", "C H Cl Br", {{C, 1}, {H, 2}, {BR, 1}, {CL, 1}}, 129.38, 185, 341, 1, 1},
    {17, CF3I, NAME("CF3I", "trifluoroiodomethane"), "2314-97-8", "219-014-5", "Trifluoroiodomethane R-13I1 Freon 13T1 trifluoromethyl iodide", "C F I", {{C, 1}, {F, 3}, {I, 1}}, 195.91, 163, 251.3, 20, 0},
    {18, CHF2I, NAME("CHF2I", "difluoroiodomethane"), "1493-03-4", "674-488-4", "CHIF2 iododifluoromethane", "C H F I", {{C, 1}, {H, 1}, {F, 2}, {I, 1}}, 177.92, 0, 0, 1, 0},
    {19, CHFI2, NAME("CHFI2", "diiodofluoromethane"), "1493-01-2", "", "CHI2F fluorodiiodomethane", "C H F I", {{C, 1}, {H, 1}, {F, 1}, {I, 2}}, 285.83, -33 + 273.15, 407, 1, 1},
    {21, ECH, NAME("C3H5ClO", "epichlorohydrin"), "106-89-8", "203-439-8", "ECH 1-chloro-2,3-epoxypropane 2-(Chloromethyl)oxirane", "C H Cl O", {{C, 3}, {H, 5}, {CL, 1}, {O, 1}}, 92.52, 261, 392, 2, 1},
    {22, CHLOROANILINE_2, NAME("C6H6ClN", "2-chloroaniline"), "95-51-2", "202-426-4", "o-chloroaniline 2-chloraniline o-chloraniline", "C H Cl N", {{C, 6}, {H, 6}, {CL, 1}, {N, 1}}, 127.57, 270, 483.15, 7, 1},
    {23, CHLOROANILINE_3, NAME("C6H6ClN", "3-chloroaniline"), "108-42-9", "203-581-0", "m-chloroanilin m-chloranilin 3-chloranilin", "C H Cl N", {{C, 6}, {H, 6}, {CL, 1}, {N, 1}}, 127.57, 263, 504, 6, 0},
    {25, CFC_11, NAME("CCl3F", "CFC-11"), "75-69-4", "200-892-3", "R-11 Refrigerant freon Trichlorofluoromethane CFCl3", "C Cl F", {{C, 1}, {CL, 3}, {F, 1}}, 137.37, 162.67, 297.0, 46, 0},
};
#undef NAME
// clang-format on

TEST(OrganicsHydrocarbonsP083_Records, TheSeparatorsOpenEachGroup) {
  EXPECT_EQ(run().start() + RECORDS, run().end());
  EXPECT_EQ(5, run().separators());
  for (int position : {0, 13, 16, 20, 24}) {
    SCOPED_TRACE(position);
    const Material& m = run().record(position);
    EXPECT_EQ(-1, m.getUniqueID());
    EXPECT_EQ(str(Material::BREAK_STRING), str(m.getFullName()));
    EXPECT_EQ("C H", str(m.getElementFamily()));
    EXPECT_EQ("", str(m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)11)));
    EXPECT_EQ(0, countSets(m).curves + countSets(m).singles);
  }
}

TEST(OrganicsHydrocarbonsP083_Records, TheCompoundsInAppendOrder) {
  int curves = 0, singles = 0;
  for (const Row& r : ROWS) {
    expectRecord(r);
    curves += r.curves;
    singles += r.singles;
  }
  EXPECT_EQ(114, curves);
  EXPECT_EQ(17, singles);
}

// Trifluoroiodomethane alone carries a note: its critical point, printed
// with one decimal for the temperature and two for the pressure.
TEST(OrganicsHydrocarbonsP083_Records, TrifluoroiodomethanesCriticalPoint) {
  EXPECT_EQ("critical point: $$396.5K$$ and SS(3.97 MPa)SS", str(run().record(17).getMaterialNote()));
}

// Iodomethane's boiling point, written 356 K at its source, is 42.4 C: its
// own vapour pressure of the saturated liquid reaches one atmosphere there.
TEST(OrganicsHydrocarbonsP083_Records, IodomethaneBoilsWhereItsVapourPressureIsOneAtmosphere) {
  const Material& m = run().byId(CH3I);
  const BlockOfData& vp = run().at(CH3I, P::VAPOR_PRESSURE, 1);
  EXPECT_NEAR(760, valueAt(vp, P::VAPOR_PRESSURE, m.getTbp()), 760 * 0.005);
  EXPECT_GT(valueAt(vp, P::VAPOR_PRESSURE, 356), 3 * 760);
}

// The room-temperature single values, stored at 293.15 K and noted "room
// temperature value" after their note: 16 densities in g/cm^3 and
// 2-chloroaniline's conductivity in W/(cm-K).  The CAMEO citations are the
// database root followed by the record's address; the other references are
// addresses written without a scheme, diiodofluoromethane's empty.
TEST(OrganicsHydrocarbonsP083_Records, TheSingleValues) {
  enum Ref { WEB, CAMEO, NONE, HANDBOOK };
  struct Single {
    long uid;
    int property, phase;
    const char* label;
    double value;
    const char* version;
    Ref ref;
  };
  const std::string S = str(PhaseOrientationNames::SOLID_PHASE), L = liquid();
  const int RHO = P::DENSITY;
  const std::vector<Single> SINGLES = {
      {CI4, RHO, 0, "solid", 4.32, "992", WEB},          {CH2I2, RHO, 1, "liquid", 3.325, "988", WEB},
      {CHI3, RHO, 1, "liquid", 4.01, "992", WEB},        {CH3I, RHO, 1, "liquid", 2.28, "990", CAMEO},
      {C2H5I, RHO, 1, "liquid", 1.94, "990", WEB},       {C3H7I_1, RHO, 1, "liquid", 1.74, "990", WEB},
      {C3H7I_2, RHO, 1, "liquid", 1.7, "990", WEB},      {C4H9I, RHO, 1, "liquid", 1.617, "990", WEB},
      {C5H11I, RHO, 1, "liquid", 1.52, "990", WEB},      {C6H5I, RHO, 1, "liquid", 1.823, "990", WEB},
      {C6H13I, RHO, 1, "liquid", 1.44, "990", WEB},      {C9H19I, RHO, 1, "liquid", 1.29, "990", WEB},
      {CBRCL3, RHO, 1, "liquid", 2.0, "990", WEB},       {CH2BRCL, RHO, 1, "liquid", 1.93, "990", CAMEO},
      {CHFI2, RHO, 1, "liquid", 3.2, "990", NONE},       {ECH, RHO, 1, "liquid", 1.5, "988", CAMEO},
      {CHLOROANILINE_2, P::THERMAL_CONDUCTIVITY, 1, "liquid", 0.00148, "988", HANDBOOK},
  };
  const std::string cameo = str(ReferencesGovernment::CAMEO_DATABASE_NOAA_ROOT_NAME_WITHOUT_HTTP);
  const std::string rt = "room temperature value";
  for (const Single& s : SINGLES) {
    SCOPED_TRACE(s.uid);
    const BlockOfData& d = run().at(s.uid, s.property, s.phase);
    EXPECT_TRUE(d.isSinglePointData());
    EXPECT_EQ(std::to_string(s.uid) + "|" + std::to_string(s.property) + "|" + std::to_string(s.phase) + "|-1",
              str(d.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(s.label, run().phaseLabel(s.uid, s.property, s.phase));
    EXPECT_EQ(s.uid == ECH ? "approximate value, a range of 1.18 g/cm^3 to 1.8 g/cm^3 was given, " + rt : rt,
              str(d.getNote()));
    EXPECT_EQ(s.version, str(d.getAddEditHistoryVersionStr()));
    EXPECT_DOUBLE_EQ(293.15, d.getTemperature(0));
    EXPECT_NEAR(s.value, valueAt(d, s.property, 293.15), 1e-12);
    const std::string ref = str(d.getReference());
    EXPECT_EQ(s.ref == CAMEO, ref.rfind(cameo, 0) == 0) << ref;
    if (s.ref == CAMEO) {
      EXPECT_EQ(0u, ref.find(cameo + "https://cameochemicals.noaa.gov/chemical/")) << ref;
    }
    if (s.ref == WEB) {
      EXPECT_EQ(0u, ref.find("https://")) << ref;
    }
    if (s.ref == NONE) {
      EXPECT_EQ("", ref);
    }
    if (s.ref == HANDBOOK) {
      EXPECT_EQ(str(ReferencesGovernment::NIST_CRC_HANDBOOK_2021), ref);
    }
  }
  // Only tetraiodomethane's density is of the solid; difluoroiodomethane
  // and 3-chloroaniline have none.
  EXPECT_EQ(nullptr, run().find(CI4, P::DENSITY, 1));
  EXPECT_EQ(nullptr, run().find(CHF2I, P::DENSITY, 1));
  EXPECT_EQ(nullptr, run().find(CHLOROANILINE_3, P::THERMAL_CONDUCTIVITY, 1));
}

}  // namespace
