#pragma once
// Texts and record reads the charts share: names with RINs, the live individuals a chart may
// show, christening and burial standing in for birth and death, and the notes chain.

#include <string>
#include <vector>

#include "core/app.h"
#include "store/records.h"
#include "store/roles.h"

namespace kledg {

// A number in at least four digits with leading zeros: 23 gives "0023", 12345 "12345".
std::string four_digits(int n);

// The name as reports print it, "-" and the RIN in four digits: "Mary JONES-0024".
std::string name_with_rin(const IND& ind, int rin);

// Reads a live individual: a record of the file that is not deleted. False for RIN 0, a RIN
// beyond the file and a deleted record, leaving *ind as it was.
bool read_live(App& app, int rin, IND* ind);

// The RIN when it names a live individual, else 0: charts draw nobody for the others.
int live_rin(App& app, int rin);

// The christening stands in for the birth when the birth date is blank and the christening
// date is not; the burial for the death likewise.
bool christening_stands_in(const IND& ind);
bool burial_stands_in(const IND& ind);

// The lines of the individual's notes chain as stored (70 characters each, blank lines kept):
// at most ten, from IND::HISTORY along HIS::NEXTPTR to 0 or to a line that cannot be read.
std::vector<std::string> note_chain(App& app, const IND& ind);

// The individual's own marriages: IND::MRIN entries up to the first 0.
std::vector<int> marriages_of(const IND& ind);

}  // namespace kledg
