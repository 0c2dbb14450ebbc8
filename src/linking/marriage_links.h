#pragma once
// The links of one marriage record, changed one at a time: its father (husband), its mother
// (wife) and its children. Every change writes both sides of the link, the marriage and the
// individual, in one step with no wait in between, so a commit never finds a link that goes
// one way only. A refused change writes nothing.

#include <string>

#include "store/data_set.h"

namespace kledg {

// How a request to link an individual to a marriage ended.
enum class LinkResult {
  kLinked,
  kNoIndividual,   // the RIN lies outside 1 to the record count, or cannot be read
  kErased,         // the RIN is a deleted individual ("@^@")
  kNoMarriage,     // the marriage cannot be read
  kOccupied,       // the marriage already has a husband (or wife)
  kMarriagesFull,  // the spouse already has eight marriages
  kHasParents,     // the child already has a parent marriage
  kChildrenFull,   // the marriage already has twenty children
  kBothSpouses,    // the individual is already the marriage's other spouse
  kWrongSex,       // a female husband or a male wife
  kOwnChild,       // the individual would be a child of its own marriage
  kOwnAncestor,    // the individual would be its own ancestor
  kParentSpouse,   // the individual would be married to its own parent or child
};

enum class Parent { kFather, kMother };

// Makes rin the husband (father) or wife (mother) of marriage mrin and puts mrin into the
// individual's first free marriage slot. A husband must not be female nor a wife male; a blank
// sex is set from the role. No one becomes both spouses, a parent of itself or its own
// ancestor.
LinkResult link_parent(DataSet& data, int mrin, Parent parent, int rin);
// Puts rin into the first free child slot of marriage mrin and makes mrin its parent marriage;
// refused when rin is a spouse of mrin or an ancestor of one.
LinkResult link_child(DataSet& data, int mrin, int rin);

// Sets the husband (or wife) of marriage mrin to 0 and takes mrin out of that individual's
// marriage slots, closing the gap. An individual that cannot be read, or that does not hold
// mrin, is left as it is. Returns false (writing nothing) when there is no such spouse.
bool unlink_parent(DataSet& data, int mrin, Parent parent);
// Takes the child in slot (1-20) out of marriage mrin, closing the gap, and sets the child's
// parent marriage to 0 when it is mrin. Returns false (writing nothing) when the slot is empty.
bool unlink_child(DataSet& data, int mrin, int slot);

// The message box text of a refusal; "" for the results that are passed over in silence.
std::string link_message(LinkResult result);

}  // namespace kledg
