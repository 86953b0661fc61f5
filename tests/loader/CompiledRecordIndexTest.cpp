// The compiled record index describes the loaded database exactly: every
// built-in record is linked to its entry, the entry's names, list texts and
// search normal forms are what the program would work out from the record,
// and its data sets are the record's data tree as the searches walk it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "catalog/FormattedEquation.h"
#include "catalog/UserLabels.h"
#include "data/DataDump.h"
#include "model/DataSetOrder.h"
#include "data/DataSetWriter.h"
#include "data/RecordIndex.h"
#include "loader/DatabaseLoader.h"
#include "model/DataSetIdentifier.h"
#include "model/MaterialDisplayName.h"
#include "model/MaterialNames.h"
#include "model/NoteAndReference.h"
#include "model/Property.h"
#include "model/SearchNormalForm.h"
#include "support/DataTestSupport.h"
#include "ProgramLoad.h"

namespace {

// Value-initialised, so each entry is false: the display names below are built with no standard
// selected, and the index's list texts have to match on that basis.
const bool NO_STANDARDS[MaterialStandardsEnums::NUM_STANDARDS] = {};

// Takes the length from the index and does not look for a terminator, so the comparison covers
// exactly the characters the index holds.
std::string text(const RecordIndex::Text& t) { return std::string(t.chars, t.length); }

std::string str(const FXString& s) { return std::string(s.text(), (std::size_t)s.length()); }

const MaterialDatabase& db() { return DataTest::wholeDatabase(); }

// Proves a one-to-one link: there are as many entries as built-in records, and no entry number may
// turn up twice, so no entry can be left over either.
TEST(CompiledRecordIndex, LinksEveryBuiltInRecordToItsOwnEntry) {
  ASSERT_GT(db().materials.no(), 0);
  ASSERT_TRUE(RecordIndex::installed());
  // lastDatabaseIndex is inclusive, so the number of built-in records is one more; the loops below
  // run up to and including it for the same reason.
  ASSERT_EQ((long)RecordIndex::recordCount(), db().lastDatabaseIndex + 1);
  long indexed = 0;
  // One flag per index entry, set when a record claims it. A flag found already set means that two
  // records share the entry.
  std::vector<bool> used(RecordIndex::recordCount());
  for (long i = 0; i <= db().lastDatabaseIndex; ++i) {
    const RecordIndex::Record r = RecordIndex::of(db().materials[(FXint)i]);
    ASSERT_TRUE(r) << i;
    const int link = (int)r.number();
    EXPECT_FALSE(used[(size_t)link]) << "two records share entry " << link;
    used[(size_t)link] = true;
    indexed += r.setsIndexed();
  }
  // Every record's tree is one the searches can read from the index.
  EXPECT_EQ(indexed, db().lastDatabaseIndex + 1);
}

// The names are checked twice, against a fresh computation by MaterialNames and against what the
// loaded record returns, so the index, the rule and the record must all agree. ASSERT ends the
// test at the first difference, and the trace tells which record it was.
TEST(CompiledRecordIndex, NamesListTextsAndNormalFormsAreThoseOfTheRecord) {
  for (long i = 0; i <= db().lastDatabaseIndex; ++i) {
    const Material& m = db().materials[(FXint)i];
    const RecordIndex::Record r = RecordIndex::of(m);
    SCOPED_TRACE(str(m.getFullName()));
    ASSERT_EQ(text(r.plainName()), str(MaterialNames::plainName(m)));
    ASSERT_EQ(text(r.plainName()), str(m.getFullNamePlainText()));
    ASSERT_EQ(text(r.unicodeName()), str(MaterialNames::unicodeName(m)));
    ASSERT_EQ(text(r.unicodeName()), str(m.getUnicodeName()));
    // The flag given to listText goes to MaterialDisplayName::of as well and has to go with the
    // encoding: false with plain text, true with Unicode.
    ASSERT_EQ(text(r.listText(false)), str(UserLabels::getCompoWithSubScripts(
                                           UserLabels::PLAIN_TEXT_ENCODING, MaterialDisplayName::of(m, false, NO_STANDARDS))));
    ASSERT_EQ(text(r.listText(true)), str(UserLabels::getCompoWithSubScripts(
                                          UserLabels::UNICODE_ENCODING, MaterialDisplayName::of(m, true, NO_STANDARDS))));
    // The name is normalised from the plain text, with both options off; the other fields each
    // have a SearchNormalForm function of their own that gathers its text from the record.
    ASSERT_EQ(text(r.field(RecordIndex::NAME)), str(SearchNormalForm::convert(m.getFullNamePlainText(), false, false)));
    ASSERT_EQ(text(r.field(RecordIndex::DESIGNATIONS)), str(SearchNormalForm::designations(m)));
    ASSERT_EQ(text(r.field(RecordIndex::OTHER_NAMES)), str(SearchNormalForm::otherNames(m)));
    ASSERT_EQ(text(r.field(RecordIndex::COMPOUND)), str(SearchNormalForm::compoundName(m)));
    ASSERT_EQ(text(r.field(RecordIndex::NOTE)), str(SearchNormalForm::note(m)));
    ASSERT_EQ(text(r.field(RecordIndex::COMPOSITION)), str(SearchNormalForm::composition(m)));
    ASSERT_EQ(r.isSeparator(), m.isSeparator());
  }
}

// The record's data sets in the order the searches visit them.
std::vector<std::pair<int, const BlockOfData*>> treeSets(const Material& m, int property) {
  std::vector<std::pair<int, const BlockOfData*>> out;
  DataSetOrder::walk(m, property, [&](const DataSetOrder::Level& l) {
    // Packs phase and orientation into one number, so phase 2 with orientation 3 gives 203. The
    // test below packs the index's values the same way before it compares them.
    out.emplace_back(l.phase * 100 + l.orientation, l.dataSet());
    // True keeps the walk going; a callback that returns false ends it early.
    return true;
  });
  return out;
}

// Works from coarse to fine: first the number of sets per property, then the record-wide list of
// references, then the fields, break points, segments and reference text of each set. The k-th set
// of the index is compared with the k-th set of the walk, so the order is tested too.
TEST(CompiledRecordIndex, DataSetsAreTheRecordsTreeAsTheSearchesWalkIt) {
  long sets = 0;
  for (long i = 0; i <= db().lastDatabaseIndex; ++i) {
    const Material& m = db().materials[(FXint)i];
    const RecordIndex::Record record = RecordIndex::of(m);
    // Runs on through all properties of a record and is not reset for each one, because
    // referenceOfSet numbers the sets across the whole record. With two sets in one property and
    // three in a later one the entries are 0 to 4, and the count must end at setCount().
    std::uint32_t entry = 0;
    for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
      const auto tree = treeSets(m, p);
      const RecordIndex::Sets compiled = record.sets(p);
      // Has to be fatal: the loop further down reads compiled[k] for each k of the tree and relies
      // on equal sizes.
      ASSERT_EQ(compiled.size(), tree.size()) << i << " property " << p;
      ASSERT_EQ(record.hasProperty(p), !tree.empty()) << i << " property " << p;
      for (const RecordIndex::Set s : compiled) {
        ASSERT_LT(entry, record.setCount());
        const RecordIndex::ReferenceOfSet e = record.referenceOfSet(entry++);
        ASSERT_EQ(e.property, p);
        ASSERT_EQ(e.reference, s.reference());
      }
      for (size_t k = 0; k < tree.size(); ++k, ++sets) {
        const RecordIndex::Set s = compiled[k];
        const BlockOfData& d = *tree[k].second;
        SCOPED_TRACE(std::to_string(i) + " property " + std::to_string(p) + " set " + std::to_string(k));
        ASSERT_EQ(s.phase() * 100 + s.orientation(), tree[k].first);
        ASSERT_EQ(s.isSingleValue(), d.isSinglePointData());
        ASSERT_EQ(s.equationType(), d.equationType);
        ASSERT_EQ(s.segmentCount(), d.numOfEqu);
        const double refT = s.referenceTemperatureK(), extra = s.firstExtra();
        // Compares the bytes and not the values: a NaN then matches an identical NaN, and 0.0
        // differs from -0.0, both of which == would judge the other way.
        ASSERT_EQ(std::memcmp(&refT, &d.refTemperatureK, sizeof(double)), 0);
        ASSERT_EQ(std::memcmp(&extra, &d.RratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz, sizeof(double)), 0);
        // The bound is inclusive because n segments have n + 1 break points: two segments are
        // bounded by the temperatures 0, 1 and 2.
        for (int x = 0; x <= d.numOfEqu; ++x) {
          const double stored = d.getTemperature(x);
          ASSERT_EQ(std::memcmp(&s.breakPoints()[x], &stored, sizeof(double)), 0) << "break point " << x;
        }
        for (int zone = 0; zone < d.numOfEqu; ++zone) {
          const EquationSegment a = s.segment(zone);
          FXString equation = d.getEquation(zone);
          // Point data entered as x-y pairs has its text adjusted before it is parsed, so the
          // segment from the index is compared with the parse of the adjusted text, not of the
          // stored one.
          if (d.equationType == EquationTypeEnums::X_Y_PAIR_USER_DATA)
            equation = FormattedEquation::adjustUserMatPointDataEqn(d.equationType, equation);
          const EquationSegment b = FormattedEquation::readSegment(p, d.equationType, equation);
          ASSERT_EQ(a.status, b.status);
          ASSERT_EQ(a.count, b.count);
          ASSERT_EQ(a.constants, b.constants);
          // Only the first count terms are compared; whatever the arrays hold beyond them is not
          // part of the segment.
          for (int t = 0; t < a.count; ++t) {
            ASSERT_EQ(a.powers[t], b.powers[t]);
            ASSERT_EQ(std::memcmp(&a.numbers[t], &b.numbers[t], sizeof(double)), 0);
          }
        }
        // A set holds just the number of its reference; the text is looked up in the index's table
        // of references.
        ASSERT_EQ(text(RecordIndex::reference(s.reference()).stored()), str(d.getReference()));
      }
    }
    ASSERT_EQ(entry, record.setCount()) << i;
  }
  // Keeps the test from passing on empty trees: there must be at least as many sets as there are
  // records.
  EXPECT_GT(sets, db().lastDatabaseIndex);
}

// What the listings read of each set besides its numbers: the names of its
// phase and orientation, as stored and as the data compiler rendered them
// for the listings (each the label the program renders from the tree's
// name), and an orientation's Larson-Miller temperatures.
TEST(CompiledRecordIndex, SetNamesAndLarsonMillerTemperaturesAreThoseOfTheTree) {
  const OutputOptions::Formatting listed = RecordIndex::listedNameFormatting();
  // Renders a name of the tree with the very formatting the index reports for its listed names;
  // with another one the texts could differ though both were right.
  auto shown = [&](const FXString& name) { return str(UserLabels::getLabel(listed, name)); };
  long rendered = 0;
  long sets = 0, orientations = 0, larsonMiller = 0;
  for (long i = 0; i <= db().lastDatabaseIndex; ++i) {
    const Material& m = db().materials[(FXint)i];
    const RecordIndex::Record record = RecordIndex::of(m);
    ASSERT_TRUE(record) << i;
    for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
      const RecordIndex::Sets compiled = record.sets(p);
      std::size_t k = 0;
      DataSetOrder::walk(m, p, [&](const DataSetOrder::Level& l) {
        // The comma expression steps k past the size and then stops the walk, so compiled[k] is
        // not read beyond its end and the size check after the walk fails. With 3 sets in the
        // index and a fourth in the tree, k ends at 4.
        if (k >= compiled.size()) return ++k, false;  // more sets in the tree than the index lists
        const RecordIndex::Set s = compiled[k++];
        // k has already been advanced here, so the message counts sets from 1, whereas the test
        // above counts them from 0.
        const std::string where = std::to_string(i) + " property " + std::to_string(p) + " set " + std::to_string(k);
        EXPECT_EQ(text(s.phaseName()), str(l.phaseNode->getName())) << where;
        // Null for a data set that has no orientation; the index must then give empty orientation
        // names.
        const Orientation* o = l.orientationNode;
        EXPECT_EQ(text(s.orientationName()), o ? str(o->getName()) : std::string()) << where;
        EXPECT_EQ(text(s.listedPhaseName()), shown(l.phaseNode->getName())) << where;
        EXPECT_EQ(text(s.listedOrientationName()), o ? shown(o->getName()) : std::string()) << where;
        // Adds 1 when rendering changed the phase name, which tells how many names really put the
        // rendering to the test.
        rendered += text(s.listedPhaseName()) != text(s.phaseName());
        // The temperature limits belong to orientations with the LMP equation type; for all other
        // sets the index must give 0 for both.
        const bool lmp = o && o->getEquationType() == EquationTypeEnums::LMP;
        EXPECT_EQ(s.lmpMinT(), lmp ? o->getLMP_MinT() : 0) << where;
        EXPECT_EQ(s.lmpMaxT(), lmp ? o->getLMP_MaxT() : 0) << where;
        ++sets;
        orientations += o != nullptr;
        larsonMiller += lmp;
        return true;
      });
      // Catches the opposite case as well, where the index lists more sets than the walk visits.
      ASSERT_EQ(k, compiled.size()) << i << " property " << p;
    }
  }
  EXPECT_EQ(sets, (long)RecordIndex::setCount());
  // These lower bounds show that orientations, Larson-Miller data and rendered names did occur;
  // without them the comparisons above could pass without meeting such a case.
  EXPECT_GT(orientations, 0);
  EXPECT_GT(larsonMiller, 0);
  EXPECT_GT(rendered, 1000);  // names whose markup the listings render
}

// What the lists read from the index instead of the tree: the properties
// the record offers, which hold curves, and each data set's identifier.
TEST(CompiledRecordIndex, PropertiesCurvesAndSetIdentifiersAreThoseOfTheRecord) {
  long named = 0;
  for (long i = 0; i <= db().lastDatabaseIndex; ++i) {
    const Material& m = db().materials[(FXint)i];
    const RecordIndex::Record record = RecordIndex::of(m);
    // Starts one below and ends one above the valid property numbers, so the index and the record
    // must also give the same answer for numbers out of range.
    for (int p = -1; p <= Material::NUM_PROPERTIES; ++p) {
      ASSERT_EQ(record.hasProperty(p), m.getAvailableProperty(p)) << i << " property " << p;
      ASSERT_EQ(record.hasCurveData(p), m.anyCurveData(p)) << i << " property " << p;
    }
    // Stays true for a record without data sets. The walk ends at the first set whose identifier
    // differs from the one built from the unique ID, property, phase and orientation.
    bool same = true;
    DataSetOrder::walk(m, [&](const DataSetOrder::Level& l) {
      same = l.identifier() == DataSetIdentifier::text(m.getUniqueID(), l.property, l.phase, l.orientation);
      return same;
    });
    ASSERT_EQ(record.setIdsOfRecord(), same) << i;
    named += same;
  }
  // The check in the loop only asks that the index's flag tells the truth; this one asks that the
  // identifiers agree in all built-in records.
  EXPECT_EQ(named, db().lastDatabaseIndex + 1);
}

// A load that leaves the data trees of the built-in records to be built
// when they are first read gives every record exactly as a load that builds
// every tree and every data set at once.
TEST(CompiledRecordIndex, DeferredTreesReadAsTreesBuiltAtLoad) {
  ASSERT_GT(db().materials.no(), 0);
  const LoaderTest::ProgramLoad& deferred = LoaderTest::programLoad();
  EXPECT_EQ(deferred.treesLeft, deferred.treesMarked);
  EXPECT_GT(deferred.treesLeft, deferred.db.lastDatabaseIndex / 2);
  // The setting is static and outlives this load, so it is switched back right after it; otherwise
  // later loads in the same process would build their trees at once too.
  DataSetWriter::setDefersSets(false);
  MaterialDatabase built = DatabaseLoader(LoaderTest::EXPECTED_ENTRIES).load(nullptr);
  DataSetWriter::setDefersSets(true);
  ASSERT_EQ(built.lastDatabaseIndex, deferred.db.lastDatabaseIndex);
  for (long i = 0; i <= built.lastDatabaseIndex; ++i) {
    // Asked before the dump reads the record, so it shows that the tree was built by the load and
    // not by the reading.
    EXPECT_FALSE(built.materials[(FXint)i].hasDeferredTree());
    ASSERT_EQ(deferred.records[(std::size_t)i], str(DataDump::material(built.materials[(FXint)i], i))) << i;
    // The texts in deferred.records come from reading these records, and a tree that has been read
    // is no longer deferred.
    EXPECT_FALSE(deferred.db.materials[(FXint)i].hasDeferredTree());
  }
}

// Each reference is rendered anew from its stored text and compared with the forms kept in the
// index.
TEST(CompiledRecordIndex, ReferencesAreShownAndInNormalFormAsTheProgramWouldShowThem) {
  ASSERT_GT(db().materials.no(), 0);
  ASSERT_GT(RecordIndex::referenceCount(), 0u);
  const UserLabels::Encoding plain = UserLabels::PLAIN_TEXT_ENCODING;
  for (std::uint32_t i = 0; i < RecordIndex::referenceCount(); ++i) {
    const RecordIndex::Reference r = RecordIndex::reference(i);
    const FXString stored(text(r.stored()).c_str());
    ASSERT_EQ(text(r.shown(true, false)), str(NoteAndReference::getReference(stored, true, false, plain)));
    ASSERT_EQ(text(r.shown(true, true)), str(NoteAndReference::getReference(stored, true, true, plain)));
    // The flags do not map one to one: shown(false, false) corresponds to getReference with false
    // and true, while the two forms above pass their flags on unchanged.
    ASSERT_EQ(text(r.shown(false, false)), str(NoteAndReference::getReference(stored, false, true, plain)));
    // The normal form is derived from the shown text, not from the stored one: normalForm(true)
    // from shown(true, true), and normalForm(false) from shown(false, false).
    ASSERT_EQ(text(r.normalForm(true)), str(SearchNormalForm::convert(FXString(text(r.shown(true, true)).c_str()), false, false)));
    ASSERT_EQ(text(r.normalForm(false)), str(SearchNormalForm::convert(FXString(text(r.shown(false, false)).c_str()), false, false)));
  }
}

}  // namespace
