/*
 * Warns of control bytes in the text fields of seven tables. For each table scan_file reads the
 * records in number order, makes a FieldScan labelled with the record's kind and number, and
 * passes both to the scan function for that type. That function names the fields to look at, and
 * FieldScan adds a warning to the shared list for each one that holds such a byte. The records
 * themselves are not changed.
 */
#include "store/check_text.h"

#include <cstdio>

#include "store/text.h"

namespace kledg {

namespace {

using Lines = std::vector<std::string>;

// One pass over the text fields of a record, listing each that holds a control byte.
class FieldScan {
 public:
  FieldScan(std::string record, Lines* out) : record_(std::move(record)), out_(out) {}

  // Stops at the first control byte, so a field gives one warning however many it holds. A
  // template because the text fields differ in width.
  template <int N>
  void field(const char* name, const Str<N>* s) {
    const std::string_view v = s->view();
    size_t at = 0;
    while (at < v.size() && !is_control_byte(v[at])) ++at;
    if (at == v.size()) return;
    char code[8];
    // The cast keeps a byte above 0x7F from being widened as a negative number where char is
    // signed, which would print more than two digits. "0x1B" and its end mark fit easily in the
    // eight bytes.
    std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned char>(v[at]));
    out_->push_back("warning: " + record_ + ": " + name + " holds a control byte (" + code +
                    " at character " + std::to_string(at + 1) + "), which report files put as \"" +
                    std::string(1, kControlStandIn) + "\"");
  }

 private:
  std::string record_;
  // Not owned; the caller's list must outlive the scan.
  Lines* out_;
};

// Fields are listed by hand, here and in the functions below, so a text field added to a record is
// not scanned until it gets a line of its own.
void scan_individual(FieldScan& f, const IND* r) {
  f.field("NAME", &r->NAME);
  f.field("SEX", &r->SEX);
  f.field("OCCUP", &r->OCCUP);
  f.field("FLAG1", &r->FLAG1);
  f.field("FLAG2", &r->FLAG2);
  f.field("FLAG3", &r->FLAG3);
  f.field("FLAG4", &r->FLAG4);
  f.field("BIRTHDATE", &r->BIRTHDATE);
  f.field("CHRDATE", &r->CHRDATE);
  f.field("DEATHDATE", &r->DEATHDATE);
  f.field("BURDATE", &r->BURDATE);
  f.field("BAPDATE", &r->BAPDATE);
  f.field("BAPTEMP", &r->BAPTEMP);
  f.field("ENDDATE", &r->ENDDATE);
  f.field("ENDTEMP", &r->ENDTEMP);
  f.field("SEALDATE", &r->SEALDATE);
  f.field("SEALTEMP", &r->SEALTEMP);
}

void scan_marriage(FieldScan& f, const MAR* r) {
  f.field("MARDATE", &r->MARDATE);
  f.field("SEALDATE", &r->SEALDATE);
  f.field("SEALPLACE", &r->SEALPLACE);
}

void scan_place(FieldScan& f, const PLA* r) {
  if (is_freed_place(*r)) return;  // its name is the mark of a freed record
  f.field("NAME", &r->NAME);
}

void scan_note(FieldScan& f, const HIS* r) {
  f.field("NOTE", &r->NOTE);
}

void scan_address(FieldScan& f, const ADD* r) {
  f.field("NAME", &r->NAME);
  f.field("ADD1", &r->ADD1);
  f.field("ADD2", &r->ADD2);
  f.field("ADD3", &r->ADD3);
  f.field("PHONE", &r->PHONE);
}

void scan_user(FieldScan& f, const USR* r) {
  f.field("RTITLE", &r->RTITLE);
  f.field("UNAME", &r->UNAME);
  f.field("UADD1", &r->UADD1);
  f.field("UADD2", &r->UADD2);
  f.field("PHONE", &r->PHONE);
  f.field("USTAKE", &r->USTAKE);
  f.field("STAKENO", &r->STAKENO);
}

void scan_event(FieldScan& f, const TL* r) {
  f.field("NAME", &r->NAME);
}

// The scan function's parameter must match the table's record type, so a mismatched pair does not
// compile. Records that get cannot read are passed over without a warning.
template <typename R>
void scan_file(Table<R>& table, const char* what, void (*scan)(FieldScan&, const R*), Lines* out) {
  for (int n = 1; n <= table.count(); ++n) {
    R r;
    if (!table.get(n, &r)) continue;
    FieldScan f(std::string(what) + " " + std::to_string(n), out);
    scan(f, &r);
  }
}

}  // namespace

void warn_control_text(DataSet& d, std::vector<std::string>* out) {
  scan_file(d.ind, "individual", scan_individual, out);
  scan_file(d.mar, "marriage", scan_marriage, out);
  scan_file(d.pla, "place", scan_place, out);
  scan_file(d.his, "note", scan_note, out);
  scan_file(d.add, "address", scan_address, out);
  scan_file(d.usr, "user information", scan_user, out);
  scan_file(d.tl, "time line event", scan_event, out);
}

}  // namespace kledg
