// Covestro's Makrolon AL2647, a separator, Makrolon AX2475 and AX2477
// (zDefinePolycarbonatesP113): counts, identity, AL2647's sheet cited from
// the optical-properties brochure and the data sheet, its spectra at 2, 3
// and 6 mm, its curves on Makrolon 2807's yield lines, tensile curves and
// isobars and 2605's melts, AX2475's and AX2477's sheets and AX2477's
// spectra at 1 and 4 mm.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PolycarbonatesP091_Support.h"

namespace {

using namespace PolycarbonatesTest;

constexpr long M2667 = 13673, M6557 = 13680, AL2447 = 13698, AL2647 = 13699, AX2475 = 13853, AX2477 = 13854,
               MAS145 = 13811;
constexpr int TR = DefinePropNames::TRANSMISSION_VS_WL;

// With the classes of Makrolon 2667 (2605's melts), 2805 MAS145, 6557
// (2807's tensile curves and isobars) and AL2447.
const Polycarbonates& run() {
  static const Polycarbonates n(std::vector<int>{90, 91, 103, 112, 113}, 8, 15);
  return n;
}

// AL2647, the separator tagged "C", then AX2475 and AX2477.
TEST(PolycarbonatesP113_MakrolonAL2647ToAX2477, AppendsAGradeASeparatorAndAX2475) {
  const Polycarbonates only(113, 113, 8, 4);
  expectRecordCounts(only, {{AL2647, 36, 10}, {-1, 0, 0}, {AX2475, 10, 6}, {AX2477, 14, 11}});
  EXPECT_EQ("C", str(only.record(1).getElementFamily()));
}

// AL2647 is named as AL2447, of no designation, unfilled, rated V-2/HB at
// 0.75/2.5 mm, of 143 C and 34 kV/mm and a glass transition of 144 C;
// AX2475 is named and designated as MAS145, of its Vicat temperature 141 C
// alone and no glass transition.
TEST(PolycarbonatesP113_MakrolonAL2647ToAX2477, Identity) {
  const Material &al = run().byId(AL2647), &al2447 = run().byId(AL2447), &ax = run().byId(AX2475),
                 &pc = run().byId(MAS145);
  const auto iso = (MaterialStandardsEnums::MaterialStandardsTypes)2;
  EXPECT_EQ(str(al2447.getOtherNames()), str(al.getOtherNames()));
  EXPECT_EQ("", str(al.getMaterialStandard(iso)));
  std::string composition = str(al2447.getComposition());
  composition.erase(0, composition.find("unfilled"));
  EXPECT_EQ(composition, str(al.getComposition()));
  std::string note = str(al2447.getMaterialNote());
  note.replace(note.find("0.76/2.7"), 8, "0.75/2.5");
  note.replace(note.find("144C"), 4, "143C");
  EXPECT_EQ(note, str(al.getMaterialNote()));
  EXPECT_EQ(417.15, al.getTg());
  EXPECT_EQ(45, (int)al.getGenericPolymerType());
  EXPECT_EQ(str(pc.getOtherNames()), str(ax.getOtherNames()));
  EXPECT_EQ(str(pc.getMaterialStandard(iso)), str(ax.getMaterialStandard(iso)));
  EXPECT_EQ(str(pc.getComposition()), str(ax.getComposition()));
  note = note.substr(note.find("Vicat"));
  note.replace(note.find("143C"), 4, "141C");
  EXPECT_EQ(note.substr(0, note.find(", breakdown")), str(ax.getMaterialNote()));
  EXPECT_EQ(0.0, ax.getTg());
  EXPECT_EQ(45, (int)ax.getGenericPolymerType());
}

// AL2647's sheet: 2.4 GPa and 130 % at break, the resistivities, expansion,
// spectra and dielectric lines cited from the brochure, the rest from the
// data sheet; its dissipation factor noted as taken at 100 Hz from similar
// materials.  AX2475: 2.4 GPa, 66 MPa at yield at 6 %, 120 % at break, 2.35
// GPa and 98 MPa in flexure and the expansion, all from the data sheet.
TEST(PolycarbonatesP113_MakrolonAL2647ToAX2477, SheetValues) {
  expectSheetValues(run(), {{AL2647, 2.4, 0, 130, 0, 2.4, 98, 74, 1.587, false}});
  expectMakrolon6p5Sheet(run(), AL2647);
  const std::string brochure = referenceOf(run(), AL2447, P::ELASTIC_MODULUS, 0),
                    sheet = referenceOf(run(), MAS145, P::ELASTIC_MODULUS, 0);
  const std::vector<int> fromBrochure = {P::ELASTIC_MODULUS,
                                         P::PERCENT_ELONGATION,
                                         P::ELECTRICAL_RESISTIVITY,
                                         P::ELECTRICAL_CONDUCTIVITY,
                                         P::DL_L,
                                         P::MTE,
                                         P::CTE,
                                         P::DENSITY,
                                         TR,
                                         P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY,
                                         P::DISSIPATION_FACTOR};
  DataTest::forEachDataSet(run().byId(AL2647), [&](int p, int q, int r, const BlockOfData& d) {
    SCOPED_TRACE(testing::Message() << "property " << p << ", phase " << q << ", orientation " << r);
    const bool brochureSet = std::find(fromBrochure.begin(), fromBrochure.end(), p) != fromBrochure.end() &&
                             !(p == P::PERCENT_ELONGATION && r == 1);
    EXPECT_EQ(brochureSet ? brochure : sheet, str(d.getReference()));
  });
  const BlockOfData &df = run().at(AL2647, P::DISSIPATION_FACTOR, 0, 0),
                    &dk = run().at(AL2647, P::DIELECTRIC_CONSTANT_RELATIVE_PERMITTIVITY, 0, 0);
  EXPECT_EQ(0u, str(df.getNote()).find("data at 100 Hz was taken from similar materials, "));
  EXPECT_NE(str(dk.getNote()), str(df.getNote()));
  EXPECT_NEAR(
      589.26,
      run().at(AL2647, P::REFRACTIVE_INDEX_VS_T, 0, 0).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(),
      1e-9);
  // clang-format off
  expectSingleValues(run(), {
      {AX2475, P::ELASTIC_MODULUS, 0, 2.4},    {AX2475, P::YIELD_STRENGTH, 0, 66},
      {AX2475, P::PERCENT_ELONGATION, 0, 120}, {AX2475, P::PERCENT_ELONGATION, 1, 6},
      {AX2475, P::FLEXURAL_MODULUS, 0, 2.35},  {AX2475, P::FLEXURAL_STRENGTH, 0, 98}});
  // clang-format on
  expectExpansionTriple(run(), AX2475, 1.20, 5e-5, 293, 328.16);
  expectSameValues(run().byId(AL2647), run().byId(AX2475),
                   {P::ELASTIC_MODULUS, P::YIELD_STRENGTH, P::PERCENT_ELONGATION, P::FLEXURAL_MODULUS});
  expectMakrolonSheetSources(run(), MAS145, {AX2475});
  expectNoSets(run().byId(AX2475), {P::SURFACE_ELECTRICAL_RESISTIVITY, P::THERMAL_CONDUCTIVITY,
                                    P::ELECTRICAL_RESISTIVITY, P::ELECTRICAL_CONDUCTIVITY, TR});
  EXPECT_EQ(nullptr, run().find(AX2475, P::FLEXURAL_STRENGTH, 0, 1));
}

// AL2647's yield lines, tensile curves and isobars are those of 6557 (2807's
// sheet), its melts 2667's (2605's sheet), as the sheets give them.
TEST(PolycarbonatesP113_MakrolonAL2647ToAX2477, Curves) {
  FeAlloysTest::expectSameCurve(run().at(M6557, P::YIELD_STRENGTH, 0, 0), run().at(AL2647, P::YIELD_STRENGTH, 0, 0));
  FeAlloysTest::expectSameCurve(run().at(M6557, P::PERCENT_ELONGATION, 0, 1),
                                run().at(AL2647, P::PERCENT_ELONGATION, 0, 1));
  for (int o = 0; o < 8; ++o) {
    SCOPED_TRACE(o);
    FeAlloysTest::expectSameCurve(run().at(M6557, P::ENG_STRESS_ENG_STRAIN, 0, o),
                                  run().at(AL2647, P::ENG_STRESS_ENG_STRAIN, 0, o));
    EXPECT_NEAR(
        0.01,
        run().at(AL2647, P::ENG_STRESS_ENG_STRAIN, 0, o).getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz(),
        1e-12);
  }
  EXPECT_EQ(3, run().at(AL2647, P::ENG_STRESS_ENG_STRAIN, 0, 6).getNumOfEqu());
  expectTensileFamilyOnYieldLines(run(), AL2647, 8, {}, 0.01, 0.015, 0.4);
  EXPECT_NEAR(54.02, valueOf(run(), AL2647, P::ENG_STRESS_ENG_STRAIN, 0, 3, 0.031), 0.01);
  EXPECT_NEAR(64.62, valueOf(run(), AL2647, P::ENG_STRESS_ENG_STRAIN, 0, 3, 0.0607), 0.01);
  EXPECT_NEAR(89.18, valueOf(run(), AL2647, P::YIELD_STRENGTH, 0, 0, 233), 0.01);
  EXPECT_NEAR(2.69, valueOf(run(), AL2647, P::PERCENT_ELONGATION, 0, 1, 393.16), 0.01);
  for (int o = 0; o < 4; ++o) {
    FeAlloysTest::expectSameCurve(run().at(M2667, P::APPARENT_VISCOSITY, 1, o),
                                  run().at(AL2647, P::APPARENT_VISCOSITY, 1, o));
  }
  EXPECT_NEAR(528.0, valueOf(run(), AL2647, P::APPARENT_VISCOSITY, 1, 0, 1300), 0.1);
  const double pressures[] = {0.1, 20, 40, 80, 120, 160, 200};
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE(k);
    const BlockOfData& d = run().at(AL2647, P::SPECIFIC_VOLUME, k);
    FeAlloysTest::expectSameCurve(run().at(M6557, P::SPECIFIC_VOLUME, k), d);
    EXPECT_EQ(pressures[k], d.getRratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz());
    EXPECT_EQ("", str(d.getNote()));
  }
  EXPECT_NEAR(0.8340, valueOf(run(), AL2647, P::SPECIFIC_VOLUME, 0, -1, 303), 1e-4);
  EXPECT_NEAR(0.9730, valueOf(run(), AL2647, P::SPECIFIC_VOLUME, 0, -1, 593.16), 1e-4);
}

// A spectrum of the brochure at the thickness `thick`: its breakpoints and
// the degrees of its segments.
struct Spectrum {
  std::string thick;
  std::vector<double> x;
  std::vector<int> degrees;
};

// Expects the set to hold the spectrum's breakpoints and degrees, its
// segments to meet with one slope, at 20 C with the history 994.
void expectSpectrumFrame(const BlockOfData& d, const Spectrum& s) {
  EXPECT_EQ("994", str(d.getAddEditHistoryVersionStr()));
  EXPECT_NEAR(293.15, d.getRefTemperatureK(), 1e-12);
  ASSERT_EQ((int)s.x.size() - 1, d.getNumOfEqu());
  for (int k = 0; k <= d.getNumOfEqu(); ++k) EXPECT_EQ(s.x[(size_t)k], d.getTemperature(k)) << k;
  expectSegmentDegrees(d, s.degrees);
  expectSegmentsMeet(d, 1e-6);
}

// The spectra at 2, 3 and 6 mm on phases 0 to 2, orientation 0 alone: the
// brochure's breakpoints and degrees, meeting with one slope, rising over
// their range from below 0.08 to 0.89-0.90 at 800 nm, thicker ones lower.
TEST(PolycarbonatesP113_MakrolonAL2647ToAX2477, Spectra) {
  const Spectrum spectra[] = {
      {"2 mm", {382, 388.8, 398.8, 415.5, 454.7, 619.8, 640.6, 800}, {4, 4, 4, 2, 1, 2, 2}},
      {"3 mm", {386, 395, 404.7, 422, 470.5, 569.6, 628.4, 711.6, 800}, {4, 4, 4, 2, 1, 4, 2, 4}},
      {"6 mm", {391, 396, 404.5, 417.7, 457.3, 504.3, 529.1, 590.6, 663.1, 695, 800}, {2, 2, 4, 4, 1, 4, 4, 4, 2, 1}}};
  const std::string label = run().orientationLabel(AL2647, TR, 0, 0);
  double last600 = 1;
  for (int q = 0; q < 3; ++q) {
    SCOPED_TRACE(q);
    const Spectrum& s = spectra[q];
    const BlockOfData& d = run().at(AL2647, TR, q, 0);
    EXPECT_EQ(nullptr, run().find(AL2647, TR, q, 1));
    EXPECT_EQ("LL(" + s.thick + ")LL thick", run().phaseLabel(AL2647, TR, q));
    EXPECT_EQ(label, run().orientationLabel(AL2647, TR, q, 0));
    EXPECT_EQ("LL(" + s.thick + ")LL thick, " + label.substr(label.find("external")), str(d.getNote()));
    expectSpectrumFrame(d, s);
    double before = 0;
    for (int k = 0; k <= 400; ++k) {
      const double x = s.x.front() + (800 - s.x.front()) * k / 400, v = valueAt(d, TR, x);
      EXPECT_TRUE(v > 0 && v < 0.905 && v > before - 1e-5) << v << " at " << x << " nm";
      before = v;
    }
    EXPECT_LT(valueAt(d, TR, s.x.front()), 0.08);
    EXPECT_NEAR(0.895, valueAt(d, TR, 800), 0.006);
    EXPECT_LT(valueAt(d, TR, 600), last600);
    last600 = valueAt(d, TR, 600);
  }
  EXPECT_EQ(nullptr, run().find(AL2647, TR, 3, 0));
}

// AX2477 is named, designated and composed as AL2447 RE, rated V-2/HB at
// 0.75/2.7 mm as AL2447 RE, of AL2647's 143 C and 34 kV/mm and a glass
// transition of 143 C; its sheet is AX2475's with the surface resistivity,
// 74 MPa at 3.5 %, 0.002 W/cm-K, the resistivities and the dielectric lines,
// all from the data sheet.
TEST(PolycarbonatesP113_MakrolonAL2647ToAX2477, AX2477Sheet) {
  const Material &ax = run().byId(AX2477), &re = run().byId(13852);
  const auto iso = (MaterialStandardsEnums::MaterialStandardsTypes)2;
  EXPECT_EQ(str(re.getOtherNames()), str(ax.getOtherNames()));
  EXPECT_EQ(str(re.getMaterialStandard(iso)), str(ax.getMaterialStandard(iso)));
  EXPECT_EQ(str(re.getComposition()), str(ax.getComposition()));
  std::string note = str(run().byId(AL2647).getMaterialNote());
  note.replace(note.find("0.75/2.5"), 8, "0.75/2.7");
  EXPECT_EQ(note, str(ax.getMaterialNote()));
  EXPECT_EQ(416.15, ax.getTg());
  EXPECT_EQ(45, (int)ax.getGenericPolymerType());
  expectSheetValues(run(), {{AX2477, 2.4, 66, 120, 6, 2.35, 98, 74, 0, false}});
  expectMakrolon6p5Sheet(run(), AX2477);
  expectSameValues(run().byId(AX2477), run().byId(AX2475));
  expectMakrolonSheetSources(run(), MAS145, {AX2477}, {TR});
  expectNoSets(ax, {P::REFRACTIVE_INDEX_VS_T, P::ENG_STRESS_ENG_STRAIN, P::SPECIFIC_VOLUME});
}

// AX2477's spectra of its shade 900346 at 1 and 4 mm on phases 0 and 1: the
// brochure's breakpoints and degrees, meeting with one slope, from below
// 0.04 at their start to above 0.85 by 800 nm (the thicker lower), from 840
// nm on below 0.905 and above 0.70 at 1 mm, 0.66 at 4 mm in the band near
// 1135 nm.
TEST(PolycarbonatesP113_MakrolonAL2647ToAX2477, AX2477Spectra) {
  const Spectrum spectra[] = {
      {"1 mm",
       {685, 721.9, 753, 791.4, 938, 1104.1, 1145.6, 1200.6, 1344.9, 1412.3, 1500},
       {4, 4, 4, 4, 3, 4, 4, 4, 2, 4}},
      {"4 mm",
       {708, 743.2, 767.4, 839.1, 881.5, 934.3, 1104, 1141, 1180.8, 1205, 1331.3, 1361, 1421.7, 1500},
       {4, 4, 4, 4, 4, 4, 4, 3, 4, 4, 4, 3, 4}}};
  std::string label = run().orientationLabel(AL2647, TR, 0, 0);
  label = "color shade 900346, " + label;
  for (int q = 0; q < 2; ++q) {
    SCOPED_TRACE(q);
    const Spectrum& s = spectra[q];
    const BlockOfData& d = run().at(AX2477, TR, q, 0);
    EXPECT_EQ("LL(" + s.thick + ")LL thick", run().phaseLabel(AX2477, TR, q));
    EXPECT_EQ(label, run().orientationLabel(AX2477, TR, q, 0));
    EXPECT_EQ(
        "LL(" + s.thick + ")LL thick, " + label.substr(0, label.find("tested")) + label.substr(label.find("external")),
        str(d.getNote()));
    EXPECT_EQ(str(run().at(AL2647, TR, 0, 0).getReference()), str(d.getReference()));
    expectSpectrumFrame(d, s);
    EXPECT_LT(valueAt(d, TR, s.x.front()), 0.04);
    EXPECT_GT(valueAt(d, TR, 800), 0.85);
    for (int k = 0; k <= 400; ++k) {
      const double x = 840 + (1500 - 840) * k / 400.0, v = valueAt(d, TR, x);
      EXPECT_TRUE(v > (q == 0 ? 0.70 : 0.66) && v < 0.905) << v << " at " << x << " nm";
    }
  }
  EXPECT_LT(valueOf(run(), AX2477, TR, 1, 0, 1145), valueOf(run(), AX2477, TR, 0, 0, 1145));
  EXPECT_EQ(nullptr, run().find(AX2477, TR, 2, 0));
  EXPECT_EQ(nullptr, run().find(AX2477, TR, 0, 1));
}

}  // namespace
