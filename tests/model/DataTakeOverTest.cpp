// The loader's entry points share the texts instead of copying them and
// must store exactly what the public data-entry forms store.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "model/Material.h"
#include "model/SlotArray.h"
#include "model/TextTrim.h"
#include "tests/model/ModelTestCurves.h"

namespace {

// A negative r asks for the data set of the phase itself, otherwise r is the orientation. A
// missing level gives null, which the callers turn into a failed assertion instead of a crash.
const BlockOfData* dataSetOf(const Material& m, int p, int q, int r) {
  const Property* property = m.getProperty(p);
  const Phase* phase = property ? property->getPhase(q) : nullptr;
  if (!phase) return nullptr;
  if (r < 0) return phase->getDataSet();
  const Orientation* o = phase->getOrientation(r);
  return o ? o->getDataSet() : nullptr;
}

// Compares two materials' data sets at one place, mostly on the stored fields, so that a getter
// which alters its value, such as one returning a magnitude, cannot hide a difference. A failed
// ASSERT leaves this function but not the calling test, and the trace tells which place was being
// compared.
void expectSameDataSet(const Material& a, const Material& b, int p, int q, int r) {
  SCOPED_TRACE(testing::Message() << p << "|" << q << "|" << r);
  const BlockOfData* x = dataSetOf(a, p, q, r);
  const BlockOfData* y = dataSetOf(b, p, q, r);
  ASSERT_TRUE(x);
  ASSERT_TRUE(y);
  EXPECT_EQ(x->numOfEqu, y->numOfEqu);
  EXPECT_EQ(x->singlePointData, y->singlePointData);
  EXPECT_EQ(x->isUserMat, y->isUserMat);
  EXPECT_EQ(x->equationType, y->equationType);
  EXPECT_DOUBLE_EQ(x->refTemperatureK, y->refTemperatureK);
  EXPECT_DOUBLE_EQ(x->RratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz,
                   y->RratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz);
  EXPECT_DOUBLE_EQ(x->trueStrainAtOnsetOfNecking_eNStrainRate, y->trueStrainAtOnsetOfNecking_eNStrainRate);
  EXPECT_DOUBLE_EQ(x->KtForFatigue, y->KtForFatigue);
  // The lengths must agree before the loop, since it indexes y by the length of x.
  ASSERT_EQ(x->temperatures.no(), y->temperatures.no());
  for (int i = 0; i < x->temperatures.no(); ++i) EXPECT_DOUBLE_EQ(x->temperatures[i], y->temperatures[i]);
  ASSERT_EQ(x->equations.no(), y->equations.no());
  for (int i = 0; i < x->equations.no(); ++i) EXPECT_STREQ(x->equations[i].text(), y->equations[i].text());
  EXPECT_STREQ(x->note.text(), y->note.text());
  EXPECT_STREQ(x->reference.text(), y->reference.text());
  EXPECT_STREQ(x->getDatasetUniqueIdentifierStr().text(), y->getDatasetUniqueIdentifierStr().text());
  EXPECT_STREQ(x->addEditHistoryVersion.text(), y->addEditHistoryVersion.text());
  EXPECT_STREQ(x->composition.composition.text(), y->composition.composition.text());
  EXPECT_EQ(x->getLMP_info().minT, y->getLMP_info().minT);
  EXPECT_EQ(x->getLMP_info().maxT, y->getLMP_info().maxT);
  EXPECT_EQ(x->getLMP_info().percentSpread, y->getLMP_info().percentSpread);
  EXPECT_DOUBLE_EQ(x->getLMP_info().constant, y->getLMP_info().constant);
}

// The texts one loader call hands over.
struct Handed {
  // The reference and the history have no outer blanks, so trimming changes nothing and the data
  // set can keep the very same text. The note is the counterexample.
  SharedText note{" typical "}, reference{"a|||b"}, history{"948 990"};
  Composition composition{0, " Fe-0.2C "};
  SharedText equations[2] = {EQ2[0], EQ2[1]};

  // The note has outer blanks: the set holds it trimmed, in a text of its own.
  void expectSharedBy(const BlockOfData* d) const {
    ASSERT_TRUE(d);
    // Trimming must not reach back into the text handed over, because its other holders would see
    // the change.
    EXPECT_STREQ(note.text(), " typical ");
    EXPECT_FALSE(d->note.sharesWith(note));
    EXPECT_TRUE(d->reference.sharesWith(reference));
    EXPECT_TRUE(d->addEditHistoryVersion.sharesWith(history));
    EXPECT_TRUE(d->composition.composition.sharesWith(composition.composition));
    // A single value is handed over as a number without equations, so there is no equation text to
    // share.
    if (d->isSinglePointData()) return;
    EXPECT_TRUE(d->equations[0].sharesWith(equations[0]));
    EXPECT_TRUE(d->equations[1].sharesWith(equations[1]));
  }
};

}  // namespace

// Fills one material through the public forms and another through takeData, then compares them
// place by place. Both get the same unique ID because the identifiers are compared too, and an
// identifier starts with a unique ID.
TEST(DataTakeOver, CurvesMatchThePublicFormsAndShareTheTexts) {
  const LMP_info lmp(20.0, 700, 1100, 10);
  const RawData raw(std::vector<FXString>{"1e-9 100", "2e-9 200"});
  Material viaSetData, viaTakeOver;
  viaSetData.setUniqueID(77);
  viaTakeOver.setUniqueID(77);
  const Composition composition(0, " Fe-0.2C ");
  // Each of these four calls uses another public form: the phase level, an orientation with Kt,
  // one with LMP data and one with raw points. The rows of the table below follow the same order.
  viaSetData.setData(2, 0, " solid ", " typical ", "a|||b", composition, 293.15, 2, POLY, X2, EQ2, 0.5, 0.25,
                     "948 990");
  viaSetData.setData(3, 1, 4, "solid", " plate ", " typical ", "a|||b", composition, 0, 2, POLY, X2, EQ2, 1e-3,
                     0.2, 2.5, "948 990");
  viaSetData.setData(22, 0, 0, "solid", "bar", " typical ", "a|||b", composition, lmp, 0, 2,
                     EquationTypeEnums::LMP, X2, EQ2, 7.0, "948 990");
  viaSetData.setData(51, 0, 2, "solid", "bar", " typical ", "a|||b", composition, 0, 2, POLY, X2, EQ2, raw,
                     "948 990");

  // takeData is one entry point for all four forms, so a row has to spell out what the shorter
  // public forms fill in themselves: 1e10 for an extra value not given and 1.0 for Kt. In the
  // first row 99.0 is a marker: if the phase level stored it, the comparison of KtForFatigue would
  // fail.
  const struct {
    int p, q, r;
    double extra1, extra2, Kt;
    const LMP_info* lmp;
    const RawData* raw;
  } calls[] = {
      {2, 0, -1, 0.5, 0.25, 99.0, &lmp, &raw},  // the phase level uses neither Kt, lmp nor raw
      {3, 1, 4, 1e-3, 0.2, 2.5, nullptr, nullptr},
      {22, 0, 0, 7.0, 1e10, 1.0, &lmp, nullptr},
      {51, 0, 2, 1e10, 1e10, 1.0, nullptr, &raw},
  };
  // The blanks around "solid" and "plate" check that names are trimmed on this way in as well,
  // which is read back after the loop.
  const FXString phaseNames[4] = {" solid ", "solid", "solid", "solid"};
  const FXString orientationNames[4] = {"", " plate ", "bar", "bar"};
  for (int i = 0; i < 4; ++i) {
    // New texts for each pass, so that sharing can be credited to this call alone.
    Handed h;
    viaTakeOver.takeData(calls[i].p, calls[i].q, calls[i].r, phaseNames[i], orientationNames[i], h.note,
                         h.reference, h.composition, calls[i].p == 2 ? 293.15 : 0,
                         2, calls[i].p == 22 ? EquationTypeEnums::LMP : POLY, X2, h.equations, calls[i].extra1,
                         calls[i].extra2, calls[i].Kt, calls[i].lmp, calls[i].raw, h.history);
    h.expectSharedBy(dataSetOf(viaTakeOver, calls[i].p, calls[i].q, calls[i].r));
    expectSameDataSet(viaSetData, viaTakeOver, calls[i].p, calls[i].q, calls[i].r);
  }
  EXPECT_STREQ(viaTakeOver.getProperty(2)->getPhase(0)->getName().text(), "solid");
  EXPECT_STREQ(viaTakeOver.getProperty(3)->getPhase(1)->getOrientation(4)->getName().text(), "plate");
  // Data given with orientation -1 must not leave an orientation behind.
  EXPECT_FALSE(viaTakeOver.getProperty(2)->getPhase(0)->getDoesPhaseHaveAnyOrientations());
  EXPECT_EQ(viaTakeOver.getProperty(22)->getPhase(0)->getOrientation(0)->getLMP_MaxT(), 1100);
  const Orientation* withRaw = viaTakeOver.getProperty(51)->getPhase(0)->getOrientation(2);
  // Checked first because the next line indexes the points. They are kept as the lines given and
  // are split into numbers only by RawData::getData.
  ASSERT_TRUE(withRaw->hasRawData());
  EXPECT_STREQ(withRaw->getRawData().getDataPoints()[1].text(), "2e-9 200");
}

// The first place is at the phase level and the second at an orientation. The take-over form gets
// "bar" for both, though the public form for a phase has no argument for an orientation name.
TEST(DataTakeOver, SingleValuesMatchThePublicForms) {
  Material viaSetData, viaTakeOver;
  viaSetData.setUniqueID(5);
  viaTakeOver.setUniqueID(5);
  const Composition composition(0, " Fe-0.2C ");
  viaSetData.setSinglePointRTData(DefinePropNames::MTE, 0, "solid", " typical ", "a|||b", composition, 12e-6, 5.0,
                                  "948 990");
  viaSetData.setSinglePointRTData(3, 0, 1, "solid", "bar", " typical ", "a|||b", composition, 1.9, 5.0,
                                  "948 990");
  const int places[2][3] = {{DefinePropNames::MTE, 0, -1}, {3, 0, 1}};
  const double values[2] = {12e-6, 1.9};
  for (int i = 0; i < 2; ++i) {
    Handed h;
    viaTakeOver.takeSinglePointRTData(places[i][0], places[i][1], places[i][2], "solid", "bar", h.note,
                                      h.reference, h.composition, values[i], 5.0, h.history);
    h.expectSharedBy(dataSetOf(viaTakeOver, places[i][0], places[i][1], places[i][2]));
    expectSameDataSet(viaSetData, viaTakeOver, places[i][0], places[i][1], places[i][2]);
  }
}

// The same array feeds two calls. If a public form took the texts instead of copying them, the
// caller's array would be emptied and the second data set would get blank equations.
TEST(DataTakeOver, PublicFormsStillCopyTheCallersSegments) {
  Material m;
  FXString equations[2] = {EQ2[0], EQ2[1]};
  m.setData(1, 0, "solid", "", "", 0, 2, POLY, X2, equations, "948");
  m.setData(3, 0, 0, "solid", "bar", "", "", 0, 2, POLY, X2, equations, "948");
  EXPECT_STREQ(equations[0].text(), EQ2[0].text());
  EXPECT_STREQ(equations[1].text(), EQ2[1].text());
  EXPECT_STREQ(dataSetOf(m, 3, 0, 0)->getEquation(1).text(), EQ2[1].text());
}

// FXString's own trim is the yardstick. The cases cover texts that are empty or all blank, a blank
// on one side, tabs and line ends, and an inner blank that has to stay.
TEST(DataTakeOver, TrimLeavesTextsWithoutOuterBlanksAsTrimDoes) {
  const char* cases[] = {"", " ", "\t\n", "a", " a", "a ", " a b ", "a b", "\ta\r"};
  for (const char* c : cases) {
    FXString expected(c), trimmed(c);
    expected.trim();
    TextTrim::trim(trimmed);
    EXPECT_STREQ(trimmed.text(), expected.text()) << '"' << c << '"';
  }
}

// Only the addresses of values are used, so the array needs no contents. After each step all
// earlier slots are read again, because growing may move the stored pointers and must lose none of
// them.
TEST(DataTakeOver, SlotsGrowToTheHighestIndexInUse) {
  SlotArray<int, 64> slots;
  int values[64];
  for (int i = 0; i < 64; ++i) {
    ASSERT_TRUE(slots.set(i, &values[i]));
    EXPECT_EQ(slots.used(), i + 1);
    for (int j = 0; j <= i; ++j) ASSERT_EQ(slots.get(j), &values[j]);
  }
  // 64 slots take the indices 0 to 63. The next one is refused through the return value.
  EXPECT_FALSE(slots.set(64, &values[0]));
  SlotArray<int, 86> sparse;
  ASSERT_TRUE(sparse.set(40, &values[0]));
  // used() is the highest index set plus one, not the number of filled slots: one pointer at 40
  // gives 41, and the gap below it reads as null.
  EXPECT_EQ(sparse.used(), 41);
  EXPECT_EQ(sparse.get(39), nullptr);
  // The jump from 40 to the last index, 85, must keep the old pointer and leave the new gap empty.
  ASSERT_TRUE(sparse.set(85, &values[1]));
  EXPECT_EQ(sparse.get(40), &values[0]);
  EXPECT_EQ(sparse.get(85), &values[1]);
  EXPECT_EQ(sparse.get(84), nullptr);
}
