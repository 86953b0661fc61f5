// The data-entry operations of Material: every form fills in its defaults
// and hands its texts on by reference; the new data set shares them (the
// loader's shared texts are not copied at all).
#include "model/Material.h"

#include "notes/ConstantsForCreepFatigueData.h"

namespace {
// Stands in a numeric argument when an entry form has no figure for it. It travels in the same
// doubles as real figures, so code that reads extra1, extra2 or Kt has to compare with this
// constant before calculating.
constexpr double NOT_GIVEN = ConstantsForCreepFatigueData::UNKNOWN_VALUE;
// Kt handed on by the orientation curve forms that take no Kt, no FatigueMetaData and no
// StressStrainMetaData. Stress-strain forms pass NOT_GIVEN instead, so the two defaults must not
// be merged.
constexpr double SMOOTH_KT = ConstantsForCreepFatigueData::SMOOTH_UNNOTCHED_FATIGUE_KT;
}  // namespace

// Marks the property as available for this phase first and only then looks up the property and its
// phase, so the lookups see the state the mark leaves behind. A null result means one of the two
// lookups gave nothing; the callers then store nothing, although the mark has already been
// requested.
Phase* Material::phasePath(int propertyId, int phase, const SharedText& phaseName) {
  // Orientation -1 with an empty orientation name makes this a phase-level mark. Phase entries put
  // the same -1 into their DataSetIdentifier, so the two uses must stay in step.
  setAvailableProperty(propertyId, true, phase, -1, phaseName, SharedText());
  Property* property = getProperty(propertyId);
  return property ? property->getPhase(phase) : nullptr;
}

// Goes one level deeper than phasePath: the mark carries the real orientation index and name, and
// the descent runs from property to phase to orientation.
Orientation* Material::orientationPath(int propertyId, int phase, int orientation,
                                       const SharedText& phaseName,
                                       const SharedText& orientationName) {
  // The index is tested before anything is touched, so a rejected orientation leaves the
  // availability of the property as it was. Below the mark, this test would let a property be
  // flagged for data that is then never stored.
  if (!Phase::SlotArrayOfOrientations::isValidIndex(orientation)) return nullptr;
  setAvailableProperty(propertyId, true, phase, orientation, phaseName, orientationName);
  Property* property = getProperty(propertyId);
  // A missing property is carried on as a null level, so the single test in the return covers both
  // a missing property and a missing phase.
  Phase* level = property ? property->getPhase(phase) : nullptr;
  return level ? level->getOrientation(orientation) : nullptr;
}

// The phase-level setData forms end here, as does takeData when its orientation is -1. Defaults
// have been filled in by then and none are chosen here. The count n, the array x and the equations
// are handed on as they come, so they must agree with each other before the call.
void Material::enterPhaseCurve(int propertyId, int phase, const SharedText& phaseName,
                               const SharedText& note, const SharedText& reference,
                               const Composition& composition, double refTemperatureK, int n,
                               EquationTypeEnums::EquationFitTypes type, const double* x,
                               SegmentTexts equations, double extra1, double extra2,
                               const SharedText& history) {
  Phase* level = phasePath(propertyId, phase, phaseName);
  // Without a phase to hold the data the call ends quietly; being void, it gives the caller no
  // sign that nothing was stored.
  if (!level) return;
  // For uniqueID 12, property 3 and phase 1 the identifier is built from 12, 3, 1, -1. uniqueID is
  // read at this moment, so the material must have its id before data is entered, or the
  // identifier carries the earlier value.
  DataSetIdentifier identifier = DataSetIdentifier::of(uniqueID, propertyId, phase, -1);
  level->storeData(note, reference, composition, refTemperatureK, n, type, x, equations, extra1,
                   extra2, identifier, history);
}

// The orientation counterpart of enterPhaseCurve, which also accepts a Kt and two optional extras.
// lmp and raw are pointers so that null can mean "not supplied"; the setData forms pass at most
// one of them, while takeData may pass both.
void Material::enterOrientationCurve(int propertyId, int phase, int orientation,
                                     const SharedText& phaseName, const SharedText& orientationName,
                                     const SharedText& note, const SharedText& reference,
                                     const Composition& composition, double refTemperatureK, int n,
                                     EquationTypeEnums::EquationFitTypes type, const double* x,
                                     SegmentTexts equations, double extra1, double extra2,
                                     double Kt, const SharedText& history, const LMP_info* lmp,
                                     const RawData* raw) {
  Orientation* level = orientationPath(propertyId, phase, orientation, phaseName, orientationName);
  if (!level) return;
  // storeData below is given neither lmp nor raw, so the orientation receives them through its own
  // setters, ahead of the curve. A null pointer skips the setter; it does not reset what the
  // orientation holds.
  if (lmp) level->setLMP_info(*lmp);
  if (raw) level->setRawData(*raw);
  // The real orientation index takes the place of the -1 used for phase entries, which keeps the
  // identifiers of a phase's own data and of its orientations' data apart.
  DataSetIdentifier identifier = DataSetIdentifier::of(uniqueID, propertyId, phase, orientation);
  // Kt stands between extra2 and the identifier, an argument the phase-level call does not have.
  // Three doubles follow one another here, and swapping them would still compile, so their order
  // needs care when a form is added.
  level->storeData(note, reference, composition, refTemperatureK, n, type, x, equations, extra1,
                   extra2, Kt, identifier, history);
}

// Stores one value instead of a curve, so there is no reference temperature, segment count, fit
// type or equation to pass. Only extra1 accompanies the value; this route has no extra2.
void Material::enterPhaseSingle(int propertyId, int phase, const SharedText& phaseName,
                                const SharedText& note, const SharedText& reference,
                                const Composition& composition, double value, double extra1,
                                const SharedText& history) {
  Phase* level = phasePath(propertyId, phase, phaseName);
  if (!level) return;
  DataSetIdentifier identifier = DataSetIdentifier::of(uniqueID, propertyId, phase, -1);
  level->storeSinglePoint(note, reference, composition, value, extra1, identifier, history);
}

// The orientation form of enterPhaseSingle. It goes through orientationPath, so an index that
// isValidIndex rejects stores nothing and marks nothing. Neither Kt nor lmp or raw data can be
// given for a single value.
void Material::enterOrientationSingle(int propertyId, int phase, int orientation,
                                      const SharedText& phaseName,
                                      const SharedText& orientationName, const SharedText& note,
                                      const SharedText& reference, const Composition& composition,
                                      double value, double extra1, const SharedText& history) {
  Orientation* level = orientationPath(propertyId, phase, orientation, phaseName, orientationName);
  if (!level) return;
  DataSetIdentifier identifier = DataSetIdentifier::of(uniqueID, propertyId, phase, orientation);
  level->storeSinglePoint(note, reference, composition, value, extra1, identifier, history);
}

// One entry point for both levels, for callers that hold SharedText and have the full set of
// arguments at hand. No defaults are filled in here: the caller passes ready values for extra1,
// extra2 and Kt, and null for lmp or raw when there is none.
void Material::takeData(int p, int q, int r, const SharedText& phaseName,
                        const SharedText& orientationName, const SharedText& note,
                        const SharedText& reference, const Composition& composition, double refT,
                        int n, EquationTypeEnums::EquationFitTypes type, const double* x,
                        const SharedText* equations, double extra1, double extra2, double Kt,
                        const LMP_info* lmp, const RawData* raw, const SharedText& history) {
  // Both SharedText arrays, as here, and the FXString arrays of the setData forms convert to
  // SegmentTexts, which lets the same two enter methods serve both kinds of caller.
  const SegmentTexts segments = equations;
  // Orientation -1 means the data belongs to the phase itself: p=3, q=1, r=-1 enters a phase
  // curve, and r=0 takes the orientation route, index 0 included. On the phase route
  // orientationName, Kt, lmp and raw are not used.
  if (r == -1)
    enterPhaseCurve(p, q, phaseName, note, reference, composition, refT, n, type, x, segments,
                    extra1, extra2, history);
  else
    enterOrientationCurve(p, q, r, phaseName, orientationName, note, reference, composition, refT,
                          n, type, x, segments, extra1, extra2, Kt, history, lmp, raw);
}

// Single-value partner of takeData with the same meaning of r. The caller supplies extra1 itself,
// so a missing figure has to arrive as the unknown value already.
void Material::takeSinglePointRTData(int p, int q, int r, const SharedText& phaseName,
                                     const SharedText& orientationName, const SharedText& note,
                                     const SharedText& reference, const Composition& composition,
                                     double value, double extra1, const SharedText& history) {
  // Only -1 selects the phase. Any other r goes to orientationPath, whose index test decides
  // whether something is stored; on the phase route orientationName is dropped.
  if (r == -1)
    enterPhaseSingle(p, q, phaseName, note, reference, composition, value, extra1, history);
  else
    enterOrientationSingle(p, q, r, phaseName, orientationName, note, reference, composition,
                           value, extra1, history);
}

// Registers a data set by its source and offset instead of its contents. The property is marked
// and the level looked up just as for real data, so availability shows at once, while the texts,
// numbers and composition are not part of this call.
void Material::takeDeferredData(int p, int q, int r, const SharedText& phaseName,
                                const SharedText& orientationName, std::uint32_t source, std::uint32_t offset) {
  if (r == -1) {
    Phase* level = phasePath(p, q, phaseName);
    // The DeferredDataSet is created only after the null test, so a failed lookup allocates
    // nothing. The raw pointer is passed on to the phase; this method neither keeps nor deletes
    // it.
    if (level) level->deferData(new DeferredDataSet(source, offset, DataSetIdentifier::of(uniqueID, p, q, -1)));
  } else {
    Orientation* level = orientationPath(p, q, r, phaseName, orientationName);
    // The identifier is built from the same four parts as in enterOrientationCurve, so a deferred
    // set carries the same identity as one entered directly at this place.
    if (level) level->deferData(new DeferredDataSet(source, offset, DataSetIdentifier::of(uniqueID, p, q, r)));
  }
}

// ---- phase-level curves

void Material::setData(int p, int q, FXString phaseName, FXString note, FXString reference,
                       Composition composition, double refT, int n,
                       EquationTypeEnums::EquationFitTypes type, const double* x,
                       const FXString* equations, double extra1, double extra2, FXString history) {
  // The fullest phase form: nothing is defaulted, and p and q serve as property and phase. The
  // equations pointer converts to SegmentTexts in this call.
  enterPhaseCurve(p, q, phaseName, note, reference, composition, refT, n, type, x, equations,
                  extra1, extra2, history);
}

// With a single extra figure, that figure is extra1 and extra2 becomes NOT_GIVEN. An extra2 on its
// own therefore needs the longer form, with NOT_GIVEN's value passed as extra1.
void Material::setData(int p, int q, FXString phaseName, FXString note, FXString reference,
                       Composition composition, double refT, int n,
                       EquationTypeEnums::EquationFitTypes type, const double* x,
                       const FXString* equations, double extra1, FXString history) {
  enterPhaseCurve(p, q, phaseName, note, reference, composition, refT, n, type, x, equations,
                  extra1, NOT_GIVEN, history);
}

void Material::setData(int p, int q, FXString phaseName, FXString note, FXString reference,
                       Composition composition, double refT, int n,
                       EquationTypeEnums::EquationFitTypes type, const double* x,
                       const FXString* equations, FXString history) {
  // Both extras are marked as unknown rather than set to zero, since zero could be read as a real
  // figure.
  enterPhaseCurve(p, q, phaseName, note, reference, composition, refT, n, type, x, equations,
                  NOT_GIVEN, NOT_GIVEN, history);
}

void Material::setData(int p, int q, FXString phaseName, FXString note, FXString reference,
                       double refT, int n, EquationTypeEnums::EquationFitTypes type,
                       const double* x, const FXString* equations, double extra1,
                       FXString history) {
  // A default-constructed Composition stands for "no composition stated". It is a local object
  // passed by reference, so it exists only until this form returns.
  Composition none;
  enterPhaseCurve(p, q, phaseName, note, reference, none, refT, n, type, x, equations, extra1,
                  NOT_GIVEN, history);
}

void Material::setData(int p, int q, FXString phaseName, FXString note, FXString reference,
                       double refT, int n, EquationTypeEnums::EquationFitTypes type,
                       const double* x, const FXString* equations, FXString history) {
  Composition none;
  // The shortest curve form at phase level: composition, extra1 and extra2 are all filled in here.
  enterPhaseCurve(p, q, phaseName, note, reference, none, refT, n, type, x, equations, NOT_GIVEN,
                  NOT_GIVEN, history);
}

// ---- orientation-level curves

void Material::setData(int p, int q, int r, FXString phaseName, FXString orientationName,
                       FXString note, FXString reference, Composition composition, double refT,
                       int n, EquationTypeEnums::EquationFitTypes type, const double* x,
                       const FXString* equations, double extra1, double extra2, double Kt,
                       FXString history) {
  // The only setData form that takes Kt as a plain number. Unlike takeData, the orientation forms
  // do not turn r == -1 into a phase entry; r goes to the index test as it stands.
  enterOrientationCurve(p, q, r, phaseName, orientationName, note, reference, composition, refT, n,
                        type, x, equations, extra1, extra2, Kt, history, nullptr, nullptr);
}

void Material::setData(int p, int q, int r, FXString phaseName, FXString orientationName,
                       FXString note, FXString reference, Composition composition, double refT,
                       int n, EquationTypeEnums::EquationFitTypes type, const double* x,
                       const FXString* equations, double extra1, FXString history) {
  // A single extra figure again lands in extra1. Kt falls back to SMOOTH_KT, not NOT_GIVEN, so a
  // curve entered without notch data counts as smooth.
  enterOrientationCurve(p, q, r, phaseName, orientationName, note, reference, composition, refT, n,
                        type, x, equations, extra1, NOT_GIVEN, SMOOTH_KT, history, nullptr, nullptr);
}

void Material::setData(int p, int q, int r, FXString phaseName, FXString orientationName,
                       FXString note, FXString reference, Composition composition, double refT,
                       int n, EquationTypeEnums::EquationFitTypes type, const double* x,
                       const FXString* equations, FXString history) {
  // The closing nulls stand for lmp and raw, so neither setter is called on the orientation.
  enterOrientationCurve(p, q, r, phaseName, orientationName, note, reference, composition, refT, n,
                        type, x, equations, NOT_GIVEN, NOT_GIVEN, SMOOTH_KT, history, nullptr,
                        nullptr);
}

void Material::setData(int p, int q, int r, FXString phaseName, FXString orientationName,
                       FXString note, FXString reference, double refT, int n,
                       EquationTypeEnums::EquationFitTypes type, const double* x,
                       const FXString* equations, double extra1, FXString history) {
  // Same defaults as the form above that has extra1 and a composition, with an empty Composition
  // in place of the caller's.
  Composition none;
  enterOrientationCurve(p, q, r, phaseName, orientationName, note, reference, none, refT, n, type,
                        x, equations, extra1, NOT_GIVEN, SMOOTH_KT, history, nullptr, nullptr);
}

void Material::setData(int p, int q, int r, FXString phaseName, FXString orientationName,
                       FXString note, FXString reference, double refT, int n,
                       EquationTypeEnums::EquationFitTypes type, const double* x,
                       const FXString* equations, FXString history) {
  Composition none;
  enterOrientationCurve(p, q, r, phaseName, orientationName, note, reference, none, refT, n, type,
                        x, equations, NOT_GIVEN, NOT_GIVEN, SMOOTH_KT, history, nullptr, nullptr);
}

void Material::setData(int p, int q, int r, FXString phaseName, FXString orientationName,
                       FXString note, FXString reference, Composition composition, double refT,
                       int n, EquationTypeEnums::EquationFitTypes type, const double* x,
                       const FXString* equations, const FatigueMetaData& fatigue,
                       FXString history) {
  // The fatigue figures share the general slots: the R ratio becomes extra1, the strain rate
  // extra2, and Kt has its own argument. With R ratio -1, strain rate 0.004 and Kt 3, the call
  // carries -1, 0.004, 3 in that order. Readers must know the kind of property to interpret extra1
  // and extra2.
  enterOrientationCurve(p, q, r, phaseName, orientationName, note, reference, composition, refT, n,
                        type, x, equations, fatigue.getRratio(), fatigue.get_eN_strain_rate(),
                        fatigue.getKt(), history, nullptr, nullptr);
}

void Material::setData(int p, int q, int r, FXString phaseName, FXString orientationName,
                       FXString note, FXString reference, double refT, int n,
                       EquationTypeEnums::EquationFitTypes type, const double* x,
                       const FXString* equations, const FatigueMetaData& fatigue,
                       FXString history) {
  Composition none;
  // Keeps the same slot order as the fatigue form with a composition; a change to one must be made
  // in both, or equal figures would be stored under different meanings.
  enterOrientationCurve(p, q, r, phaseName, orientationName, note, reference, none, refT, n, type,
                        x, equations, fatigue.getRratio(), fatigue.get_eN_strain_rate(),
                        fatigue.getKt(), history, nullptr, nullptr);
}

void Material::setData(int p, int q, int r, FXString phaseName, FXString orientationName,
                       FXString note, FXString reference, Composition composition, double refT,
                       int n, EquationTypeEnums::EquationFitTypes type, const double* x,
                       const FXString* equations, const StressStrainMetaData& stressStrain,
                       FXString history) {
  // Here extra1 is the strain rate and extra2 the true strain at necking, so the strain rate sits
  // in a different slot than in the fatigue forms. Kt is passed as NOT_GIVEN, not SMOOTH_KT.
  enterOrientationCurve(p, q, r, phaseName, orientationName, note, reference, composition, refT, n,
                        type, x, equations, stressStrain.getStrainRate(),
                        stressStrain.getTrueStrainAtNecking(), NOT_GIVEN, history, nullptr,
                        nullptr);
}

void Material::setData(int p, int q, int r, FXString phaseName, FXString orientationName,
                       FXString note, FXString reference, double refT, int n,
                       EquationTypeEnums::EquationFitTypes type, const double* x,
                       const FXString* equations, const StressStrainMetaData& stressStrain,
                       FXString history) {
  Composition none;
  // Uses the same slots as the stress-strain form with a composition, including the unknown Kt.
  enterOrientationCurve(p, q, r, phaseName, orientationName, note, reference, none, refT, n, type,
                        x, equations, stressStrain.getStrainRate(),
                        stressStrain.getTrueStrainAtNecking(), NOT_GIVEN, history, nullptr,
                        nullptr);
}

void Material::setData(int p, int q, int r, FXString phaseName, FXString orientationName,
                       FXString note, FXString reference, Composition composition,
                       const LMP_info& lmp, double refT, int n,
                       EquationTypeEnums::EquationFitTypes type, const double* x,
                       const FXString* equations, FXString history) {
  // Taking the address of the reference parameter gives a non-null pointer, which is what makes
  // enterOrientationCurve call setLMP_info. The extras stay unknown and Kt is the smooth default.
  enterOrientationCurve(p, q, r, phaseName, orientationName, note, reference, composition, refT, n,
                        type, x, equations, NOT_GIVEN, NOT_GIVEN, SMOOTH_KT, history, &lmp, nullptr);
}

void Material::setData(int p, int q, int r, FXString phaseName, FXString orientationName,
                       FXString note, FXString reference, Composition composition,
                       const LMP_info& lmp, double refT, int n,
                       EquationTypeEnums::EquationFitTypes type, const double* x,
                       const FXString* equations, double extra1, FXString history) {
  // Differs from the previous form in extra1 only; the lmp data does not fill any of the numeric
  // slots.
  enterOrientationCurve(p, q, r, phaseName, orientationName, note, reference, composition, refT, n,
                        type, x, equations, extra1, NOT_GIVEN, SMOOTH_KT, history, &lmp, nullptr);
}

void Material::setData(int p, int q, int r, FXString phaseName, FXString orientationName,
                       FXString note, FXString reference, const LMP_info& lmp, double refT, int n,
                       EquationTypeEnums::EquationFitTypes type, const double* x,
                       const FXString* equations, FXString history) {
  // The empty Composition is needed because the shared route takes a reference and has no null to
  // stand for a missing composition.
  Composition none;
  enterOrientationCurve(p, q, r, phaseName, orientationName, note, reference, none, refT, n, type,
                        x, equations, NOT_GIVEN, NOT_GIVEN, SMOOTH_KT, history, &lmp, nullptr);
}

void Material::setData(int p, int q, int r, FXString phaseName, FXString orientationName,
                       FXString note, FXString reference, const LMP_info& lmp, double refT, int n,
                       EquationTypeEnums::EquationFitTypes type, const double* x,
                       const FXString* equations, double extra1, FXString history) {
  Composition none;
  // Combines both variations: an empty composition, and the caller's figure in extra1 beside the
  // lmp data.
  enterOrientationCurve(p, q, r, phaseName, orientationName, note, reference, none, refT, n, type,
                        x, equations, extra1, NOT_GIVEN, SMOOTH_KT, history, &lmp, nullptr);
}

void Material::setData(int p, int q, int r, FXString phaseName, FXString orientationName,
                       FXString note, FXString reference, Composition composition, double refT,
                       int n, EquationTypeEnums::EquationFitTypes type, const double* x,
                       const FXString* equations, const RawData& raw, FXString history) {
  // The raw data takes the last pointer and lmp stays null. The two pointers have different types,
  // so swapping them does not compile, unlike the doubles before them.
  enterOrientationCurve(p, q, r, phaseName, orientationName, note, reference, composition, refT, n,
                        type, x, equations, NOT_GIVEN, NOT_GIVEN, SMOOTH_KT, history, nullptr, &raw);
}

void Material::setData(int p, int q, int r, FXString phaseName, FXString orientationName,
                       FXString note, FXString reference, double refT, int n,
                       EquationTypeEnums::EquationFitTypes type, const double* x,
                       const FXString* equations, const RawData& raw, FXString history) {
  Composition none;
  // No form takes lmp and raw data together; a caller needing both has to go through takeData.
  enterOrientationCurve(p, q, r, phaseName, orientationName, note, reference, none, refT, n, type,
                        x, equations, NOT_GIVEN, NOT_GIVEN, SMOOTH_KT, history, nullptr, &raw);
}

// ---- single room-temperature values

void Material::setSinglePointRTData(int p, int q, FXString phaseName, FXString note,
                                    FXString reference, Composition composition, double value,
                                    double extra1, FXString history) {
  // Full phase form for one value; the value and extra1 are neighbouring doubles, value first.
  enterPhaseSingle(p, q, phaseName, note, reference, composition, value, extra1, history);
}

void Material::setSinglePointRTData(int p, int q, FXString phaseName, FXString note,
                                    FXString reference, Composition composition, double value,
                                    FXString history) {
  // With only one double given, it is the value, and extra1 becomes NOT_GIVEN.
  enterPhaseSingle(p, q, phaseName, note, reference, composition, value, NOT_GIVEN, history);
}

void Material::setSinglePointRTData(int p, int q, FXString phaseName, FXString note,
                                    FXString reference, double value, FXString history) {
  Composition none;
  enterPhaseSingle(p, q, phaseName, note, reference, none, value, NOT_GIVEN, history);
}

void Material::setSinglePointRTData(int p, int q, FXString phaseName, FXString note,
                                    FXString reference, double value, double extra1,
                                    FXString history) {
  // Value and extra1 are both the caller's here; only the composition is filled in.
  Composition none;
  enterPhaseSingle(p, q, phaseName, note, reference, none, value, extra1, history);
}

void Material::setSinglePointRTData(int p, int q, int r, FXString phaseName,
                                    FXString orientationName, FXString note, FXString reference,
                                    Composition composition, double value, double extra1,
                                    FXString history) {
  // As with the curves, an integer r in third place selects the orientation level, where the phase
  // forms have the phase name.
  enterOrientationSingle(p, q, r, phaseName, orientationName, note, reference, composition, value,
                         extra1, history);
}

void Material::setSinglePointRTData(int p, int q, int r, FXString phaseName,
                                    FXString orientationName, FXString note, FXString reference,
                                    Composition composition, double value, FXString history) {
  enterOrientationSingle(p, q, r, phaseName, orientationName, note, reference, composition, value,
                         NOT_GIVEN, history);
}

void Material::setSinglePointRTData(int p, int q, int r, FXString phaseName,
                                    FXString orientationName, FXString note, FXString reference,
                                    double value, FXString history) {
  Composition none;
  // Fills both gaps, an empty composition and an unknown extra1, and leaves the index test to
  // orientationPath.
  enterOrientationSingle(p, q, r, phaseName, orientationName, note, reference, none, value,
                         NOT_GIVEN, history);
}

void Material::setSinglePointRTData(int p, int q, int r, FXString phaseName,
                                    FXString orientationName, FXString note, FXString reference,
                                    double value, double extra1, FXString history) {
  Composition none;
  enterOrientationSingle(p, q, r, phaseName, orientationName, note, reference, none, value, extra1,
                         history);
}
