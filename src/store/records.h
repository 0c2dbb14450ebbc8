#pragma once
// The record types of the data files, the configuration, the printer definitions and the report
// files, with their byte codecs. Each type is a plain struct whose members are the fields;
// encode() gives exactly kLength bytes in the stored layout (text blank padded, SHORT 16-bit
// little-endian two's complement, BYTE unsigned) and decode() reads them back; encode(&buffer)
// writes the same bytes into a buffer that can serve many records.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/str.h"

namespace kledg {

// One field of a record, for dumping: text as raw code page 437 bytes without trailing blanks.
struct FieldValue {
  enum class Kind { kText, kNumber, kNumberList, kTextList };

  std::string name;  // the field's name without the file prefix: "NAME", "PAR_MRIN", "F1", ...
  Kind kind = Kind::kText;
  std::string text;                // kText
  int number = 0;                  // kNumber
  std::vector<int> numbers;        // kNumberList
  std::vector<std::string> texts;  // kTextList
};

// Individual; RIN = record number in individ.dat.
struct IND {
  static constexpr int kLength = 185;

  Str<32> NAME;  // surname "^" given names; "@^@" = deleted
  Str<1> SEX;
  Str<32> OCCUP;
  Str<1> FLAG1;
  Str<1> FLAG2;
  Str<1> FLAG3;
  Str<1> FLAG4;
  Str<11> BIRTHDATE;
  int16_t BIRTHDAY = 0;  // day-of-year value of BIRTHDATE
  int16_t BIRTHPLACE = 0;
  Str<11> CHRDATE;
  int16_t CHRPLACE = 0;
  Str<11> DEATHDATE;
  int16_t DEATHPLACE = 0;
  Str<11> BURDATE;
  int16_t BURPLACE = 0;
  Str<11> BAPDATE;
  Str<3> BAPTEMP;
  Str<11> ENDDATE;
  Str<3> ENDTEMP;
  Str<11> SEALDATE;
  Str<3> SEALTEMP;
  int16_t PAR_MRIN = 0;
  std::array<int16_t, 8> MRIN{};
  int16_t HISTORY = 0;  // first HIS line of the notes chain; 0 = no notes

  std::string encode() const;
  void encode(std::string* out) const;  // the same bytes into *out, reusing its storage
  // REQUIRES: bytes.size() == kLength.
  static IND decode(std::string_view bytes);
  std::vector<FieldValue> fields() const;
  bool operator==(const IND&) const = default;
};

// Marriage; MRIN = record number in marriage.dat.
struct MAR {
  static constexpr int kLength = 73;

  int16_t HUSBAND = 0;
  int16_t WIFE = 0;
  Str<11> MARDATE;
  int16_t ANNIV = 0;  // day-of-year value of MARDATE
  int16_t MARPLACE = 0;
  Str<11> SEALDATE;
  Str<3> SEALPLACE;  // temple code
  std::array<int16_t, 20> CHILD{};

  std::string encode() const;
  void encode(std::string* out) const;  // the same bytes into *out, reusing its storage
  // REQUIRES: bytes.size() == kLength.
  static MAR decode(std::string_view bytes);
  std::vector<FieldValue> fields() const;
  bool operator==(const MAR&) const = default;
};

// Place name; CHR(1) CHR(1) = freed record.
struct PLA {
  static constexpr int kLength = 32;

  Str<32> NAME;

  std::string encode() const;
  void encode(std::string* out) const;  // the same bytes into *out, reusing its storage
  // REQUIRES: bytes.size() == kLength.
  static PLA decode(std::string_view bytes);
  std::vector<FieldValue> fields() const;
  bool operator==(const PLA&) const = default;
};

// One line of an individual's notes.
struct HIS {
  static constexpr int kLength = 74;

  int16_t INDIV = 0;  // 0 = released line
  Str<70> NOTE;
  int16_t NEXTPTR = 0;  // 0 = last line

  std::string encode() const;
  void encode(std::string* out) const;  // the same bytes into *out, reusing its storage
  // REQUIRES: bytes.size() == kLength.
  static HIS decode(std::string_view bytes);
  std::vector<FieldValue> fields() const;
  bool operator==(const HIS&) const = default;
};

// Address book entry.
struct ADD {
  static constexpr int kLength = 174;

  int16_t RIN = 0;  // 0 = not linked to an individual
  Str<32> NAME;
  Str<40> ADD1;
  Str<40> ADD2;
  Str<40> ADD3;
  Str<20> PHONE;

  std::string encode() const;
  void encode(std::string* out) const;  // the same bytes into *out, reusing its storage
  // REQUIRES: bytes.size() == kLength.
  static ADD decode(std::string_view bytes);
  std::vector<FieldValue> fields() const;
  bool operator==(const ADD&) const = default;
};

// User (submitter) information; only record 1 is used.
struct USR {
  static constexpr int kLength = 204;

  Str<50> RTITLE;
  Str<32> UNAME;
  Str<32> UADD1;
  Str<32> UADD2;
  Str<14> PHONE;
  Str<32> USTAKE;
  Str<12> STAKENO;

  std::string encode() const;
  void encode(std::string* out) const;  // the same bytes into *out, reusing its storage
  // REQUIRES: bytes.size() == kLength.
  static USR decode(std::string_view bytes);
  std::vector<FieldValue> fields() const;
  bool operator==(const USR&) const = default;
};

// Time-line entry.
struct TL {
  static constexpr int kLength = 41;

  Str<38> NAME;
  uint8_t BIR = 0;  // positions of the marks on the scale; 0 = none
  uint8_t MAR = 0;
  uint8_t DTH = 0;

  std::string encode() const;
  void encode(std::string* out) const;  // the same bytes into *out, reusing its storage
  // REQUIRES: bytes.size() == kLength.
  static TL decode(std::string_view bytes);
  std::vector<FieldValue> fields() const;
  bool operator==(const TL&) const = default;
};

// Program configuration (record 1 of oft.cfg). The fields have no names, only numbers.
struct DR {
  static constexpr int kLength = 499;

  Str<30> F1;   // data directory
  Str<20> F2;   // selected printer name
  Str<12> F3;   // printer port
  Str<1> F4;    // pedigree line character
  Str<20> F5;   // printer country
  Str<40> F6;   // printer codes, converted: initialisation
  Str<40> F7;   // bold on
  Str<40> F8;   // bold off
  Str<40> F9;   // 16 cpi
  Str<40> F10;  // 10 cpi
  Str<40> F11;  // 6 lpi
  Str<40> F12;  // 8 lpi
  Str<4> F13;   // caption and description of user flag 1
  Str<30> F14;
  Str<4> F15;  // user flag 2
  Str<30> F16;
  Str<4> F17;  // user flag 3
  Str<30> F18;
  Str<4> F19;  // user flag 4
  Str<30> F20;

  std::string encode() const;
  void encode(std::string* out) const;  // the same bytes into *out, reusing its storage
  // REQUIRES: bytes.size() == kLength.
  static DR decode(std::string_view bytes);
  std::vector<FieldValue> fields() const;
  bool operator==(const DR&) const = default;
};

// Printer definition: a name and 15 control codes as typed.
struct PRT {
  static constexpr int kLength = 325;

  Str<25> NAME;
  std::array<Str<20>, 15> CODES;

  std::string encode() const;
  void encode(std::string* out) const;  // the same bytes into *out, reusing its storage
  // REQUIRES: bytes.size() == kLength.
  static PRT decode(std::string_view bytes);
  std::vector<FieldValue> fields() const;
  bool operator==(const PRT&) const = default;
};

// One line of a report file.
struct RPT {
  static constexpr int kLength = 140;

  Str<140> LINE;

  std::string encode() const;
  void encode(std::string* out) const;  // the same bytes into *out, reusing its storage
  // REQUIRES: bytes.size() == kLength.
  static RPT decode(std::string_view bytes);
  std::vector<FieldValue> fields() const;
  bool operator==(const RPT&) const = default;
};

// Key ids: the index of each key among its table's keys (tables.h builds them in this order).
inline constexpr int NAME_KEY = 0;
inline constexpr int BDAY_KEY = 1;
inline constexpr int ANN_KEY = 0;
inline constexpr int PLACE_KEY = 0;
inline constexpr int ANAMEKEY = 0;
inline constexpr int PRINTER_KEY = 0;

// Key values of the records.
std::string ind_name_key(const IND& r);
std::string ind_bday_key(const IND& r);
std::string mar_ann_key(const MAR& r);
std::string pla_name_key(const PLA& r);
std::string add_name_key(const ADD& r);
std::string prt_name_key(const PRT& r);

// File names: the data files go in the data directory, the other two in the current directory.
inline constexpr const char* kIndFile = "individ.dat";
inline constexpr const char* kMarFile = "marriage.dat";
inline constexpr const char* kPlaFile = "place.dat";
inline constexpr const char* kHisFile = "history.dat";
inline constexpr const char* kAddFile = "address.dat";
inline constexpr const char* kUsrFile = "userid.dat";
inline constexpr const char* kTlFile = "timeline.dat";
inline constexpr const char* kConfigFile = "oft.cfg";
inline constexpr const char* kPrintersFile = "PRINTERS.DAT";

}  // namespace kledg
