/*
 * Builds a synthetic GEDCOM text in memory, one CRLF-ended line at a time, and can save it to
 * disk. The header comes first, then the individuals, the families and the trailer. Both sides of
 * a family link come from the same arithmetic on the index, so no table of links is kept. One
 * random generator passes by reference through the record writers, so adding, removing or
 * reordering a draw changes the random content that follows.
 */
#include "gedcom_generate.h"

#include <cstdio>

#include "store/file_system.h"

namespace kledg::bench {

namespace {

// A small linear congruential generator: the same sequence on every machine.
class Random {
 public:
  explicit Random(uint32_t seed) : state_(seed) {}
  // Unsigned arithmetic wraps at 2^32, which serves as the modulus. The low bits of such a
  // generator repeat in short cycles (the lowest just alternates, as multiplier and increment are
  // odd), so eight are shifted out, leaving 24.
  uint32_t next() {
    state_ = state_ * 1664525u + 1013904223u;
    return state_ >> 8;
  }
  // Gives 0 to n - 1. n must be positive: zero would divide by zero, and a negative n would become
  // a huge unsigned divisor.
  int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }

 private:
  uint32_t state_;
};

// UTF-8 text, with letters code page 437 has and some it lacks. A literal split in two ends a
// hexadecimal escape before a letter that would continue it ("Schr\xC3\xB6" "der"); clang takes
// such a split in a list of names for a missing comma.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wstring-concatenation"
#endif
const char* const kSurnames[] = {"Smith",
                                 "Jones",
                                 "Brown",
                                 "Taylor",
                                 "Wilson",
                                 "M\xC3\xBCller",
                                 "Dupont",
                                 "Garc\xC3\xAD"
                                 "a",
                                 "Nowak",
                                 "Kowalski",
                                 "W\xC5\x82odarczyk",
                                 "Andersson",
                                 "\xC3\x98stergaard",
                                 "Ngu\xE1\xBB\x85n",
                                 "O\xE2\x80\x99"
                                 "Brien",
                                 "Van Buren",
                                 "De la Cruz",
                                 "Fran\xC3\xA7ois",
                                 "Schr\xC3\xB6"
                                 "der",
                                 "Horv\xC3\xA1th"};
const char* const kMaleNames[] = {"John",   "William", "Jos\xC3\xA9",  "Ji\xC5\x99\xC3\xAD",
                                  "Thomas", "Henri",   "Karl",         "Bj\xC3\xB6rn",
                                  "Samuel", "Edward",  "\xC3\x89mile", "Robert"};
const char* const kFemaleNames[] = {"Mary",
                                    "Elizabeth",
                                    "Ren\xC3\xA9"
                                    "e",
                                    "Ann",
                                    "Jane",
                                    "Margaret",
                                    "Zo\xC3\xAB",
                                    "Ma\xC5\x82gorzata",
                                    "Alice",
                                    "Ellen",
                                    "Hannah",
                                    "Agnieszka"};
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
const char* const kTowns[] = {"Leeds", "Z\xC3\xBCrich", "Krak\xC3\xB3w", "S\xC3\xA3o Paulo",
                              "York",  "Malm\xC3\xB6",  "Bergen",        "Brno",
                              "Lyon",  "Sevilla",       "Cork",          "Gda\xC5\x84sk"};
const char* const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                               "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
const char* const kWords[] = {
    "the",     "family", "moved",  "to",       "a",      "farm",
    "near",    "river",  "where",  "they",     "worked", "several",
    "years",   "before", "church", "records",  "show",   "\xC3\xA9migr\xC3\xA9",
    "baptism", "and",    "later",  "inherited"};

template <class T, size_t N>
const T& pick(Random& r, const T (&list)[N]) {
  return list[r.below(static_cast<int>(N))];
}

void line(std::string* out, const std::string& text) {
  *out += text;
  *out += "\r\n";
}

std::string date(Random& r, int from_year, int span) {
  // The day stays within 1 to 28, so it exists in every month, February included. The year ends at
  // from_year + span - 1: 1750 and 200 give 1750 to 1949.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d %s %04d", 1 + r.below(28), pick(r, kMonths),
                from_year + r.below(span));
  return buf;
}

std::string place(Random& r, int places) {
  int n = r.below(places);
  // 12 is the length of kTowns and must change with it. The whole n goes into the district, so
  // different n never give the same place: 1999 picks index 7, "Brno, District 1999".
  return std::string(kTowns[n % 12]) + ", District " + std::to_string(n);
}

std::string words(Random& r, int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += std::string(i ? " " : "") + pick(r, kWords);
  return s;
}

std::string xref(char kind, int n) {
  return "@" + std::string(1, kind) + std::to_string(n) + "@";
}

// Individuals come in threes: husband and wife of family k, and their child.
int family_as_spouse(int i, const GedcomSize& size) {
  // Individual 7 gives k = 2 and remainder 1, the wife of family 2; individual 8 is that family's
  // child. People past the last family get -1 and no link line.
  int k = i / 3;
  return (i % 3 != 2 && k < size.families) ? k : -1;
}
int family_as_child(int i, const GedcomSize& size) {
  int k = i / 3;
  return (i % 3 == 2 && k < size.families) ? k : -1;
}

void individual(std::string* out, Random& r, int i, const GedcomSize& size) {
  const bool male = i % 3 == 0;
  line(out, "0 " + xref('I', i) + " INDI");
  line(out, "1 NAME " + std::string(male ? pick(r, kMaleNames) : pick(r, kFemaleNames)) + " /" +
                pick(r, kSurnames) + "/");
  line(out, "2 GIVN x");
  line(out, std::string("1 SEX ") + (male ? "M" : "F"));
  line(out, "1 BIRT");
  line(out, "2 DATE " + date(r, 1750, 200));
  line(out, "2 PLAC " + place(r, size.places));
  line(out, "2 SOUR @S1@");
  line(out, "3 PAGE Register " + std::to_string(r.below(500)));
  if (i % 3 == 1) {
    line(out, "1 DEAT");
    line(out, "2 DATE " + date(r, 1800, 200));
    line(out, "2 PLAC " + place(r, size.places));
  }
  if (i % 5 == 0) line(out, "1 OCCU Farmer");
  // Individual 0 matches whatever the interval is. The interval is a divisor, so it must not be
  // zero; the same holds for address_every below.
  if (i % size.notes_every == 0) {
    line(out, "1 NOTE " + words(r, 9));
    // CONC joins its value to the line before with no separator, so the second space is part of
    // the text and keeps two words from running together. CONT starts a new line of the note.
    line(out, "2 CONC  " + words(r, 6));
    line(out, "2 CONT " + words(r, 12));
    line(out, "2 CONT " + words(r, 5));
    line(out, "2 CONT " + words(r, 3 + r.below(8)));
  }
  if (i % size.address_every == 0) {
    line(out, "1 ADDR " + std::to_string(1 + r.below(200)) + " High Street");
    line(out, "2 CONT " + std::string(pick(r, kTowns)));
    line(out, "1 PHON 0113 " + std::to_string(100000 + r.below(900000)));
  }
  line(out, "1 _UID " + std::to_string(1000000 + i));
  int spouse = family_as_spouse(i, size);
  if (spouse >= 0) line(out, "1 FAMS " + xref('F', spouse));
  int child = family_as_child(i, size);
  if (child >= 0) line(out, "1 FAMC " + xref('F', child));
}

// Mirrors the FAMS and FAMC links that individual() writes. Husband and wife are written
// unconditionally, so the caller must keep 3 * k + 1 below size.individuals; families =
// individuals / 3 does.
void family(std::string* out, Random& r, int k, const GedcomSize& size) {
  line(out, "0 " + xref('F', k) + " FAM");
  line(out, "1 HUSB " + xref('I', 3 * k));
  line(out, "1 WIFE " + xref('I', 3 * k + 1));
  if (3 * k + 2 < size.individuals) line(out, "1 CHIL " + xref('I', 3 * k + 2));
  line(out, "1 MARR");
  line(out, "2 DATE " + date(r, 1780, 180));
  line(out, "2 PLAC " + place(r, size.places));
}

}  // namespace

std::string generate_gedcom(const GedcomSize& size) {
  Random r(20240601);
  std::string out;
  // An estimate of the bytes per individual that spares repeated regrowth; the string still grows
  // if it falls short. The cast makes the product a size_t rather than an int.
  out.reserve(static_cast<size_t>(size.individuals) * 320);
  // S1 is the source that each birth cites, so its record must stay here.
  for (const char* l : {"0 HEAD", "1 SOUR BENCH", "2 VERS 1.0", "1 GEDC", "2 VERS 5.5",
                        "2 FORM LINEAGE-LINKED", "1 CHAR UTF-8", "1 SUBM @U1@", "0 @U1@ SUBM",
                        "1 NAME Bench Mark", "0 @S1@ SOUR", "1 TITL Parish registers"}) {
    line(&out, l);
  }
  for (int i = 0; i < size.individuals; ++i) individual(&out, r, i, size);
  for (int k = 0; k < size.families; ++k) family(&out, r, k, size);
  line(&out, "0 TRLR");
  return out;
}

Status write_gedcom(const std::string& path, const GedcomSize& size) {
  RealFileSystem fs;
  return fs.write_file(path, generate_gedcom(size));
}

}  // namespace kledg::bench
