// One data-definition class as read from its data file: the records it
// appends, each with identity setters and data sets, in call order.
#pragma once

#include <string>
#include <vector>

#include "DataExpr.h"

struct DataFieldCall {
  int field = 0;                 // index in the record-field table
  std::vector<DataExprPtr> args;
  int line = 0;
};

struct DataSetDef {
  bool single = false;           // single room-temperature value
  int line = 0;
  DataExprPtr property, phase, phaseLabel, orientation, orientationLabel;
  DataExprPtr note, reference, composition, refT, fit, value;
  std::vector<DataExprPtr> breakpoints;
  std::vector<DataExprPtr> equations;
  std::vector<std::string> provenance;   // one mark per equation
  DataExprPtr extra1, extra2, kt;
  std::vector<DataExprPtr> fatigue;      // R [, e-N rate [, Kt]]
  std::vector<DataExprPtr> stressStrain; // strain rate, true strain at necking
  std::vector<DataExprPtr> lmp;          // C, T low, T high, spread
  std::vector<DataExprPtr> raw;          // "x y" texts
  DataExprPtr version;
  bool allowStep = false;   // "check step": the source gives a jump
  bool noRelation = false;  // "check free": no relation check
};

// A record is a list of steps: identity setters and data sets, in order.
struct DataStep {
  bool isField = true;
  DataFieldCall field;
  DataSetDef set;
};

struct DataRecordDef {
  int line = 0;
  std::vector<DataStep> steps;
};

struct DataClassDef {
  std::string name;
  std::string family;
  bool takesAtomicWeights = false;
  std::vector<DataRecordDef> records;
};
