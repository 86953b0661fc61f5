// Americium to lawrencium: the sets that catch transcription faults.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/ElementTestSupport.h"

using namespace ElementTest;

namespace {

// Checks the records from americium to lawrencium, mostly against texts and notes written out in
// full. The constants are record indices, atomic number less one, so americium, number 95, is 94.
// A table of quoted sets goes through the shared expectQuoted helper, and the remaining tests look
// single sets up to check how they are derived, labelled, numbered and printed. The records are
// only read, so the tests can run in any order.
const long AM = 94, CM = 95, BK = 96, MD = 100;

// The americium expansion rows depend on each other. CTE is the slope of DL_L: 2 x 1.55721818E-09
// gives 3.11443636E-09. MTE is DL_L divided by T - 293, so its constant is 6.64747605E-06 + 293 x
// 1.55721818E-09 = 7.10374E-06. The specific heat of solid and liquid americium repeats the heat
// capacity text with the molar mass added, while curium's coefficients are already divided by 247:
// 8 / 247 = 0.03238866. A change to a source row therefore has to be carried into the rows derived
// from it.
const QuotedSet QUOTED[] = {
    {AM, DefinePropNames::DL_L, 0, 1, {"1.557218180E-09x2 + 6.647476050E-06x - 2.081396106E-03"}},
    {AM, DefinePropNames::DL_L, 0, 2, {"6.05067411E-09x2 + 2.88047680E-06x - 1.36342402E-03"}},
    {AM, DefinePropNames::DL_L, 0, 0, {"3.05503683E-09x2 + 5.39180963E-06x - 1.84207208E-03"}},
    {AM, DefinePropNames::MTE, 0, 1, {"1.55721818E-09x + 7.10374098E-06"}},
    {AM, DefinePropNames::MTE, 0, 2, {"6.05067411E-09x + 4.65332431E-06"}},
    {AM, DefinePropNames::MTE, 0, 0, {"3.05503683E-09x + 6.28693542E-06"}},
    {AM, DefinePropNames::CTE, 0, 1, {"3.11443636E-09x + 6.64747605E-06"}},
    {AM, DefinePropNames::CTE, 0, 2, {"1.21013482E-08x + 2.88047680E-06"}},
    {AM, DefinePropNames::CTE, 0, 0, {"6.11007366E-09x + 5.39180963E-06"}},
    {AM, DefinePropNames::DENSITY, 0, -1, {"4.34596264E-12x3 - 1.25181188E-07x2 - 2.22283328E-04x + 1.37467654E+01"}},
    {AM, DefinePropNames::HEAT_CAPACITY, 0, -1, {"5.152 3.27e-3 0.046e5 0", "3.04 4.374e-3 4.775e5 0", "9.5 0 0 0"}},
    {AM, DefinePropNames::HEAT_CAPACITY, 1, -1, {"10.0 0 0 0"}},
    {AM, DefinePropNames::SPECIFIC_HEAT, 0, -1,
     {"5.152 3.27e-3 0.046e5 0 241.0600", "3.04 4.374e-3 4.775e5 0 241.0600", "9.5 0 0 0 241.0600"}},
    {AM, DefinePropNames::SPECIFIC_HEAT, 1, -1, {"10.0 0 0 0 241.0600"}},
    {AM, DefinePropNames::HEAT_CAPACITY, 2, -1, {"4.968000E+00"}},
    {AM, DefinePropNames::SPECIFIC_HEAT, 2, -1, {"2.044444E-02"}},
    {AM, DefinePropNames::VAPOR_PRESSURE, 1, -1, {"-3.030662499E+04x + 1.741445106E+01"}},
    {CM, DefinePropNames::VAPOR_PRESSURE, 0, -1,
     {"-5.831066034E-09x4 + 1.127526926E-05x3 - 8.656588915E-03x2 + 3.297275871E+00x - 6.009804836E+02",
      "-3.506918094E-10x4 + 1.214217662E-06x3 - 1.652965411E-03x2 + 1.104653749E+00x - 3.404505569E+02",
      "-1.918180592E-11x4 + 1.167995168E-07x3 - 2.817171051E-04x2 + 3.361551057E-01x - 1.770305622E+02",
      "-1.075623450E-11x4 + 8.562358891E-08x3 - 2.605097918E-04x2 + 3.693753965E-01x - 2.120037280E+02"}},
    {CM, DefinePropNames::HEAT_CAPACITY, 0, -1, {"2.069915E-03x + 6.000032E+00", "8.000000E+00"}},
    {CM, DefinePropNames::HEAT_CAPACITY, 1, -1, {"9.600000E+00"}},
    {CM, DefinePropNames::HEAT_CAPACITY, 2, -1,
     {"-9.853495000E-13x4 + 1.320373000E-08x3 - 2.444864000E-05x2 + 1.454154000E-02x + 4.212046490E+00",
      "5.294325000E-16x5 - 3.519032000E-12x4 + 8.655225000E-09x3 - 8.825981000E-06x2 + 2.283729000E-03x + 7.212940000E+00"}},
    {CM, DefinePropNames::SPECIFIC_HEAT, 0, -1, {"8.380224E-06x + 2.429163E-02", "3.238866E-02"}},
    {CM, DefinePropNames::SPECIFIC_HEAT, 1, -1, {"3.886640E-02"}},
    {CM, DefinePropNames::SPECIFIC_HEAT, 2, -1,
     {"-3.989269000E-15x4 + 5.345640000E-11x3 - 9.898235000E-08x2 + 5.887264000E-05x + 1.705281847E-02",
      "2.143452000E-18x5 - 1.424709000E-14x4 + 3.504140000E-11x3 - 3.573272000E-08x2 + 9.245868000E-06x + 2.920219000E-02"}},
};

TEST(ElementsAmericiumToLawrencium, QuotedTextsStoredExactly) {
  // A missing set or wrong segment count ends only the helper's work on that row, so the rows
  // after it are still compared.
  expectQuoted(QUOTED);
}

TEST(ElementsAmericiumToLawrencium, SpecificHeatTextsEndWithTheRecordsMolarMass) {
  const Material& am = element(AM);
  // The leading blank belongs to the text: it separates the mass from the last coefficient,
  // turning "10.0 0 0 0" into "10.0 0 0 0 241.0600". Without it the two numbers would run
  // together.
  EXPECT_EQ(FXString(" 241.0600"), am.getMolecularWeightStr());
  // Phase 2 is left out because its specific heat is a plain number that already includes the
  // division by the mass.
  for (int phase : {0, 1}) {
    const BlockOfData* cp = dataSet(am, DefinePropNames::HEAT_CAPACITY, phase);
    const BlockOfData* c = dataSet(am, DefinePropNames::SPECIFIC_HEAT, phase);
    ASSERT_NE(nullptr, cp);
    ASSERT_NE(nullptr, c);
    // The specific heat keeps the heat capacity equation type, as its text has the same form with
    // the mass as a fifth number.
    EXPECT_EQ(EquationTypeEnums::HEAT_CAPACITY, c->getEquationType());
    for (int k = 0; k < c->getNumOfEqu(); ++k) EXPECT_EQ(cp->getEquation(k) + am.getMolecularWeightStr(), c->getEquation(k));
    EXPECT_EQ(cp->getNote(), c->getNote());
  }
  EXPECT_EQ(FXString("phase changes near $$923K$$ and $$1350K$$"), dataSet(am, DefinePropNames::SPECIFIC_HEAT, 0)->getNote());
}

// An identifier joins the record's unique id, the property number, the phase and the orientation,
// with -1 for a set on the phase itself. Mendelevium's 142 beside berkelium's 931 shows that ids
// cannot be worked out from the index.
TEST(ElementsAmericiumToLawrencium, DataSetIdentifiersEmbedTheUniqueIds) {
  EXPECT_EQ(FXString("929|0|0|1"), dataSet(element(AM), DefinePropNames::DL_L, 0, 1)->getDatasetUniqueIdentifierStr());
  EXPECT_EQ(FXString("142|24|0|-1"), dataSet(element(MD), DefinePropNames::DENSITY, 0)->getDatasetUniqueIdentifierStr());
  EXPECT_EQ(FXString("931|24|0|1"), dataSet(element(BK), DefinePropNames::DENSITY, 0, 1)->getDatasetUniqueIdentifierStr());
}

// A phase number has a meaning only together with its property's label. Phase 1 is the liquid for
// americium's heat capacity but "condensed phases" for its vapour pressure, and curium files its
// vapour pressure under phase 0.
TEST(ElementsAmericiumToLawrencium, VapourPressurePhasesDiffer) {
  EXPECT_EQ(nullptr, dataSet(element(AM), DefinePropNames::VAPOR_PRESSURE, 0));
  EXPECT_EQ(FXString("condensed phases"), phaseLabel(element(AM), DefinePropNames::VAPOR_PRESSURE, 1));
  EXPECT_EQ(EquationTypeEnums::POLYNOMINAL_FIT_OF_ARRHENIUS,
            dataSet(element(AM), DefinePropNames::VAPOR_PRESSURE, 1)->getEquationType());
  EXPECT_EQ(FXString("entire range"), phaseLabel(element(CM), DefinePropNames::VAPOR_PRESSURE, 0));
}

TEST(ElementsAmericiumToLawrencium, SingleValuesPrintByTheirLevel) {
  // Orientation-level values print with six decimals, phase-level ones with eight.
  const Material& bk = element(BK);
  EXPECT_EQ(FXString("alpha"), orientationLabel(bk, DefinePropNames::DENSITY, 0, 0));
  EXPECT_EQ(FXString("beta"), orientationLabel(bk, DefinePropNames::DENSITY, 0, 1));
  EXPECT_EQ(FXString("1.478000E+01"), dataSet(bk, DefinePropNames::DENSITY, 0, 0)->getEquation(0));
  EXPECT_EQ(FXString("1.325000E+01"), dataSet(bk, DefinePropNames::DENSITY, 0, 1)->getEquation(0));
  // With both densities under orientations the phase's own slot stays empty, and the lookup
  // returns null instead of choosing one of them.
  EXPECT_EQ(nullptr, dataSet(bk, DefinePropNames::DENSITY, 0));
  // The article name serves twice, as the end of the expected reference and as the label of a
  // failure.
  const struct { long index; const char* text; const char* article; } densities[] = {
      {97, "1.51000000E+01", "Californium"}, {98, "8.84000000E+00", "Einsteinium"},
      {99, "9.70000000E+00", "Fermium"},     {100, "1.03700000E+01", "Mendelevium"},
      {101, "9.94000000E+00", "Nobelium"},   {102, "1.44000000E+01", "Lawrencium"},
  };
  for (const auto& c : densities) {
    const BlockOfData* d = dataSet(element(c.index), DefinePropNames::DENSITY, 0);
    ASSERT_NE(nullptr, d) << c.article;
    EXPECT_TRUE(d->isSinglePointData());
    // These values sit on the phase, so 15.1 reads 1.51000000E+01, where berkelium's 14.78 under
    // an orientation reads 1.478000E+01. Moving a value to the other level changes its text.
    EXPECT_EQ(FXString(c.text), d->getEquation(0));
    EXPECT_EQ(293.15, d->getTemperature(0));
    EXPECT_EQ(293.15, d->getTemperature(1));
    EXPECT_EQ(FXString("https://en.wikipedia.org/wiki/") + c.article, d->getReference());
    // With an empty note the helper returns the room temperature text alone, without a leading
    // comma.
    EXPECT_EQ(singleNote(""), str(d->getNote()));
  }
  // Curium stands outside the table because its density has no article as its reference.
  const BlockOfData* cm = dataSet(element(CM), DefinePropNames::DENSITY, 0);
  ASSERT_NE(nullptr, cm);
  EXPECT_EQ(FXString("1.35100000E+01"), cm->getEquation(0));
  EXPECT_EQ(singleNote(""), str(cm->getNote()));
  EXPECT_EQ(FXString(), cm->getReference());
}

TEST(ElementsAmericiumToLawrencium, EstimatedConductivityOnEveryRecord) {
  // Both ends are included, so this covers nine records, indices 94 to 102.
  for (long i = AM; i <= 102; ++i) {
    const BlockOfData* k = dataSet(element(i), DefinePropNames::THERMAL_CONDUCTIVITY, 0);
    ASSERT_NE(nullptr, k) << i;
    EXPECT_EQ(FXString("1.00000000E-01"), k->getEquation(0));
    // The helper appends to the estimate's own note, so the full text expected is "estimated data,
    // uncertainty is +/- 50%, room temperature value".
    EXPECT_EQ(singleNote("estimated data, uncertainty is +/- 50%"), str(k->getNote()));
  }
}

TEST(ElementsAmericiumToLawrencium, ExpansionReferenceTemperatures) {
  const Material& am = element(AM);
  for (int o : {0, 1, 2}) {
    // Expansion is measured from the length at a reference temperature, here 293 K and not the
    // 293.15 K of the single values. The quoted DL_L curves pass through zero there: for
    // orientation 1, 0.000134 + 0.001948 - 0.002081 is zero within rounding.
    EXPECT_EQ(293.0, dataSet(am, DefinePropNames::DL_L, 0, o)->getRefTemperatureK());
    EXPECT_EQ(293.0, dataSet(am, DefinePropNames::MTE, 0, o)->getRefTemperatureK());
    // The CTE is a local slope that needs no reference length, so it stores 0.
    EXPECT_EQ(0.0, dataSet(am, DefinePropNames::CTE, 0, o)->getRefTemperatureK());
    EXPECT_EQ(FXString("962"), dataSet(am, DefinePropNames::CTE, 0, o)->getAddEditHistoryVersionStr());
  }
  // The labels fix which curve is which. The polycrystal under orientation 0 is the mean of two
  // a-axes and one c-axis: (2 x 1.55721818E-09 + 6.05067411E-09) / 3 = 3.05503682E-09, the quoted
  // coefficient within rounding. Swapped axes would break that relation.
  EXPECT_EQ(FXString("a-axis"), orientationLabel(am, DefinePropNames::DL_L, 0, 1));
  EXPECT_EQ(FXString("c-axis"), orientationLabel(am, DefinePropNames::DL_L, 0, 2));
  EXPECT_EQ(FXString("polycrystal"), orientationLabel(am, DefinePropNames::DL_L, 0, 0));
}

}  // namespace
