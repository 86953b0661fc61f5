/*
 * Steps an index by one in either direction and wraps it round at both ends; with nothing to step
 * through the answer is -1.
 */
#include "app/VoruListNavigation.h"

int VoruListNavigation::nextRow(int current, int numRows, bool up) {
  if (numRows <= 0) return -1;
  int row = up ? current - 1 : current + 1;
  if (row < 0) row = numRows - 1;
  if (row >= numRows) row = 0;
  return row;
}

int VoruListNavigation::nextList(int position, int numLists, bool forward) {
  if (numLists <= 0) return -1;
  int next = forward ? position + 1 : position - 1;
  if (next >= numLists) next = 0;
  if (next < 0) next = numLists - 1;
  return next;
}
