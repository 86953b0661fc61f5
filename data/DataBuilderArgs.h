// The evaluated arguments of one builder or setter call of a data file.
// They are kept in place (no builder takes more than MAX): one call is made
// for each of the many thousand texts and numbers of the database.  A class
// that takes the atomic-weight array hands it to its builders here.
#pragma once

#include "base/FoxCompat.h"

class DataBuilderArgs {
public:
  static constexpr int MAX = 20;  // ten element and amount pairs of a composition

  void clear() {
    for (int i = 0; i < count_; ++i) texts_[i] = FXString();
    count_ = 0;
    kinds_[0] = '\0';
  }
  bool full() const { return count_ == MAX; }
  /// Adds a text argument (taken over); ignored when full().
  void addText(FXString s) {
    if (full()) return;
    texts_[count_].adopt(s);
    add('s', 0.0);
  }
  /// Adds an empty text argument and returns it to be filled in; nullptr when full().
  FXString* addTextSlot() {
    if (full()) return nullptr;
    add('s', 0.0);
    return &texts_[count_ - 1];
  }
  void addNumber(double v) {
    if (full()) return;
    add('n', v);
  }
  int count() const { return count_; }
  const FXString& text(int i) const { return texts_[i]; }
  /// Text argument i itself, for a call that reads it once; it is left empty.
  FXString takeText(int i) {
    FXString t;
    t.adopt(texts_[i]);
    return t;
  }
  double number(int i) const { return numbers_[i]; }
  int integer(int i) const { return (int)numbers_[i]; }
  /// "s" and "n" letters of the arguments, in order.
  const char* kinds() const { return kinds_; }
  /// The atomic weights (103, index = atomic number - 1) of the class, or nullptr.
  const double* atomicWeights() const {
    weightsRead_ = true;
    return atomicWeights_;
  }
  void setAtomicWeights(const double* w) { atomicWeights_ = w; }
  /// Whether a builder asked for the atomic weights: its result then depends
  /// on the weights the class is given, not only on its arguments.
  bool readAtomicWeights() const { return weightsRead_; }

private:
  void add(char kind, double v) {
    numbers_[count_] = v;
    kinds_[count_++] = kind;
    kinds_[count_] = '\0';
  }

  FXString texts_[MAX];
  double numbers_[MAX] = {};
  char kinds_[MAX + 1] = {};
  int count_ = 0;
  const double* atomicWeights_ = nullptr;
  mutable bool weightsRead_ = false;
};
