/*
 * Converts each record type between its struct and a fixed run of kLength bytes, and lists its
 * fields for dumping. encode(out) blanks the buffer and writes each field at a fixed offset;
 * decode() reads the same offsets back, so the two must change together, along with kLength. The
 * fields follow one another without gaps, and fields() lists them in stored order. The bytes carry
 * no mark of their type, so the caller must pick the matching decode(). The functions at the end
 * build index keys, each from a single field.
 */
#include "store/records.h"

#include <cassert>
#include <cstring>

#include "store/key_index.h"

namespace kledg {

namespace {

// Little-endian field codecs over a record's bytes; `at` is the field's byte offset.
void put_short(char* b, int at, int16_t v) {
  // Going through unsigned keeps sign bits out of the shift: -2 becomes 0xFFFE and is stored as FE
  // FF.
  uint16_t u = static_cast<uint16_t>(v);
  b[at] = static_cast<char>(u & 0xFF);
  b[at + 1] = static_cast<char>(u >> 8);
}
int16_t get_short(std::string_view b, int at) {
  // Each byte passes through uint8_t because char may be signed: a low byte of FE would otherwise
  // widen to a negative int and swamp the high byte in the OR. FE FF gives 65534 here, which the
  // last cast turns into -2.
  uint16_t u =
      static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | (static_cast<uint8_t>(b[at + 1]) << 8));
  return static_cast<int16_t>(u);
}
void put_byte(char* b, int at, uint8_t v) {
  // The cast keeps all eight bits, so 200 is stored as C8 and get_byte() gives 200 back even where
  // char is signed.
  b[at] = static_cast<char>(v);
}
uint8_t get_byte(std::string_view b, int at) {
  return static_cast<uint8_t>(b[at]);
}
// Copies by width, not up to a terminator, since text may hold zero bytes: FIXCTRL turns "<>" into
// code 0. The width comes from the field's type, so widening a Str in the header makes this run
// into the next field unless the later offsets move too.
template <int N>
void put_text(char* b, int at, const Str<N>& s) {
  std::memcpy(b + at, s.data(), N);
}
// N is deduced from the target field, so a read takes the same width that put_text() wrote for it.
template <int N>
void get_text(std::string_view b, int at, Str<N>& s) {
  s.assign(b.substr(at, N));
}

// A record's bytes start blank; numbers are written over the blanks. The buffer keeps its
// storage, so encoding many records into one buffer allocates once.
char* blank_bytes(std::string* out, int length) {
  // resize() leaves the bytes of the former record in place, so the blanking must cover the whole
  // length. The pointer returned is good only until the string is resized again.
  out->resize(length);
  std::memset(out->data(), ' ', length);
  return out->data();
}

// Sets only the kind and the value member that goes with it. The others keep their defaults, so
// whoever reads a FieldValue must look at kind first.
template <int N>
FieldValue text_field(const char* name, const Str<N>& s) {
  FieldValue f;
  f.name = name;
  f.kind = FieldValue::Kind::kText;
  f.text = s.clip();
  return f;
}
// Takes an int so that signed 16-bit fields and unsigned byte fields both fit without loss: -2
// stays -2 and 255 stays 255.
FieldValue number_field(const char* name, int v) {
  FieldValue f;
  f.name = name;
  f.kind = FieldValue::Kind::kNumber;
  f.number = v;
  return f;
}
// Zeros are kept, so position i in the list is element i of the array.
template <size_t K>
FieldValue number_list(const char* name, const std::array<int16_t, K>& values) {
  FieldValue f;
  f.name = name;
  f.kind = FieldValue::Kind::kNumberList;
  f.numbers.assign(values.begin(), values.end());
  return f;
}
// Blank entries are kept too, so a text's position in the list still tells which array element it
// came from.
template <int N, size_t K>
FieldValue text_list(const char* name, const std::array<Str<N>, K>& values) {
  FieldValue f;
  f.name = name;
  f.kind = FieldValue::Kind::kTextList;
  for (const Str<N>& s : values) f.texts.push_back(s.clip());
  return f;
}

}  // namespace

// IND -----------------------------------------------------------------------------------------

std::string IND::encode() const {
  // Uses a new string for each call; a loop over many records does better with the overload below
  // and one buffer kept between calls.
  std::string b;
  encode(&b);
  return b;
}

// Some numbers start at odd offsets, such as CHRPLACE at 95, which is no trouble because
// put_short() stores byte by byte. HISTORY takes bytes 183 and 184, which ends the record at 185.
void IND::encode(std::string* out) const {
  char* b = blank_bytes(out, kLength);
  put_text(b, 0, NAME);
  put_text(b, 32, SEX);
  put_text(b, 33, OCCUP);
  put_text(b, 65, FLAG1);
  put_text(b, 66, FLAG2);
  put_text(b, 67, FLAG3);
  put_text(b, 68, FLAG4);
  put_text(b, 69, BIRTHDATE);
  put_short(b, 80, BIRTHDAY);
  put_short(b, 82, BIRTHPLACE);
  put_text(b, 84, CHRDATE);
  put_short(b, 95, CHRPLACE);
  put_text(b, 97, DEATHDATE);
  put_short(b, 108, DEATHPLACE);
  put_text(b, 110, BURDATE);
  put_short(b, 121, BURPLACE);
  put_text(b, 123, BAPDATE);
  put_text(b, 134, BAPTEMP);
  put_text(b, 137, ENDDATE);
  put_text(b, 148, ENDTEMP);
  put_text(b, 151, SEALDATE);
  put_text(b, 162, SEALTEMP);
  put_short(b, 165, PAR_MRIN);
  // MRIN[7] lands on 167 + 14 = 181 and takes two bytes, so the array ends just before HISTORY at
  // 183.
  for (int i = 0; i < 8; ++i) put_short(b, 167 + 2 * i, MRIN[i]);
  put_short(b, 183, HISTORY);
}

IND IND::decode(std::string_view b) {
  // The bytes must come without the status byte that precedes a record in its file, as
  // RecordFile::bytes() returns them; with it, every field would be read one byte off.
  assert(b.size() == static_cast<size_t>(kLength));
  IND r;
  get_text(b, 0, r.NAME);
  get_text(b, 32, r.SEX);
  get_text(b, 33, r.OCCUP);
  get_text(b, 65, r.FLAG1);
  get_text(b, 66, r.FLAG2);
  get_text(b, 67, r.FLAG3);
  get_text(b, 68, r.FLAG4);
  get_text(b, 69, r.BIRTHDATE);
  r.BIRTHDAY = get_short(b, 80);
  r.BIRTHPLACE = get_short(b, 82);
  get_text(b, 84, r.CHRDATE);
  r.CHRPLACE = get_short(b, 95);
  get_text(b, 97, r.DEATHDATE);
  r.DEATHPLACE = get_short(b, 108);
  get_text(b, 110, r.BURDATE);
  r.BURPLACE = get_short(b, 121);
  get_text(b, 123, r.BAPDATE);
  get_text(b, 134, r.BAPTEMP);
  get_text(b, 137, r.ENDDATE);
  get_text(b, 148, r.ENDTEMP);
  get_text(b, 151, r.SEALDATE);
  get_text(b, 162, r.SEALTEMP);
  r.PAR_MRIN = get_short(b, 165);
  // Every slot is read, zeros included, so a number keeps its position in the array through
  // decode() and encode().
  for (int i = 0; i < 8; ++i) r.MRIN[i] = get_short(b, 167 + 2 * i);
  r.HISTORY = get_short(b, 183);
  return r;
}

std::vector<FieldValue> IND::fields() const {
  return {text_field("NAME", NAME),           text_field("SEX", SEX),
          text_field("OCCUP", OCCUP),         text_field("FLAG1", FLAG1),
          text_field("FLAG2", FLAG2),         text_field("FLAG3", FLAG3),
          text_field("FLAG4", FLAG4),         text_field("BIRTHDATE", BIRTHDATE),
          number_field("BIRTHDAY", BIRTHDAY), number_field("BIRTHPLACE", BIRTHPLACE),
          text_field("CHRDATE", CHRDATE),     number_field("CHRPLACE", CHRPLACE),
          text_field("DEATHDATE", DEATHDATE), number_field("DEATHPLACE", DEATHPLACE),
          text_field("BURDATE", BURDATE),     number_field("BURPLACE", BURPLACE),
          text_field("BAPDATE", BAPDATE),     text_field("BAPTEMP", BAPTEMP),
          text_field("ENDDATE", ENDDATE),     text_field("ENDTEMP", ENDTEMP),
          text_field("SEALDATE", SEALDATE),   text_field("SEALTEMP", SEALTEMP),
          number_field("PAR_MRIN", PAR_MRIN), number_list("MRIN", MRIN),
          number_field("HISTORY", HISTORY)};
}

// MAR -----------------------------------------------------------------------------------------

std::string MAR::encode() const {
  std::string b;
  encode(&b);
  return b;
}

// The 11-byte date at 4 pushes ANNIV to 15 and the numbers after it to odd offsets. ANNIV is
// stored as it stands and is not worked out from MARDATE here.
void MAR::encode(std::string* out) const {
  char* b = blank_bytes(out, kLength);
  put_short(b, 0, HUSBAND);
  put_short(b, 2, WIFE);
  put_text(b, 4, MARDATE);
  put_short(b, 15, ANNIV);
  put_short(b, 17, MARPLACE);
  put_text(b, 19, SEALDATE);
  put_text(b, 30, SEALPLACE);
  // CHILD[19] starts at 33 + 38 = 71 and ends the record at 73. A longer array needs a larger
  // kLength and new loop bounds here and in decode().
  for (int i = 0; i < 20; ++i) put_short(b, 33 + 2 * i, CHILD[i]);
}

MAR MAR::decode(std::string_view b) {
  assert(b.size() == static_cast<size_t>(kLength));
  MAR r;
  r.HUSBAND = get_short(b, 0);
  r.WIFE = get_short(b, 2);
  get_text(b, 4, r.MARDATE);
  r.ANNIV = get_short(b, 15);
  r.MARPLACE = get_short(b, 17);
  get_text(b, 19, r.SEALDATE);
  get_text(b, 30, r.SEALPLACE);
  for (int i = 0; i < 20; ++i) r.CHILD[i] = get_short(b, 33 + 2 * i);
  return r;
}

std::vector<FieldValue> MAR::fields() const {
  return {number_field("HUSBAND", HUSBAND),   number_field("WIFE", WIFE),
          text_field("MARDATE", MARDATE),     number_field("ANNIV", ANNIV),
          number_field("MARPLACE", MARPLACE), text_field("SEALDATE", SEALDATE),
          text_field("SEALPLACE", SEALPLACE), number_list("CHILD", CHILD)};
}

// PLA -----------------------------------------------------------------------------------------

std::string PLA::encode() const {
  std::string b;
  encode(&b);
  return b;
}

void PLA::encode(std::string* out) const {
  char* b = blank_bytes(out, kLength);
  // A freed record gets no special treatment: its marker is part of NAME and is written like any
  // other name.
  put_text(b, 0, NAME);
}

PLA PLA::decode(std::string_view b) {
  assert(b.size() == static_cast<size_t>(kLength));
  PLA r;
  get_text(b, 0, r.NAME);
  return r;
}

std::vector<FieldValue> PLA::fields() const {
  return {text_field("NAME", NAME)};
}

// HIS -----------------------------------------------------------------------------------------

std::string HIS::encode() const {
  std::string b;
  encode(&b);
  return b;
}

// Only the number of the next line is stored, so following or mending a chain of notes is up to
// the caller. The 70-byte note starts at 2, which puts NEXTPTR at 72.
void HIS::encode(std::string* out) const {
  char* b = blank_bytes(out, kLength);
  put_short(b, 0, INDIV);
  put_text(b, 2, NOTE);
  put_short(b, 72, NEXTPTR);
}

HIS HIS::decode(std::string_view b) {
  assert(b.size() == static_cast<size_t>(kLength));
  HIS r;
  r.INDIV = get_short(b, 0);
  get_text(b, 2, r.NOTE);
  r.NEXTPTR = get_short(b, 72);
  return r;
}

std::vector<FieldValue> HIS::fields() const {
  return {number_field("INDIV", INDIV), text_field("NOTE", NOTE), number_field("NEXTPTR", NEXTPTR)};
}

// ADD -----------------------------------------------------------------------------------------

std::string ADD::encode() const {
  std::string b;
  encode(&b);
  return b;
}

// The link comes first and the text fields follow. The three 40-byte address lines start at 34, 74
// and 114, and the 20-byte phone at 154 ends the record at 174.
void ADD::encode(std::string* out) const {
  char* b = blank_bytes(out, kLength);
  put_short(b, 0, RIN);
  put_text(b, 2, NAME);
  put_text(b, 34, ADD1);
  put_text(b, 74, ADD2);
  put_text(b, 114, ADD3);
  put_text(b, 154, PHONE);
}

ADD ADD::decode(std::string_view b) {
  assert(b.size() == static_cast<size_t>(kLength));
  ADD r;
  r.RIN = get_short(b, 0);
  get_text(b, 2, r.NAME);
  get_text(b, 34, r.ADD1);
  get_text(b, 74, r.ADD2);
  get_text(b, 114, r.ADD3);
  get_text(b, 154, r.PHONE);
  return r;
}

std::vector<FieldValue> ADD::fields() const {
  return {number_field("RIN", RIN), text_field("NAME", NAME), text_field("ADD1", ADD1),
          text_field("ADD2", ADD2), text_field("ADD3", ADD3), text_field("PHONE", PHONE)};
}

// USR -----------------------------------------------------------------------------------------

std::string USR::encode() const {
  std::string b;
  encode(&b);
  return b;
}

// PHONE is 14 bytes here but 20 in ADD, so the two fields are not interchangeable: USTAKE begins
// at 146 + 14 = 160.
void USR::encode(std::string* out) const {
  char* b = blank_bytes(out, kLength);
  put_text(b, 0, RTITLE);
  put_text(b, 50, UNAME);
  put_text(b, 82, UADD1);
  put_text(b, 114, UADD2);
  put_text(b, 146, PHONE);
  put_text(b, 160, USTAKE);
  put_text(b, 192, STAKENO);
}

USR USR::decode(std::string_view b) {
  assert(b.size() == static_cast<size_t>(kLength));
  USR r;
  get_text(b, 0, r.RTITLE);
  get_text(b, 50, r.UNAME);
  get_text(b, 82, r.UADD1);
  get_text(b, 114, r.UADD2);
  get_text(b, 146, r.PHONE);
  get_text(b, 160, r.USTAKE);
  get_text(b, 192, r.STAKENO);
  return r;
}

std::vector<FieldValue> USR::fields() const {
  return {text_field("RTITLE", RTITLE),  text_field("UNAME", UNAME), text_field("UADD1", UADD1),
          text_field("UADD2", UADD2),    text_field("PHONE", PHONE), text_field("USTAKE", USTAKE),
          text_field("STAKENO", STAKENO)};
}

// TL ------------------------------------------------------------------------------------------

std::string TL::encode() const {
  std::string b;
  encode(&b);
  return b;
}

void TL::encode(std::string* out) const {
  char* b = blank_bytes(out, kLength);
  put_text(b, 0, NAME);
  put_byte(b, 38, BIR);
  // MAR is the byte member of this struct here, which hides the record type of the same name.
  put_byte(b, 39, MAR);
  put_byte(b, 40, DTH);
}

TL TL::decode(std::string_view b) {
  assert(b.size() == static_cast<size_t>(kLength));
  TL r;
  get_text(b, 0, r.NAME);
  // Read as unsigned, so a mark position above 127 does not turn negative.
  r.BIR = get_byte(b, 38);
  r.MAR = get_byte(b, 39);
  r.DTH = get_byte(b, 40);
  return r;
}

std::vector<FieldValue> TL::fields() const {
  return {text_field("NAME", NAME), number_field("BIR", BIR), number_field("MAR", MAR),
          number_field("DTH", DTH)};
}

// DR ------------------------------------------------------------------------------------------

std::string DR::encode() const {
  std::string b;
  encode(&b);
  return b;
}

// The offsets are running sums of the widths in the header: the seven 40-byte fields F6 to F12
// start at 83 and end at 363, and then four pairs of 4 and 30 bytes fill the rest up to 499.
// Changing one width moves every field after it.
void DR::encode(std::string* out) const {
  char* b = blank_bytes(out, kLength);
  put_text(b, 0, F1);
  put_text(b, 30, F2);
  put_text(b, 50, F3);
  put_text(b, 62, F4);
  put_text(b, 63, F5);
  put_text(b, 83, F6);
  put_text(b, 123, F7);
  put_text(b, 163, F8);
  put_text(b, 203, F9);
  put_text(b, 243, F10);
  put_text(b, 283, F11);
  put_text(b, 323, F12);
  put_text(b, 363, F13);
  put_text(b, 367, F14);
  put_text(b, 397, F15);
  put_text(b, 401, F16);
  put_text(b, 431, F17);
  put_text(b, 435, F18);
  put_text(b, 465, F19);
  put_text(b, 469, F20);
}

DR DR::decode(std::string_view b) {
  assert(b.size() == static_cast<size_t>(kLength));
  DR r;
  get_text(b, 0, r.F1);
  get_text(b, 30, r.F2);
  get_text(b, 50, r.F3);
  get_text(b, 62, r.F4);
  get_text(b, 63, r.F5);
  get_text(b, 83, r.F6);
  get_text(b, 123, r.F7);
  get_text(b, 163, r.F8);
  get_text(b, 203, r.F9);
  get_text(b, 243, r.F10);
  get_text(b, 283, r.F11);
  get_text(b, 323, r.F12);
  get_text(b, 363, r.F13);
  get_text(b, 367, r.F14);
  get_text(b, 397, r.F15);
  get_text(b, 401, r.F16);
  get_text(b, 431, r.F17);
  get_text(b, 435, r.F18);
  get_text(b, 465, r.F19);
  get_text(b, 469, r.F20);
  return r;
}

std::vector<FieldValue> DR::fields() const {
  return {text_field("F1", F1),   text_field("F2", F2),   text_field("F3", F3),
          text_field("F4", F4),   text_field("F5", F5),   text_field("F6", F6),
          text_field("F7", F7),   text_field("F8", F8),   text_field("F9", F9),
          text_field("F10", F10), text_field("F11", F11), text_field("F12", F12),
          text_field("F13", F13), text_field("F14", F14), text_field("F15", F15),
          text_field("F16", F16), text_field("F17", F17), text_field("F18", F18),
          text_field("F19", F19), text_field("F20", F20)};
}

// PRT -----------------------------------------------------------------------------------------

std::string PRT::encode() const {
  std::string b;
  encode(&b);
  return b;
}

void PRT::encode(std::string* out) const {
  char* b = blank_bytes(out, kLength);
  put_text(b, 0, NAME);
  // Codes are stored as typed, without passing through FIXCTRL. CODES[14] starts at 25 + 280 = 305
  // and ends the record at 325.
  for (int i = 0; i < 15; ++i) put_text(b, 25 + 20 * i, CODES[i]);
}

PRT PRT::decode(std::string_view b) {
  assert(b.size() == static_cast<size_t>(kLength));
  PRT r;
  get_text(b, 0, r.NAME);
  // The stride of 20 must match the width of a CODES element, here and in encode(); otherwise
  // neighbouring codes would overlap or leave gaps.
  for (int i = 0; i < 15; ++i) get_text(b, 25 + 20 * i, r.CODES[i]);
  return r;
}

std::vector<FieldValue> PRT::fields() const {
  return {text_field("NAME", NAME), text_list("CODES", CODES)};
}

// RPT -----------------------------------------------------------------------------------------

std::string RPT::encode() const {
  std::string b;
  encode(&b);
  return b;
}

void RPT::encode(std::string* out) const {
  char* b = blank_bytes(out, kLength);
  // The line takes up the whole record, so its width and kLength must stay equal.
  put_text(b, 0, LINE);
}

RPT RPT::decode(std::string_view b) {
  assert(b.size() == static_cast<size_t>(kLength));
  RPT r;
  get_text(b, 0, r.LINE);
  return r;
}

std::vector<FieldValue> RPT::fields() const {
  return {text_field("LINE", LINE)};
}

// Keys ----------------------------------------------------------------------------------------

std::string ind_name_key(const IND& r) {
  // Uses the name as stored, with the surname first, so an index entry made from it goes out of
  // date when NAME changes.
  return text_key(r.NAME.view());
}
std::string ind_bday_key(const IND& r) {
  // Built from the stored number, not from BIRTHDATE: a caller that changes the date must set
  // BIRTHDAY as well for the key to follow.
  return number_key(r.BIRTHDAY);
}
std::string mar_ann_key(const MAR& r) {
  // As with birthdays, the key follows ANNIV and not the text in MARDATE. Its id, ANN_KEY, is 0
  // like NAME_KEY, because ids count within one table.
  return number_key(r.ANNIV);
}
std::string pla_name_key(const PLA& r) {
  return text_key(r.NAME.view());
}
std::string add_name_key(const ADD& r) {
  // Built from the entry's own NAME; the individual that RIN may link to is not looked up, so a
  // change of name there does not alter this key.
  return text_key(r.NAME.view());
}
std::string prt_name_key(const PRT& r) {
  return text_key(r.NAME.view());
}

}  // namespace kledg
