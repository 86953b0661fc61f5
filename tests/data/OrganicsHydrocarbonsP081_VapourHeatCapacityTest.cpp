// HFC-134a's vapour specific heat and heat capacity (phase 4: the dilute-
// gas limit, 15 isobars and the saturation line) and its ideal gas's
// (phase 3) of zDefineOrganicsHydrocarbonsP081.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OrganicsHydrocarbonsP081_Support.h"
#include "model/NoteAndReference.h"
#include "notes/ConstantsForEstimatedFrom.h"
#include "notes/ReferencesChemours.h"
#include "notes/ReferencesThermo.h"

namespace {

using namespace OrganicsHydrocarbonsTest;
using namespace OrganicsHydrocarbonsTest::p081;

constexpr int IDEAL_GAS_PHASE = 3, VAPOUR_PHASE = 4, VAPOUR_SETS = 17;

// Orientations 1 to 15: the pressure in psi, the breakpoints and the
// degree of each segment; orientation 16 the saturation line.
struct VapourRow {
  const char* psi;
  std::vector<double> x;
  std::vector<int> degrees;
};
const VapourRow ROWS[] = {
    {"", {125, 600}, {4}},
    {"14.7", {248, 275, 383.16}, {4, 2}},
    {"25", {258, 328.16}, {2}},
    {"40", {270, 309}, {3}},
    {"50", {279, 403.16}, {4}},
    {"60", {283, 324}, {4}},
    {"70", {287, 356}, {3}},
    {"80", {292, 338.16}, {4}},
    {"100", {299, 423.16}, {5}},
    {"125", {307, 365}, {4}},
    {"150", {314, 423.16}, {6}},
    {"175", {319, 393.16}, {4}},
    {"200", {324, 423.16}, {5}},
    {"250", {333, 423.16}, {6}},
    {"300", {341, 374, 423.16}, {4, 4}},
    {"350", {358, 423.16}, {6}},
    {"", {228, 320, 336.16}, {4, 4}},
};

const BlockOfData& vapour(int p, int o) { return run().at(UID, p, VAPOUR_PHASE, o); }
const BlockOfData& idealGas(int p) { return run().at(UID, p, IDEAL_GAS_PHASE); }

std::string vapourLabel(int o) {
  if (o == 0) return str(PhaseOrientationNames::DILUTE_GAS);
  if (o == VAPOUR_SETS - 1) return "saturated";
  return str(UserLabels::getPressureMeasuredAtLabel((std::string(ROWS[o].psi) + " psi").c_str()));
}

// Each set's slot, label and note, citation, version, breakpoints and
// degrees, both properties alike; the dilute-gas limit cites the 1989 study
// before the datasheet.
TEST(OrganicsHydrocarbonsP081_VapourHeatCapacity, TheSetsAndTheirTexts) {
  static_assert(sizeof(ROWS) / sizeof(ROWS[0]) == VAPOUR_SETS, "one row per orientation");
  const std::string sheet = str(ReferencesChemours::FREON_123_134a_C_11317_PDF);
  for (int p : {P::SPECIFIC_HEAT, P::HEAT_CAPACITY}) {
    EXPECT_EQ(str(PhaseOrientationNames::VAPOR_PHASE), run().phaseLabel(UID, p, VAPOUR_PHASE));
    EXPECT_EQ(nullptr, run().find(UID, p, VAPOUR_PHASE, VAPOUR_SETS));
    for (int o = 0; o < VAPOUR_SETS; ++o) {
      SCOPED_TRACE(testing::Message() << p << "|" << o);
      const BlockOfData& d = vapour(p, o);
      EXPECT_EQ("3008|" + std::to_string(p) + "|4|" + std::to_string(o), str(d.getDatasetUniqueIdentifierStr()));
      EXPECT_EQ(vapourLabel(o), run().orientationLabel(UID, p, VAPOUR_PHASE, o));
      EXPECT_EQ(vapourLabel(o), str(d.getNote()));
      const std::string ref = str(d.getReference());
      if (o == 0) {
        const std::string tail = str(NoteAndReference::getReferenceSeparator()) + sheet;
        ASSERT_GT(ref.size(), tail.size());
        EXPECT_EQ(tail, ref.substr(ref.size() - tail.size()));
        EXPECT_NE(std::string::npos, ref.find("v10, No. 3, p591 (1989)"));
        EXPECT_EQ("980 982", str(d.getAddEditHistoryVersionStr()));
      } else {
        EXPECT_EQ(sheet, ref);
        EXPECT_EQ("982", str(d.getAddEditHistoryVersionStr()));
      }
      EXPECT_DOUBLE_EQ(0, d.getRefTemperatureK());
      EXPECT_EQ(EquationTypeEnums::POLYNOMINAL, d.getEquationType());
      expectBreakpoints(d, ROWS[o].x);
      for (int i = 0; i < d.getNumOfEqu(); ++i)
        EXPECT_EQ(ROWS[o].degrees[i] + 1, int(coefficientsOf(str(d.getEquation(i))).size())) << i;
    }
  }
  EXPECT_EQ("at SS(14.7 psi)SS", str(vapour(P::SPECIFIC_HEAT, 1).getNote()));
}

// The stated dilute-gas limit, 0.1151 cal/(g-K) at 125 K and 0.2954 at
// 600 K; every heat capacity is its specific heat times 102 g/mol,
// coefficient by coefficient; the segments meet; each isobar lies above
// the ideal gas and, at a temperature two isobars share, the higher
// pressure holds more heat; the saturated vapour's rises to the critical
// point.
TEST(OrganicsHydrocarbonsP081_VapourHeatCapacity, TheValuesAndTheFactor) {
  const int SH = P::SPECIFIC_HEAT, HC = P::HEAT_CAPACITY;
  EXPECT_NEAR(0.1151, valueAt(vapour(SH, 0), SH, 125), 5e-5);
  EXPECT_NEAR(0.2954, valueAt(vapour(SH, 0), SH, 600), 5e-5);
  for (int o = 0; o < VAPOUR_SETS; ++o) {
    SCOPED_TRACE(o);
    expectCoefficientsTimes(vapour(SH, o), vapour(HC, o), 102, 4e-7);
    const BlockOfData& d = vapour(SH, o);
    for (int k = 1; k < d.getNumOfEqu(); ++k) {
      const double x = d.getTemperature(k);
      EXPECT_NEAR(valueAt(d, SH, x - 1e-9), valueAt(d, SH, x + 1e-9), 1e-5 * valueAt(d, SH, x)) << x;
    }
    if (o == 0) continue;
    const double lo = d.getTemperature(0), hi = d.getTemperature(d.getNumOfEqu());
    for (int j = 0; j <= 20; ++j) {
      const double T = lo + (hi - lo) * j / 20, ideal = valueAt(idealGas(SH), SH, T);
      EXPECT_GT(valueAt(d, SH, T), ideal) << T;
      EXPECT_LT(valueAt(d, SH, T), 2 * ideal) << T;
      if (o > 1 && o < VAPOUR_SETS - 1) {
        const BlockOfData& below = vapour(SH, o - 1);
        if (T >= below.getTemperature(0) && T <= below.getTemperature(below.getNumOfEqu())) {
          EXPECT_GT(valueAt(d, SH, T), valueAt(below, SH, T)) << T;
        }
      }
    }
  }
  const BlockOfData& sat = vapour(SH, VAPOUR_SETS - 1);
  double before = 0;
  for (double T = 228; T <= 336.16; T += 4) {
    EXPECT_GT(valueAt(sat, SH, T), before) << T;
    before = valueAt(sat, SH, T);
  }
}

// The ideal gas: its slot, texts and breakpoints; the stated 11.07
// cal/(mol-K) at 100 K, 19.45 at 273 K from both segments and 39.29 at
// 1500 K, 0.19066 cal/(g-K) at 273 K; the specific heat the heat capacity
// over the composition's molar mass, 102.0314 g/mol, coefficient by
// coefficient, the heat capacity added first.
TEST(OrganicsHydrocarbonsP081_VapourHeatCapacity, TheIdealGas) {
  const int SH = P::SPECIFIC_HEAT, HC = P::HEAT_CAPACITY;
  for (int p : {HC, SH}) {
    SCOPED_TRACE(p);
    const BlockOfData& d = idealGas(p);
    EXPECT_EQ("3008|" + std::to_string(p) + "|3|-1", str(d.getDatasetUniqueIdentifierStr()));
    EXPECT_EQ(str(PhaseOrientationNames::IDEAL_GAS), run().phaseLabel(UID, p, IDEAL_GAS_PHASE));
    EXPECT_EQ(str(ConstantsForEstimatedFrom::IDEAL_GAS_AT_1_BAR_NOTE), str(d.getNote()));
    EXPECT_EQ(str(ReferencesThermo::PHYS_CHEM_REF_DATA_P441_Cp_1975), str(d.getReference()));
    EXPECT_EQ("992", str(d.getAddEditHistoryVersionStr()));
    expectBreakpoints(d, {100, 273, 600, 1500});
  }
  const BlockOfData &hc = idealGas(HC), &sh = idealGas(SH);
  EXPECT_NEAR(11.07, valueAt(hc, HC, 100), 5e-3);
  EXPECT_NEAR(19.45, valueAt(hc, HC, 273 - 1e-9), 5e-3);
  EXPECT_NEAR(19.45, valueAt(hc, HC, 273 + 1e-9), 5e-3);
  EXPECT_NEAR(39.29, valueAt(hc, HC, 1500), 5e-3);
  EXPECT_NEAR(0.19066, valueAt(sh, SH, 273), 5e-6);
  expectCoefficientsTimes(sh, hc, 102.0314, 4e-7);
  const double mw = 2 * 12.011 + 2 * 1.0079 + 4 * 18.9984;
  for (double T = 100; T <= 1500; T += 100) EXPECT_NEAR(valueAt(hc, HC, T) / mw, valueAt(sh, SH, T), 1e-6) << T;
}

}  // namespace
